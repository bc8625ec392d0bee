#include "mini_folder.h"

#include "catalogue/scrambling.h"

namespace mvq::test {

std::string scrambledDataFile(const std::vector<std::string>& plainRecords) {
    std::string data;
    std::int64_t k = 0;
    for (const auto& record : plainRecords)
        data += scramble(record, ++k, "4711", "42") + "\r\n";
    return data;
}

void writeMiniWorkingFolder(const TempFolder& folder) {
    folder.writeLines("MVQCODE.TXT", {"[PRODUCTS]", "1 Sheet music;Noten;Partituras", "3 CD;CD;CD",
                                      "[SUBJECTS]", "2 Chamber music;Kammermusik;M\xFAsica de c\xE1mara",
                                      "4 Orchestra;Orchester;Orquesta", "[GRADES]", "1 Easy;Leicht;F\xE1" "cil"});
    folder.write("MVQCATD.TXT",
                 scrambledDataFile({
                     "10||A1||Sonata No. 1||1|2|Piano|Urtext||12.50|20|Morvantique|1|1999|1|1||300||Allegro||||||1||BACH, Johann Sebastian",
                     "10||A2||Partita||1|2|Violin|Urtext||9.00|20|Morvantique|1|1999|1|1||300||||||||1||BACH, Johann Sebastian",
                     "20||C1||Symphonies||3|4|Orchestra|CD||19.90|0|Label|1|2001|1|0||100||||||||1||BEETHOVEN, Ludwig van",
                     "X0||bad",
                 }));
}

} // namespace mvq::test
