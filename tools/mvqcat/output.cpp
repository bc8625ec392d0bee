#include "output.h"

#include "platform/cp1252.h"

#include <cstdio>

namespace mvqcat {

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

void appendField(std::string& line, std::string_view cp1252Text) {
    line += escapeField(mvq::cp1252ToUtf8(cp1252Text));
}

std::optional<std::string> readInputBytes(const std::string& fileName) {
    std::FILE* f = fileName.empty() ? stdin : std::fopen(fileName.c_str(), "rb");
    if (!f) {
        reportError("cannot open " + fileName);
        return std::nullopt;
    }
    std::string contents;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        contents.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    if (f != stdin)
        std::fclose(f);
    if (failed) {
        reportError("cannot read " + (fileName.empty() ? std::string("standard input") : fileName));
        return std::nullopt;
    }
    return contents;
}

bool writeOut(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

void reportError(std::string_view message) {
    std::fprintf(stderr, "mvqcat: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace mvqcat
