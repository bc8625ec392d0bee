// mvqcat scramble [FILE]: plain records, one per line, to the scrambled
// catalogue data file format (Windows-1252, CR LF).
#include "commands.h"
#include "data_line.h"
#include "output.h"

namespace mvqcat {

int runScramble(const Arguments &args) {
    return transformLines(args, "usage: mvqcat scramble [FILE]", scrambleDataLine);
}

} // namespace mvqcat
