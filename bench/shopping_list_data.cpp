/*
 * Creates a fresh temporary working folder for the benchmarks, using mkdtemp for a unique name. It
 * then writes two files into it: the work file, made of a fixed header and `lines` generated
 * detail lines, and a short user information file. Any failure aborts the process.
 */
#include "shopping_list_data.h"

#include "browse/item_detail.h"
#include "platform/amount_format.h"
#include "platform/text_file.h"
#include "platform/working_folder_files.h"

#include <cstdlib>
#include <filesystem>

namespace mvq::bench {

std::string shoppingListFolder(int lines) {
    // mkdtemp replaces the trailing XXXXXX in place, so the template must live in the string's own
    // writable buffer.
    std::string folder = (std::filesystem::temp_directory_path() / "mvqbench.XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        std::abort();
    // A fixed time keeps the header identical on every run.
    const DateTime time{2007, 3, 21, 10, 0, 0};
    std::vector<std::string> file = workFileHeaderLines(time);
    for (int i = 0; i < lines; ++i) {
        SelectedItem item;
        item.composerName = "Composer " + std::to_string(i % 97);
        item.title = "A title of some length, number " + std::to_string(i);
        item.itemNumber = "MV" + std::to_string(100000 + i);
        // Prices run from 150 to 9149 cents. For example, i = 10 gives 150 + 370 = 520 cents,
        // written with a comma because i % 10 == 0.
        item.unitPrice = formatCents(150 + (i * 37) % 9000, i % 10 == 0 ? ',' : '.');
        item.weightGrams = i % 7 == 0 ? "" : std::to_string(50 + i % 900);
        item.subjectCode = std::to_string(1 + i % 120);
        item.taxClass = std::to_string(i % 3);
        file.push_back(makeDetailLine(item));
    }
    if (!writeTextLines(folder + "/" + kWorkFileName, file) ||
        !writeTextLines(folder + "/MVQCATU.TXT",
                        {"AddrVname=Anna", "AddrNname=Berg", "AddrFirma=Musik", "AddrZusatz=GmbH",
                         "InternalCity=Basel", "InternalCountry=Switzerland", "InternalEuropeNonEU=True",
                         "InternalFastest=True"}))
        std::abort();
    return folder;
}

} // namespace mvq::bench
