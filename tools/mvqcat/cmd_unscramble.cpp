// mvqcat unscramble [FILE]: the scrambled catalogue data file to its plain
// records, one per line (Windows-1252, CR LF), without the "|" that the
// loader appends.
#include "commands.h"
#include "output.h"

#include "catalogue/scrambling.h"
#include "platform/text_file.h"

namespace mvqcat {

int runUnscramble(const Arguments& args) {
    if (args.size() > 1) {
        reportError("usage: mvqcat unscramble [FILE]");
        return 64;
    }
    auto input = readInputBytes(args.empty() ? std::string() : args[0]);
    if (!input)
        return 1;
    std::int64_t k = 0;
    std::string out;
    for (const auto& line : mvq::splitLines(*input)) {
        out += mvq::unscramble(line, ++k);
        out += "\r\n";
    }
    return writeOut(out) ? 0 : 1;
}

} // namespace mvqcat
