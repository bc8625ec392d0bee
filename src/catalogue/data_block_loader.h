#pragma once
// One stretch of whole lines of the catalogue data file, unscrambled,
// checked and stored on its own, so that stretches can be loaded side by
// side and joined in file order.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

struct DataBlock {
    // Whole lines: every line but the file's last ends in LF.
    std::string_view text;
    std::int64_t firstLine = 1; // the number of the block's first line
    std::int64_t lineCount = 0;

    // What loadDataBlock makes of it.
    std::vector<StoredItem> items; // their texts are in the arena given to loadDataBlock
    std::string log;               // the load log's lines of the block, in order
    std::int64_t logLines = 0;
    // How many of the items come from lines up to line 20.
    std::size_t itemsThroughLineTwenty = 0;
};

// The number of lines in whole-line text: LF-ended lines, and a last line
// without line end unless it is empty.
std::int64_t countLines(std::string_view text);

// Loads the block's lines (numbered from firstLine), the items' texts into
// `texts`; the log's lines are kept only with keepLog. Touches nothing but
// the block and the arena and reads the options, so blocks can be loaded on
// several threads at once, each thread with an arena of its own.
void loadDataBlock(DataBlock &block, TextArena &texts, const CatalogueLoadOptions &options, bool keepLog);

} // namespace mvq
