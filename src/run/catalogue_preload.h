#pragma once
// The catalogue loaded ahead, while the customer reads the start panel, so
// that Accept finds it ready. The load reads the data file on threads of its
// own into a catalogue of its own and writes nothing; the selection panel's
// load takes it over only when it was made from the same data file, unchanged
// since, with the same options; otherwise it loads as it always did.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_columns.h"
#include "platform/file_system.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace mvq {

struct AppState;

// What a load depends on besides the data file's bytes.
struct PreloadKey {
    std::string dataFilePath;
    FileStamp dataFile;
    bool decimalComma = false;
    bool upperCaseFamilyName = false;
    bool shapesNames = true;
    bool operator==(const PreloadKey &) const = default;
};

// A load made ahead: the catalogue, its load log and the log's line count,
// and the catalogue's columns for the lists, built on the same thread.
struct PreloadedCatalogue {
    Catalogue catalogue;
    std::string logText;
    std::int64_t logLines = 0;
    std::unique_ptr<CatalogueColumns> columns; // views into the catalogue's texts
};

class CataloguePreload {
public:
    CataloguePreload() = default;
    ~CataloguePreload(); // waits for a load still running
    CataloguePreload(const CataloguePreload &) = delete;
    CataloguePreload &operator=(const CataloguePreload &) = delete;

    // Starts loading the run's data file for a selection panel load that
    // would use these options; a second start is ignored.
    void start(const AppState &state, bool decimalComma);
    // Waits for the load, then hands it over when it was made for the key;
    // nothing when it was not, or failed, or was handed over before.
    std::optional<PreloadedCatalogue> take(const PreloadKey &key);
    bool started() const { return started_; }

private:
    PreloadKey key_;
    PreloadedCatalogue loaded_;
    bool opened_ = false;
    bool started_ = false;
    std::jthread loading_;
};

// The key of a selection panel load of the run's catalogue now.
PreloadKey preloadKeyOf(const AppState &state, bool decimalComma);

} // namespace mvq
