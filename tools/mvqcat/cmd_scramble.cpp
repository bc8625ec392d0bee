// mvqcat scramble [FILE]: plain records, one per line, to the scrambled
// catalogue data file format (Windows-1252, CR LF).
#include "commands.h"
#include "data_line.h"
#include "output.h"

#include "platform/text_file.h"

namespace mvqcat {

int runScramble(const Arguments& args) {
    if (args.size() > 1) {
        reportError("usage: mvqcat scramble [FILE]");
        return 64;
    }
    auto input = readInputBytes(args.empty() ? std::string() : args[0]);
    if (!input)
        return 1;
    std::int64_t k = 0;
    std::string out;
    for (const auto& line : mvq::splitLines(*input)) {
        out += scrambleDataLine(line, ++k);
        out += "\r\n";
    }
    return writeOut(out) ? 0 : 1;
}

} // namespace mvqcat
