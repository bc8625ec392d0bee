/*
 * Tests the reading of code tables: a section header in brackets is followed by "index text"
 * detail records, which fill fixed-range arrays in CodeTables and an ordered EU country list.
 * readCodeTableLines takes lines already split and reports each bad record as an Information
 * message with an OK button through ScriptedDialogs. readCodeTables reads a file and returns a
 * FileRead whose ok and tooLarge tell the outcome. The fixture keeps one tables and one dialogs
 * for the whole test, so successive read calls build on the same tables and their messages
 * accumulate.
 */
#include "catalogue/code_table_reader.h"

#include "platform/file_writes.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvq {
namespace {

using test::ScriptedDialogs;

class CodeTableReaderTest : public ::testing::Test {
protected:
    void read(const std::vector<std::string> &lines) { readCodeTableLines(lines, tables, dialogs); }

    CodeTables tables;
    ScriptedDialogs dialogs;
};

struct MessageCase {
    const char *what;
    std::vector<std::string> lines;
    std::string message;
};

TEST_F(CodeTableReaderTest, EveryBadRecordGetsItsMessage) {
    // A header message quotes the last header line, which is empty if none came yet, then "\n\r"
    // and the detail record that exposed it. For a bad index under an unknown section the detail
    // message comes instead, so the index is checked before the section. In the last case, tabs
    // and runs of blanks in the quoted record shrink to one blank and 0x96 shows as "-".
    const MessageCase cases[] = {
        {"detail before any header", {"3 Easy"}, "Invalid Code header record: \n\r3 Easy"},
        {"unknown section", {"[COLOURS]", "1 Red"}, "Invalid Code header record: [COLOURS]\n\r1 Red"},
        {"text behind the bracket",
         {"[GRADES] old", "1 Easy"},
         "Invalid Code header record: [GRADES] old\n\r1 Easy"},
        {"record without a blank", {"[GRADES]", "Easy"}, "Invalid Code detail record: Easy"},
        {"letter in the index", {"[GRADES]", "A1 Easy"}, "Invalid Code detail record: A1 Easy"},
        {"index of a period alone", {"[GRADES]", ". Easy"}, "Invalid Code detail record: . Easy"},
        {"index with two periods", {"[GRADES]", "1.. Easy"}, "Invalid Code detail record: 1.. Easy"},
        {"unknown section checks the index first",
         {"[COLOURS]", "x Red"},
         "Invalid Code detail record: x Red"},
        {"grade 10", {"[GRADES]", "10 Ten"}, "Invalid Grades index value: 10 Ten"},
        {"grade 0", {"[GRADES]", "0 Zero"}, "Invalid Grades index value: 0 Zero"},
        {"style 10", {"[STYLES]", "10 Ten"}, "Invalid Styles index value: 10 Ten"},
        {"category 0", {"[CATEGORIES]", "0 Zero"}, "Invalid Categories index value: 0 Zero"},
        {"product 0", {"[PRODUCTS]", "0 Zero"}, "Invalid Products index value: 0 Zero"},
        {"product 51", {"[PRODUCTS]", "51 Over"}, "Invalid Products index value: 51 Over"},
        {"subject 200", {"[SUBJECTS]", "200 Over"}, "Invalid Subjects index value: 200 Over"},
        {"subject 1234 keeps 234", {"[SUBJECTS]", "1234 Over"}, "Invalid Subjects index value: 1234 Over"},
        {"publisher 100", {"[PUBLISHERS]", "100 Over"}, "Invalid Publishers index value: 100 Over"},
        {"country without code", {"[EUCOUNTRIES]", "1 Austria"}, "Invalid EU country value: 1 Austria"},
        {"country index must be digits",
         {"[EUCOUNTRIES]", "X1 AT Austria"},
         "Invalid Code detail record: X1 AT Austria"},
        {"message quotes the cleaned record",
         {"[GRADES]", "12\t\tToo   \x96  far"},
         "Invalid Grades index value: 12 Too - far"},
    };
    // Every case reads into fresh tables and fresh dialogs, so each one must produce exactly one
    // message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs fresh;
        CodeTables t;
        readCodeTableLines(c.lines, t, fresh);
        ASSERT_EQ(fresh.messages.size(), 1u);
        EXPECT_EQ(fresh.messages[0].text, c.message);
        EXPECT_EQ(fresh.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(fresh.messages[0].buttons, MessageButtons::Ok);
    }
}

TEST_F(CodeTableReaderTest, FillsEachTableWithinItsRange) {
    // Touches both ends of each table's range: grades and styles up to 9, categories from 1,
    // products up to 50, subjects up to 199, and publishers from 0 to 99. A detail text with
    // semicolons is stored whole, without being split by language.
    read({"[GRADES]",
          "1 Very easy;Sehr leicht;Muy f\xE1"
          "cil",
          "9 Virtuoso", "[STYLES]", "9 Jazz", "[CATEGORIES]", "1 Urtext", "[PRODUCTS]", "50 Last",
          "[SUBJECTS]", "199 Last subject", "[PUBLISHERS]", "0 Morvantique", "99 Last publisher"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(tables.grades[1], "Very easy;Sehr leicht;Muy f\xE1"
                                "cil");
    EXPECT_EQ(tables.grades[9], "Virtuoso");
    EXPECT_EQ(tables.styles[9], "Jazz");
    EXPECT_EQ(tables.categories[1], "Urtext");
    EXPECT_EQ(tables.products[50], "Last");
    EXPECT_EQ(tables.subjects[199], "Last subject");
    EXPECT_EQ(tables.publishers[0], "Morvantique");
    EXPECT_EQ(tables.publishers[99], "Last publisher");
    // Entries no record named stay empty strings.
    EXPECT_EQ(tables.grades[2], "");
}

TEST_F(CodeTableReaderTest, IndexAndSpacingAreWrittenFreely) {
    // Section names match in any case and with blanks around them. An index may have leading zeros
    // or a trailing period and be followed by blanks or tabs, and blank lines are passed over
    // silently. In the text, runs of blanks shrink to one and trailing blanks go. A repeated index
    // keeps the later text, so style 5 ends as "Second".
    read({"  [grades]  ", "1. One", "2\tTwo", "3\t\tThree  and   more ", "  4   Four", "", "[Products]",
          "0007 Album", "[SUBJECTS]", "0199 Last", "4 Piano \x96 four hands", "[STYLES]", "5 First",
          "5 Second"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(tables.grades[1], "One");
    EXPECT_EQ(tables.grades[2], "Two");
    EXPECT_EQ(tables.grades[3], "Three and more");
    EXPECT_EQ(tables.grades[4], "Four");
    EXPECT_EQ(tables.products[7], "Album");
    EXPECT_EQ(tables.subjects[199], "Last");
    EXPECT_EQ(tables.subjects[4], "Piano - four hands");
    EXPECT_EQ(tables.styles[5], "Second");
}

TEST_F(CodeTableReaderTest, EuCountriesAreCodeAndNameInFileOrder) {
    // The index of an EU country is not checked against any range. Both duplicate 1s and 77 are
    // taken, and entries are kept in file order, split into a code word and the rest as the name.
    read({"[EUCOUNTRIES]", "1 AT Austria", "1 CZ Czech Republic", "77 DE Germany"});
    ASSERT_EQ(tables.euCountryCount(), 3);
    EXPECT_EQ(tables.euCountries[0].code, "AT");
    EXPECT_EQ(tables.euCountries[0].name, "Austria");
    EXPECT_EQ(tables.euCountries[1].name, "Czech Republic");
    EXPECT_EQ(tables.euCountries[2].code, "DE");
}

TEST_F(CodeTableReaderTest, GoesOnAfterABadRecord) {
    // Neither the out-of-range index nor the record without a blank stops the section, so the
    // records after them still fill their entries.
    read({"[GRADES]", "10 Ten", "2 Easy", "Bad", "3 Moderate"});
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Invalid Grades index value: 10 Ten",
                                                         "Invalid Code detail record: Bad"}));
    EXPECT_EQ(tables.grades[2], "Easy");
    EXPECT_EQ(tables.grades[3], "Moderate");
}

TEST_F(CodeTableReaderTest, ASecondReadKeepsEntriesItDoesNotName) {
    // A read does not clear the tables first, so grade 1 from the first read survives a second
    // read that names only grade 2.
    read({"[GRADES]", "1 Easy", "2 Hard"});
    read({"[GRADES]", "2 Harder"});
    EXPECT_EQ(tables.grades[1], "Easy");
    EXPECT_EQ(tables.grades[2], "Harder");
}

// CR LF line ends are taken off, since grade 1 reads "Easy" without "\r". A missing file gives a
// FileRead that is not ok but shows no message.
TEST_F(CodeTableReaderTest, ReadsAFileWithCrLfAndReportsAMissingOne) {
    test::TempFolder folder;
    folder.write("MVQCODE.TXT", "[GRADES]\r\n1 Easy\r\n[EUCOUNTRIES]\r\n1 AT Austria\r\n");
    EXPECT_TRUE(readCodeTables(folder.file("MVQCODE.TXT"), tables, dialogs).ok());
    EXPECT_EQ(tables.grades[1], "Easy");
    EXPECT_EQ(tables.euCountries[0].name, "Austria");
    EXPECT_FALSE(readCodeTables(folder.file("NOSUCH.TXT"), tables, dialogs).ok());
    EXPECT_TRUE(dialogs.messages.empty());
}

// A damaged or foreign file never fills the memory or asks for thousands of
// OKs: beyond its limit it is not read, and of its bad records twenty are
// told, each quoted to eighty characters, then their count.
TEST_F(CodeTableReaderTest, LimitsTheFileAndTheMessagesOfABadOne) {
    test::TempFolder folder;
    folder.write("MVQCODE.TXT", "[GRADES]\r\n1 Easy\r\n");
    // resize_file pads the file with zero bytes to one byte over kCodeTableLimit. Although the
    // file starts with a valid grade, tooLarge is set and grade 1 stays empty, so nothing of it is
    // parsed.
    std::filesystem::resize_file(folder.file("MVQCODE.TXT"), kCodeTableLimit + 1);
    const FileRead big = readCodeTables(folder.file("MVQCODE.TXT"), tables, dialogs);
    EXPECT_TRUE(big.tooLarge);
    EXPECT_EQ(tables.grades[1], "");
    EXPECT_TRUE(dialogs.messages.empty());

    // One bad record plus 99 out-of-range ones make 100 bad records. Twenty are shown, then one
    // count of the other 80, giving 21 texts. The first record is 203 characters, so its quote is
    // "Bad" and 77 x's (80 characters) followed by "...".
    std::vector<std::string> lines = {"[GRADES]", "Bad" + std::string(200, 'x')};
    for (int i = 0; i < 99; ++i)
        lines.push_back("10 Ten");
    lines.push_back("2 Easy");
    read(lines);
    const auto texts = dialogs.texts();
    ASSERT_EQ(texts.size(), 21u);
    EXPECT_EQ(texts[0], "Invalid Code detail record: Bad" + std::string(77, 'x') + "...");
    EXPECT_EQ(texts[19], "Invalid Grades index value: 10 Ten");
    EXPECT_EQ(texts[20], "Further invalid code table records not shown: 80");
    // Limiting the messages does not stop parsing: the valid record after all the bad ones still
    // fills grade 2.
    EXPECT_EQ(tables.grades[2], "Easy");
}

} // namespace
} // namespace mvq
