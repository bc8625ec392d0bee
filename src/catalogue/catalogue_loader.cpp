#include "catalogue/catalogue_loader.h"

#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"
#include "platform/text_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

// Takes the data file line by line: unscrambles, checks, stores, logs.
class LineLoader {
public:
    LineLoader(const std::string &logFilePath, const CatalogueLoadOptions &options, Catalogue &catalogue)
        : options_(options), catalogue_(catalogue), log_(logFilePath) {
        logOpen_ = !logFilePath.empty() && log_.open();
    }

    void line(std::string_view text) {
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        ++k_;
        unscrambleInto(text, k_, record_);
        record_ += '|';
        process_line(k_);
        if (k_ == 20 && options_.afterTwentiethLine)
            options_.afterTwentiethLine();
    }

    // Splits, checks and stores the current plain record of line k, and
    // logs it when it was dropped or repaired.
    void process_line(std::int64_t k) {
        ParsedRecord parsed = parseDataRecord(record_, options_.decimalComma);
        if (parsed.outcome != RecordOutcome::Accepted) {
            ++logLines_;
            if (logOpen_) {
                log_.write(loadLogMessage(parsed.outcome));
                log_.write(std::to_string(k));
                log_.write("  ");
                log_.writeLine(record_);
            }
        }
        if (parsed.outcome == RecordOutcome::Accepted ||
            parsed.outcome == RecordOutcome::AcceptedWithoutPrice) {
            if (options_.normaliseName && parsed.item.name != "(no author)")
                parsed.item.name = options_.normaliseName(parsed.item.name);
            catalogue_.add(std::move(parsed.item));
        }
    }

    CatalogueLoadResult finish() {
        if (logOpen_)
            log_.commit();
        CatalogueLoadResult result;
        result.dataFileOpened = true;
        result.linesRead = k_;
        result.logLines = logLines_;
        return result;
    }

private:
    const CatalogueLoadOptions &options_;
    Catalogue &catalogue_;
    AtomicTextFile log_;
    bool logOpen_ = false;
    std::int64_t k_ = 0;
    std::int64_t logLines_ = 0;
    std::string record_; // reused from line to line
};

// A scrambled record takes about 600 bytes of the file.
constexpr std::size_t kBytesPerItemGuess = 600;

} // namespace

CatalogueLoadResult loadCatalogueFromBytes(std::string_view contents, const std::string &logFilePath,
                                           const CatalogueLoadOptions &options, Catalogue &catalogue) {
    catalogue.clear();
    catalogue.reserve(contents.size() / kBytesPerItemGuess + 16);
    LineLoader loader(logFilePath, options, catalogue);
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t lf = contents.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? contents.size() : lf;
        loader.line(contents.substr(start, end - start));
        start = end + 1;
    }
    return loader.finish();
}

CatalogueLoadResult loadCatalogue(const std::string &dataFilePath, const std::string &logFilePath,
                                  const CatalogueLoadOptions &options, Catalogue &catalogue) {
    catalogue.clear();
    // Only a regular file is read: a pipe or a device in its place would
    // hang the load or never end it.
    const int fd = ::open(dataFilePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {};
    }
    std::FILE *file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return {};
    }
    if (info.st_size > 0)
        catalogue.reserve(static_cast<std::size_t>(info.st_size) / kBytesPerItemGuess + 16);

    // The file is read in blocks rather than whole: a large catalogue is
    // hundreds of megabytes that need not all be in memory at once.
    LineLoader loader(logFilePath, options, catalogue);
    std::string pending; // a line that runs over the end of a block
    std::string block(1 << 20, '\0');
    std::size_t got;
    bool failed = false;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        std::string_view data(block.data(), got);
        std::size_t start = 0;
        while (true) {
            std::size_t lf = data.find('\n', start);
            if (lf == std::string_view::npos)
                break;
            if (pending.empty()) {
                loader.line(data.substr(start, lf - start));
            } else {
                pending.append(data.substr(start, lf - start));
                loader.line(pending);
                pending.clear();
            }
            start = lf + 1;
        }
        pending.append(data.substr(start));
    }
    failed = std::ferror(file) != 0;
    std::fclose(file);
    if (!pending.empty())
        loader.line(pending);
    CatalogueLoadResult result = loader.finish();
    // A read error part way is reported like a file that cannot be read.
    if (failed)
        result.dataFileOpened = false;
    return result;
}

} // namespace mvq
