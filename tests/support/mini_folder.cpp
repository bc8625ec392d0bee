/*
 * Builds the files of a small catalogue for tests. dataRecord lays out one plain record of 28
 * bar-separated fields, and scrambledDataFile scrambles a list of such records, one per line.
 * writeMiniWorkingFolder uses both to write a code table and a catalogue data file into a
 * TempFolder. The code table goes through writeLines and the data file through write, and both end
 * every line with CR LF.
 */
#include "mini_folder.h"

#include "catalogue/scrambling.h"

#include <initializer_list>
#include <utility>

namespace mvq::test {

// Field numbers count from 1 and must lie between 1 and 28. A number named twice keeps its last
// text. For {{1, "10"}, {3, "A1"}} the result is "10||A1" followed by 25 more bars, 27 bars in
// all.
std::string dataRecord(std::initializer_list<std::pair<int, std::string>> fields) {
    std::vector<std::string> all(28);
    for (const auto &[number, value] : fields)
        all[static_cast<std::size_t>(number - 1)] = value;
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i)
        text += (i ? "|" : "") + all[i];
    return text;
}

std::string scrambledDataFile(const std::vector<std::string> &plainRecords) {
    std::string data;
    // The counter runs 1, 2, 3 over the records. Each record is scrambled with its own line number
    // and the same two fixed texts.
    std::int64_t k = 0;
    // An empty list gives an empty file.
    for (const auto &record : plainRecords)
        data += scramble(record, ++k, "4711", "42") + "\r\n";
    return data;
}

// The first two items share catalogue 10. The third, in catalogue 20, leaves pages, grade and
// contents empty. The fourth text has only three fields and is scrambled like the rest.
void writeMiniWorkingFolder(const TempFolder &folder) {
    // The last grade line is split into two literals so that the hex escape ends before the next
    // letter, which is itself a hex digit and would otherwise be read as part of the escape.
    folder.writeLines("MVQCODE.TXT", {"[PRODUCTS]", "1 Sheet music;Noten;Partituras", "3 CD;CD;CD",
                                      "[SUBJECTS]", "2 Chamber music;Kammermusik;M\xFAsica de c\xE1mara",
                                      "4 Orchestra;Orchester;Orquesta", "[GRADES]",
                                      "1 Easy;Leicht;F\xE1"
                                      "cil"});
    // Fields by number: 1 catalogue, 3 item number, 5 title, 7 product,
    // 8 subject, 9 instrumentation, 10 edition, 12 price, 13 pages,
    // 14 publisher, 15 category, 16 year, 17 style, 18 grade, 19 weight,
    // 21 contents, 26 tax class, 28 name.
    folder.write("MVQCATD.TXT", scrambledDataFile({
                                    dataRecord({{1, "10"},
                                                {3, "A1"},
                                                {5, "Sonata No. 1"},
                                                {7, "1"},
                                                {8, "2"},
                                                {9, "Piano"},
                                                {10, "Urtext"},
                                                {12, "12.50"},
                                                {13, "20"},
                                                {14, "Morvantique"},
                                                {15, "1"},
                                                {16, "1999"},
                                                {17, "1"},
                                                {18, "1"},
                                                {19, "300"},
                                                {21, "Allegro"},
                                                {26, "1"},
                                                {28, "BACH, Johann Sebastian"}}),
                                    dataRecord({{1, "10"},
                                                {3, "A2"},
                                                {5, "Partita"},
                                                {7, "1"},
                                                {8, "2"},
                                                {9, "Violin"},
                                                {10, "Urtext"},
                                                {12, "9.00"},
                                                {13, "20"},
                                                {14, "Morvantique"},
                                                {15, "1"},
                                                {16, "1999"},
                                                {17, "1"},
                                                {18, "1"},
                                                {19, "300"},
                                                {26, "1"},
                                                {28, "BACH, Johann Sebastian"}}),
                                    dataRecord({{1, "20"},
                                                {3, "C1"},
                                                {5, "Symphonies"},
                                                {7, "3"},
                                                {8, "4"},
                                                {9, "Orchestra"},
                                                {10, "CD"},
                                                {12, "19.90"},
                                                {14, "Label"},
                                                {15, "1"},
                                                {16, "2001"},
                                                {17, "1"},
                                                {19, "100"},
                                                {26, "1"},
                                                {28, "BEETHOVEN, Ludwig van"}}),
                                    "X0||bad",
                                }));
}

} // namespace mvq::test
