/*
 * Console helpers for the mvqcat commands: input is read whole from a file or standard input, and
 * output goes to standard output as raw bytes. Windows-1252 text is converted to UTF-8 before it
 * reaches the console. transformLines chains the input reading, a per-line transform and writeOut
 * into one command body.
 */
#include "output.h"

#include "platform/text_file.h"

#include "platform/cp1252.h"
#include "platform/text_util.h"

#include <cstdio>

namespace mvqcat {

// A lone backslash is doubled so that an escaped "\t" cannot be confused with a literal backslash
// followed by t: "a\b<TAB>c" becomes "a\\b\tc".
std::string escapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void appendField(std::string &line, std::string_view cp1252Text) {
    // The text is converted before escaping, so the escapes are applied to the UTF-8 text that is
    // written.
    line += escapeField(mvq::cp1252ToUtf8(cp1252Text));
}

std::optional<std::string> readInputBytes(const std::string &fileName, std::uint64_t limit) {
    if (!fileName.empty()) {
        std::string contents;
        const mvq::FileRead read = mvq::readDataFile(fileName, limit, contents);
        // A too-large file is reported with the limit, any other failure as not openable; either
        // way nothing is returned.
        if (read.tooLarge)
            reportError(fileName + " is larger than " + mvq::sizeLimitText(limit) + "; it is not read");
        else if (!read.ok())
            reportError("cannot open " + fileName);
        if (!read.ok())
            return std::nullopt;
        return contents;
    }
    std::string contents;
    char buffer[65536];
    std::size_t n;
    // The size check runs after each chunk, so at most one 64 KiB read beyond the limit is taken
    // before input is refused; the default limit never trips.
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        contents.append(buffer, n);
        if (contents.size() > limit) {
            reportError("standard input is longer than " + mvq::sizeLimitText(limit) + "; it is not read");
            return std::nullopt;
        }
    }
    // fread returning 0 means either end of input or an error; ferror tells them apart.
    if (std::ferror(stdin) != 0) {
        reportError("cannot read standard input");
        return std::nullopt;
    }
    return contents;
}

int transformLines(const Arguments &args, const char *usage,
                   const std::function<std::string(std::string_view, std::int64_t)> &transform) {
    if (args.size() > 1) {
        reportError(usage);
        // Exit code 64 is the sysexits usage error, returned for more than one file argument.
        return 64;
    }
    auto input = readInputBytes(args.empty() ? std::string() : args[0]);
    if (!input)
        return 1;
    // Pre-incremented, so the first line gets number 1.
    std::int64_t k = 0;
    std::string out;
    for (const auto &line : mvq::splitLines(*input)) {
        out += transform(line, ++k);
        // Every line, the last included, ends with CR LF, whatever line ends the input used.
        out += "\r\n";
    }
    return writeOut(out) ? 0 : 1;
}

bool writeOut(std::string_view bytes) {
    // A short write counts as failure; stdout is not flushed here.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

void reportError(std::string_view message) {
    // The %.*s precision prints exactly the view's bytes, since a string_view need not end with a
    // NUL.
    std::fprintf(stderr, "mvqcat: %.*s\n", static_cast<int>(message.size()), message.data());
}

void reportMessage(std::string_view cp1252Message) {
    const std::string text = mvq::cp1252ToUtf8(cp1252Message);
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each program line break becomes one "\n"; i skips the rest of the break because the loop
        // adds the last step.
        if (text.compare(i, mvq::kLineBreak.size(), mvq::kLineBreak) == 0) {
            lines += '\n';
            i += mvq::kLineBreak.size() - 1;
        } else {
            lines += text[i];
        }
    }
    reportError(lines);
}

} // namespace mvqcat
