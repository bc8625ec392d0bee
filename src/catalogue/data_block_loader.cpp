#include "catalogue/data_block_loader.h"

#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"

#include <algorithm>

namespace mvq {
namespace {

// The longest texts a record can add beyond its own bytes: the
// placeholders of an empty title, instrumentation, edition, publisher and
// price.
constexpr std::size_t kPlaceholderBytes = 64;

void appendLogLine(std::string &log, RecordOutcome outcome, std::int64_t k, std::string_view record) {
    log += loadLogMessage(outcome);
    log += std::to_string(k);
    log += "  ";
    log += record;
    log += "\r\n";
}

} // namespace

std::int64_t countLines(std::string_view text) {
    auto lineEnds = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n'));
    return lineEnds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void loadDataBlock(DataBlock &block, const CatalogueLoadOptions &options, bool keepLog) {
    // A plain record is a third of its scrambled line, and the kept texts are
    // parts of it, so one chunk holds the block's texts unless names grow.
    block.texts.reserve(block.text.size() / 3 +
                        static_cast<std::size_t>(block.lineCount) * kPlaceholderBytes);
    block.items.reserve(static_cast<std::size_t>(block.lineCount));
    block.itemsThroughLineTwenty = 0;

    std::string record;      // reused from line to line
    std::string nameToShape; // the same for the name handed to the shaper
    const std::string_view text = block.text;
    std::int64_t k = block.firstLine - 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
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
            std::string shapedName;
            if (options.normaliseName && parsed.item.name != "(no author)") {
                nameToShape.assign(parsed.item.name);
                shapedName = options.normaliseName(nameToShape);
                parsed.item.name = shapedName;
            }
            block.items.push_back(storeItem(parsed.item, block.texts, options.decimalComma));
        }
        if (k <= 20)
            block.itemsThroughLineTwenty = block.items.size();
    }
}

} // namespace mvq
