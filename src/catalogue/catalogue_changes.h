#pragma once
// What is new in a catalogue: the item numbers and prices of the catalogue
// loaded last from a working folder are remembered in the user's
// configuration folder (never in the working folder, which may be shared or
// read only), and the next load is compared with them.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// One remembered item: its number and its price in whole cents.
struct PricedNumber {
    std::string_view itemNumber;
    std::int64_t cents = 0;
};

// The item numbers and prices of one load, sorted by item number, each
// number once (an item number that occurs twice keeps the first item's
// price). The numbers point into the arena, whose bytes stay where they are
// when the whole is moved; it is never copied.
struct RememberedCatalogue {
    RememberedCatalogue() = default;
    RememberedCatalogue(RememberedCatalogue &&) = default;
    RememberedCatalogue &operator=(RememberedCatalogue &&) = default;
    RememberedCatalogue(const RememberedCatalogue &) = delete;
    RememberedCatalogue &operator=(const RememberedCatalogue &) = delete;

    std::vector<char> arena;
    std::vector<PricedNumber> items;
    // Of the numbers and price texts in catalogue order: an unchanged
    // catalogue is known by it without sorting and comparing.
    std::uint64_t fingerprint = 0;
};

std::uint64_t catalogueFingerprint(const Catalogue &catalogue, char decimalSeparator);

// The catalogue's numbers and prices.
RememberedCatalogue rememberCatalogue(const Catalogue &catalogue, char decimalSeparator);

struct RepricedItem {
    std::string itemNumber;
    std::int64_t before = 0;
    std::int64_t now = 0;
};

struct CatalogueChanges {
    std::vector<std::string> added;     // in item number order
    std::vector<std::string> gone;      // in item number order
    std::vector<RepricedItem> repriced; // in item number order
    bool empty() const { return added.empty() && gone.empty() && repriced.empty(); }
};

CatalogueChanges compareCatalogues(const RememberedCatalogue &before, const RememberedCatalogue &now);

// The file of a working folder in the configuration folder: its name is made
// from the folder's path, which the file also holds, so two folders never
// share a file.
std::string rememberedCatalogueFile(const std::string &configFolder, const std::string &workingFolder);
// The folder of those files.
std::string rememberedCataloguesFolder(const std::string &configFolder);

// The file's bytes: a heading line, a line with the folder, one with the
// fingerprint, then the numbers in
// order, each sharing what it can of the one before (a byte for the shared
// length, a byte for the rest's length, the rest, the price as a varint).
std::string encodeRememberedCatalogue(const std::string &workingFolder,
                                      const RememberedCatalogue &remembered);
// Nothing when the bytes are not such a file or belong to another folder.
std::optional<RememberedCatalogue> decodeRememberedCatalogue(std::string_view bytes,
                                                             const std::string &workingFolder);

// Reads the remembered catalogue of a folder; nothing when none was
// recorded (or the file is damaged, which counts the same). A file beyond
// kCatalogueRecordLimit is not read (and *tooLarge, when given, set).
std::optional<RememberedCatalogue> readRememberedCatalogue(const std::string &configFolder,
                                                           const std::string &workingFolder,
                                                           bool *tooLarge = nullptr);
// Records a load, atomically; false when it could not be written.
bool writeRememberedCatalogue(const std::string &configFolder, const std::string &workingFolder,
                              const RememberedCatalogue &remembered);

// The load's part: compares with what was recorded and records the load when
// anything changed. The first load of a folder records and reports nothing.
struct LoadComparison {
    CatalogueChanges changes;
    bool recordedBefore = false;
    bool recordFailed = false;
    // The record was beyond kCatalogueRecordLimit: not read, and replaced.
    bool recordTooLarge = false;
};
LoadComparison compareAndRecord(const Catalogue &catalogue, char decimalSeparator,
                                const std::string &configFolder, const std::string &workingFolder);

} // namespace mvq
