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

} // namespace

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

void loadDataBlock(DataBlock &block, TextArena &texts, const CatalogueLoadOptions &options, bool keepLog) {
    block.items.reserve(static_cast<std::size_t>(block.lineCount));
    block.itemsThroughLineTwenty = 0;

    std::string record;      // reused from line to line
    std::string nameToShape; // the same for the name handed to the shaper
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
            std::string shapedName;
            if (options.normaliseName && parsed.item.name != "(no author)") {
                nameToShape.assign(parsed.item.name);
                shapedName = options.normaliseName(nameToShape);
                parsed.item.name = shapedName;
            }
            block.items.push_back(storeItem(parsed.item, texts, options.decimalComma));
        }
        if (k <= 20)
            block.itemsThroughLineTwenty = block.items.size();
    }
}

} // namespace mvq
