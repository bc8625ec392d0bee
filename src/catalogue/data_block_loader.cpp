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
    if (auto found = shapes_.find(name); found != shapes_.end())
        return found->second;
    name_.assign(name);
    if (shapes_.size() >= kMostNameShapes) {
        unstored_ = normalise(name_);
        return unstored_;
    }
    return shapes_.emplace(name_, normalise(name_)).first->second;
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
    return lineEnds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void loadDataBlock(DataBlock &block, TextArena &texts, NameShapes &names, const CatalogueLoadOptions &options,
                   bool keepLog) {
    block.items.reserve(static_cast<std::size_t>(block.lineCount));
    block.itemsThroughLineTwenty = 0;

    std::string record; // reused from line to line
    const std::string_view text = block.text;
    std::int64_t k = block.firstLine - 1;
    for (std::string_view line : TextLines(text)) {
        ++k;
        unscrambleInto(line, k, record);
        record += '|';

        ParsedRecordView parsed = parseDataRecordView(record);
        if (parsed.outcome != RecordOutcome::Accepted) {
            ++block.logLines;
            if (keepLog)
                appendLogLine(block.log, parsed.outcome, k, record);
        }
        if (parsed.outcome == RecordOutcome::Accepted ||
            parsed.outcome == RecordOutcome::AcceptedWithoutPrice) {
            if (options.normaliseName && parsed.item.name != "(no author)")
                parsed.item.name = names.shape(parsed.item.name, options.normaliseName);
            block.items.push_back(storeItem(parsed.item, texts, options.decimalComma));
        }
        if (k <= 20)
            block.itemsThroughLineTwenty = block.items.size();
    }
}

} // namespace mvq
