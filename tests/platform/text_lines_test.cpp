#include "platform/text_lines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mvq {
namespace {

std::vector<std::string> linesOf(std::string_view contents) {
    std::vector<std::string> lines;
    for (std::string_view line : TextLines(contents))
        lines.emplace_back(line);
    return lines;
}

TEST(TextLines, ReadCrLfAndLfFilesAlike) {
    struct Case {
        const char *contents;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},                 // a last line without its end counts
        {"a\r\n\r\n\nb\n", {"a", "", "", "b"}}, // empty lines stay, none after the last end
        {"a\rb\r\nc\r", {"a\rb", "c"}},         // a CR inside a line stays; one at its end goes
        {"\n", {""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linesOf(c.contents), c.lines) << c.contents;
}

} // namespace
} // namespace mvq
