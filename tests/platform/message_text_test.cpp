// What reaches a message: one line break per LF CR, and paths of the file
// system (UTF-8) turned into the Windows-1252 text of the message.
#include "platform/file_system.h"
#include "platform/text_util.h"

#include <gtest/gtest.h>

using namespace mvq;

namespace {

TEST(MessageText, EachLineBreakShowsAsOneLine) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"in the root directory.\n\rDo you want to create it now?",
         "in the root directory.\nDo you want to create it now?"},
        {"Thank you.\n\r\n\rExit application?", "Thank you.\n\nExit application?"}, // an empty line stays
        {"one line", "one line"},
        {"", ""},
        {"ends with a break\n\r", "ends with a break\n"},
        {"a lone \r and a lone \n stay", "a lone \r and a lone \n stay"},
        {"\n\n\r\r", "\n\n\r"}, // only the LF directly followed by CR is one break
    };
    for (const auto &c : cases)
        EXPECT_EQ(withScreenLineBreaks(c.text), c.shown) << c.text;
}

TEST(MessageText, PathsAreUtf8UpToTheMessage) {
    EXPECT_EQ(pathForMessage("/home/j\xC3\xBCrgen/MyMorvantiqueOrders"),
              "/home/j\xFCrgen/MyMorvantiqueOrders");
    EXPECT_EQ(pathForMessage("/home/\xC5\x81ukasz"), "/home/?ukasz") << "no Windows-1252 letter for it";
    EXPECT_EQ(pathForMessage("/plain/path"), "/plain/path");
    // An item number of the catalogue named in a picture's path.
    EXPECT_EQ(pathFromText("MV\xC9"
                           "491"),
              "MV\xC3\x89"
              "491");
    EXPECT_EQ(joinPath("/home/j\xC3\xBCrgen", pathFromText("B\xFC"
                                                           "1.jpg")),
              "/home/j\xC3\xBCrgen/B\xC3\xBC"
              "1.jpg");
}

} // namespace
