#include "catalogue/catalogue_loader.h"

#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"
#include "platform/text_file.h"

namespace mvq {

CatalogueLoadResult loadCatalogueFromBytes(std::string_view contents, const std::string& logFilePath,
                                           const CatalogueLoadOptions& options, Catalogue& catalogue) {
    CatalogueLoadResult result;
    result.dataFileOpened = true;
    catalogue.clear();
    catalogue.reserve(contents.size() / 600 + 16);

    AtomicTextFile log(logFilePath);
    bool logOpen = !logFilePath.empty() && log.open();

    std::int64_t k = 0;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t lf = contents.find('\n', start);
        std::size_t next = lf == std::string_view::npos ? contents.size() : lf + 1;
        std::size_t end = lf == std::string_view::npos ? contents.size() : lf;
        if (end > start && contents[end - 1] == '\r')
            --end;
        std::string_view line = contents.substr(start, end - start);
        start = next;

        ++k;
        std::string record = unscramble(line, k);
        record += '|';
        ParsedRecord parsed = parseDataRecord(record, options.decimalComma);
        if (parsed.outcome != RecordOutcome::Accepted) {
            ++result.logLines;
            if (logOpen) {
                log.write(loadLogMessage(parsed.outcome));
                log.write(std::to_string(k));
                log.write("  ");
                log.writeLine(record);
            }
        }
        if (parsed.outcome == RecordOutcome::Accepted ||
            parsed.outcome == RecordOutcome::AcceptedWithoutPrice) {
            if (options.normaliseName && parsed.item.name != "(no author)")
                parsed.item.name = options.normaliseName(parsed.item.name);
            catalogue.add(std::move(parsed.item));
        }
        if (k == 20 && options.afterTwentiethLine)
            options.afterTwentiethLine();
    }
    result.linesRead = k;
    if (logOpen)
        log.commit();
    return result;
}

CatalogueLoadResult loadCatalogue(const std::string& dataFilePath, const std::string& logFilePath,
                                  const CatalogueLoadOptions& options, Catalogue& catalogue) {
    catalogue.clear();
    auto contents = readWholeFile(dataFilePath);
    if (!contents)
        return {};
    return loadCatalogueFromBytes(*contents, logFilePath, options, catalogue);
}

} // namespace mvq
