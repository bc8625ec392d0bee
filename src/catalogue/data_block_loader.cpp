/*
 * Turns one block of catalogue lines into stored items. Each line is unscrambled into a record
 * that is reused from line to line, then parsed, and logged unless it is plainly accepted. A kept
 * item has its name shaped through NameShapes before storeItem puts its texts into the arena.
 * NameShapes remembers the normaliser's results for one thread. A one-entry cache serves runs of
 * the same name, and once a size cap is reached, shapes are still made but no longer stored.
 */
#include "catalogue/data_block_loader.h"

#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"
#include "platform/text_lines.h"

#include <cstring>

namespace mvq {
namespace {

void appendLogLine(std::string &log, RecordOutcome outcome, std::int64_t k, std::string_view record) {
    log += loadLogMessage(outcome);
    log += std::to_string(k);
    log += "  ";
    log += record;
    log += "\r\n";
}

// Beyond this many different names the rest are shaped each time.
constexpr std::size_t kMostNameShapes = 1u << 15;

} // namespace

std::string_view NameShapes::shape(std::string_view name,
                                   const std::function<std::string(const std::string &)> &normalise) {
    // Catalogues list a composer's works one after the other: most names
    // are the previous item's.
    if (haveLast_ && name == lastName_)
        return lastShape_;
    haveLast_ = true;
    // Entries of an unordered_map stay in place while others are added, so lastName_ and
    // lastShape_ can keep viewing a found or newly stored entry.
    if (auto found = shapes_.find(name); found != shapes_.end()) {
        lastName_ = found->first;
        lastShape_ = found->second;
        return lastShape_;
    }
    name_.assign(name);
    // Once the memo is full the shape lives in unstored_, so the next unstored name overwrites the
    // text that the previous returned view pointed at.
    if (shapes_.size() >= kMostNameShapes) {
        unstored_ = normalise(name_);
        lastName_ = name_;
        lastShape_ = unstored_;
        return lastShape_;
    }
    const auto stored = shapes_.emplace(name_, normalise(name_)).first;
    lastName_ = stored->first;
    lastShape_ = stored->second;
    return lastShape_;
}

std::int64_t countLines(std::string_view text) {
    // memchr from line end to line end: several times faster than a byte
    // loop on lines of hundreds of bytes.
    std::int64_t lineEnds = 0;
    const char *const end = text.data() + text.size();
    for (const char *p = text.data(); p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!p)
            break;
        ++lineEnds;
    }
    // A last line without LF counts as one more: "a\nb" gives 2, "a\n" gives 1 and an empty text
    // gives 0.
    return lineEnds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void loadDataBlock(DataBlock &block, TextArena &texts, NameShapes &names, const CatalogueLoadOptions &options,
                   bool keepLog) {
    // lineCount bounds the number of items, since each line yields at most one, so the vector does
    // not reallocate during the loop.
    block.items.reserve(static_cast<std::size_t>(block.lineCount));
    block.itemsThroughLineTwenty = 0;

    std::string record;     // reused from line to line
    CatalogueItemView item; // the same
    const std::string_view text = block.text;
    std::int64_t k = block.firstLine - 1;
    for (std::string_view line : TextLines(text)) {
        ++k;
        unscrambleInto(line, k, record);
        // The bar closes the last field, because text after the last bar is not taken as a field.
        record += '|';

        const RecordOutcome outcome = parseDataRecordInto(record, item);
        if (outcome != RecordOutcome::Accepted) {
            ++block.logLines;
            if (keepLog)
                appendLogLine(block.log, outcome, k, record);
        }
        if (outcome == RecordOutcome::Accepted || outcome == RecordOutcome::AcceptedWithoutPrice) {
            if (options.normaliseName && item.name != "(no author)")
                item.name = names.shape(item.name, options.normaliseName);
            block.items.push_back(storeItem(item, texts, options.decimalComma));
        }
        if (k <= 20)
            block.itemsThroughLineTwenty = block.items.size();
    }
}

} // namespace mvq
