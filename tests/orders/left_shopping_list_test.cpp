// A work file that still holds detail lines at start-up: found with its
// count and header stamp, and offered back in English and German.
#include "orders/left_shopping_list.h"
#include "orders/shopping_list.h"
#include "orders/shopping_texts.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// The platform line break as a std::string, so that each expected text can be joined with + below.
const std::string kBreak(kLineBreak);

// Three states of the same file in turn: missing, headers only, then headers followed by detail
// lines; only the last gives a result.
TEST(LeftShoppingList, FoundOnlyWhenTheWorkFileHoldsDetailLines) {
    test::TempFolder folder;
    const std::string path = folder.file(kWorkFileName);
    EXPECT_FALSE(findLeftShoppingList(path)) << "no file";

    auto headers = workFileHeaderLines(DateTime{2026, 12, 5, 21, 7, 9});
    folder.writeLines(kWorkFileName, headers);
    EXPECT_FALSE(findLeftShoppingList(path)) << "an empty list";

    auto lines = headers;
    // Four lines are appended, but the empty one is not a detail line, so lineCount comes to 3.
    lines.insert(lines.end(), {"DBach", "DCorelli", "", "DVivaldi"});
    folder.writeLines(kWorkFileName, lines);
    auto left = findLeftShoppingList(path);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->lineCount, 3);
    // The header stamp of DateTime{2026, 12, 5, 21, 7, 9} is read back month first, as 12-05-2026,
    // and the time as 21:07:09 with zero padding.
    EXPECT_EQ(left->dateText, "12-05-2026");
    EXPECT_EQ(left->timeText, "21:07:09");

    // A hand-edited file without its header still counts its lines.
    folder.writeLines(kWorkFileName, {"DBach"});
    left = findLeftShoppingList(path);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->lineCount, 1);
    // Without a header line there is no stamp to read, so dateText stays empty while the lines are
    // still counted.
    EXPECT_EQ(left->dateText, "");
}

TEST(LeftShoppingList, TheQuestionInBothLanguages) {
    // Built directly as the triple of lineCount, dateText and timeText, so the question can be
    // checked without a file.
    const LeftShoppingList three{3, "12-05-2026", "21:07:09"};
    EXPECT_EQ(keepLeftListQuestion(three, Language::English),
              "The last shopping list (of 12-05-2026 at 21:07:09) was not exported: the program did not end "
              "through Exit." +
                  kBreak + "It holds 3 detail lines." + kBreak + kBreak + "Keep this list?" + kBreak +
                  "(No starts a new, empty list.)");
    // The German text turns the stored month-first date 12-05-2026 into day-first 05.12.2026; the
    // time stays as it is.
    EXPECT_EQ(
        keepLeftListQuestion(three, Language::German),
        "Die letzte Einkaufsliste (vom 05.12.2026 um 21:07:09) wurde nicht exportiert: das Programm wurde "
        "nicht mit 'Ende' beendet." +
            kBreak + "Sie hat noch 3 Artikelzeilen." + kBreak + kBreak + "Diese Liste behalten?" + kBreak +
            "(Nein beginnt eine neue, leere Liste.)");
    // With an empty date the whole parenthesised "of … at …" part is left out, and a count of 1
    // takes the singular "detail line".
    const LeftShoppingList one{1, "", ""};
    EXPECT_EQ(keepLeftListQuestion(one, Language::English),
              "The last shopping list was not exported: the program did not end through Exit." + kBreak +
                  "It holds 1 detail line." + kBreak + kBreak + "Keep this list?" + kBreak +
                  "(No starts a new, empty list.)");
    // In German a count of one is written as the word "eine" rather than the digit.
    EXPECT_NE(keepLeftListQuestion(one, Language::German).find("Sie hat noch eine Artikelzeile."),
              std::string::npos);
}

} // namespace
} // namespace mvq
