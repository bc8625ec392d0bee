#pragma once
// Reads the scrambled catalogue data file into a Catalogue and writes the
// load log: one line per record that was dropped or repaired. The file is
// cut into blocks at line ends that are loaded on all cores and joined in
// file order.
#include "catalogue/catalogue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mvq {

struct CatalogueLoadOptions {
    bool decimalComma = false;
    // Shapes each name except "(no author)"; empty leaves names as read. The
    // same name must always get the same shape: the load keeps the shapes
    // it made.
    std::function<std::string(const std::string &)> normaliseName;
    // Runs once after the 20th line, so the visible panel can repaint. It
    // runs on the calling thread, as normaliseName may not: that one must be
    // safe to call from several threads at once.
    std::function<void()> afterTwentiethLine;
    // How the file is cut for loading on several threads: the bytes per
    // block and the threads that load them; 0 chooses for the file and the
    // machine. The outcome is the same for every choice.
    std::size_t blockBytes = 0;
    int threads = 0;
    // When set, the load log's lines are also appended here, for a load
    // whose log is written later (a load made ahead of its use).
    std::string *logText = nullptr;
};

struct CatalogueLoadResult {
    bool dataFileOpened = false;
    // The data file is larger than kDataFileLimit: it is not read.
    bool tooLarge = false;
    std::int64_t linesRead = 0;
    std::int64_t logLines = 0;
};

// Empties the catalogue, then loads the data file, when it is a regular
// file of at most kDataFileLimit bytes. The load log is created fresh; when
// it cannot be written, loading goes on without it.
CatalogueLoadResult loadCatalogue(const std::string &dataFilePath, const std::string &logFilePath,
                                  const CatalogueLoadOptions &options, Catalogue &catalogue);

// The same on data already in memory (the whole file's bytes).
CatalogueLoadResult loadCatalogueFromBytes(std::string_view contents, const std::string &logFilePath,
                                           const CatalogueLoadOptions &options, Catalogue &catalogue);

} // namespace mvq
