#pragma once
// One stretch of whole lines of the catalogue data file, unscrambled,
// checked and stored on its own, so that stretches can be loaded side by
// side and joined in file order.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The shapes of the names one loading thread has met: the same names come
// back item after item, and finding a shape costs a fraction of making one.
// Holds at most a bounded number, so a catalogue of all different names
// costs no more memory than the shapes of its first names.
class NameShapes {
public:
    // The name's shape; valid until the next call.
    std::string_view shape(std::string_view name,
                           const std::function<std::string(const std::string &)> &normalise);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> shapes_;
    std::string name_;     // the name handed to the shaper
    std::string unstored_; // a shape made once the memo is full
    // The last name and its shape: views of a memo entry (which stays in
    // place) or of name_ and unstored_.
    bool haveLast_ = false;
    std::string_view lastName_;
    std::string_view lastShape_;
};

// The number of lines in whole-line text: LF-ended lines, and a last line
// without line end unless it is empty.
std::int64_t countLines(std::string_view text);

// Loads the block's lines (numbered from firstLine), the items' texts into
// `texts`; the log's lines are kept only with keepLog. Touches nothing but
// the block, the arena and the name shapes and reads the options, so blocks
// can be loaded on several threads at once, each thread with an arena and
// name shapes of its own.
void loadDataBlock(DataBlock &block, TextArena &texts, NameShapes &names, const CatalogueLoadOptions &options,
                   bool keepLog);

} // namespace mvq
