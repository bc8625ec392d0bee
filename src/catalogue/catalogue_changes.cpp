/*
 * Remembers, per working folder, the item numbers and prices of the last catalogue loaded there,
 * and on the next load reports the numbers added, gone and repriced. compareAndRecord drives it:
 * it returns at once when the fingerprint in the record's head matches the catalogue. Otherwise it
 * builds a sorted, de-duplicated list with rememberCatalogue, decodes the old list, merges the two
 * in compareCatalogues and writes the new list back. The file holds a heading, the folder, a
 * 16-digit hex fingerprint and a varint count, then per number a shared-prefix byte, a rest-length
 * byte, the rest and a zigzag varint of its cents.
 */
#include "catalogue/catalogue_changes.h"

#include "platform/amount_format.h"
#include "platform/file_system.h"
#include "platform/private_folder.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mvq {
namespace {

// A file that does not start with exactly these bytes is read as no record.
constexpr std::string_view kHeading = "MVQ remembered catalogue 2\n";

// The configuration folder and the folder of the record, made when missing;
// neither is used when another account could have put anything there.
bool usableFolders(const std::string &configFolder, const std::string &recordFile) {
    // Each preparation succeeds when it returns empty; the record's folder is not prepared when
    // the configuration folder fails.
    return preparePrivateFolder(configFolder).empty() &&
           preparePrivateFolder(folderOfPath(recordFile)).empty();
}

// A price of digits with at most two decimals, as the data file holds them,
// read exactly; anything else is read as the screen reads amounts.
std::int64_t priceCents(std::string_view price, char decimalSeparator) {
    std::int64_t euros = 0, cents = 0;
    std::size_t at = 0, decimals = 0;
    // At most 15 digits are read, so euros * 100 cannot overflow 64 bits; a sixteenth digit then
    // fails the separator test and sends the price to amountCents.
    while (at < price.size() && at < 15 && price[at] >= '0' && price[at] <= '9')
        euros = euros * 10 + (price[at++] - '0');
    bool plain = at > 0;
    if (plain && at < price.size()) {
        plain = price[at++] == decimalSeparator;
        while (plain && at < price.size() && decimals < 2 && price[at] >= '0' && price[at] <= '9') {
            cents = cents * 10 + (price[at++] - '0');
            ++decimals;
        }
        // With '.' as separator, "12.5" gives 1250 and "12." gives 1200, while "12.345" stops
        // after two decimals short of the end and is not plain.
        plain = plain && at == price.size();
    }
    if (plain)
        return euros * 100 + (decimals == 1 ? cents * 10 : cents);
    return amountCents(price, decimalSeparator);
}

// The first eight bytes as one number that sorts as the bytes do, so that
// most comparisons of the sort are one integer comparison.
std::uint64_t sortPrefix(std::string_view text) {
    // Bytes go in big-endian order and a short number is padded with zeros: "A" gives
    // 0x4100000000000000, so equal prefixes still need the full comparison.
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = (key << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return key;
}

// Seven bits at a time, lowest first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void putVarint(std::string &out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

bool getVarint(std::string_view bytes, std::size_t &at, std::uint64_t &value) {
    value = 0;
    // At most ten bytes are read; a longer run, or one cut off by the end of the bytes, fails.
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= bytes.size())
            return false;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

// Signed prices as varints: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
std::uint64_t zigzag(std::int64_t value) {
    // value >> 63 is all ones for a negative value, so -1 becomes 1 and 1 becomes 2.
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
std::int64_t unzigzag(std::uint64_t value) {
    // The low bit picks the sign: 3 gives 1 ^ -1, that is -2.
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// These are the offset basis and prime of 64-bit FNV-1a; fnv() xors each byte in before
// multiplying.
constexpr std::uint64_t kFnvStart = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void fnv(std::uint64_t &hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kFnvPrime;
    }
}

std::string hexOf(std::uint64_t value) {
    char text[17];
    // Sixteen lower-case digits with leading zeros, the only form readHead accepts.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// This gives the record's file name. The folder itself is also written into the file and checked
// by readHead, so two folders with one hash do not read each other's record.
std::string hexOfFolder(const std::string &folder) {
    std::uint64_t hash = kFnvStart;
    fnv(hash, folder);
    return hexOf(hash);
}

// The heading and folder lines of a file of that folder; the fingerprint
// line and where the numbers begin.
struct FileHead {
    std::uint64_t fingerprint = 0;
    std::size_t bodyAt = 0;
};
// Returns nothing unless the heading matches, the next line equals workingFolder exactly and the
// line after it is sixteen lower-case hex digits and a newline; bodyAt is just past that newline.
std::optional<FileHead> readHead(std::string_view bytes, const std::string &workingFolder) {
    if (!bytes.starts_with(kHeading))
        return std::nullopt;
    std::size_t at = kHeading.size();
    const std::size_t folderEnd = bytes.find('\n', at);
    if (folderEnd == std::string_view::npos || bytes.substr(at, folderEnd - at) != workingFolder)
        return std::nullopt;
    at = folderEnd + 1;
    // The sixteen digits and the newline must all lie inside the bytes.
    if (bytes.size() < at + 17 || bytes[at + 16] != '\n')
        return std::nullopt;
    FileHead head;
    for (std::size_t i = 0; i < 16; ++i) {
        const char c = bytes[at + i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        head.fingerprint = (head.fingerprint << 4) | static_cast<std::uint64_t>(digit);
    }
    head.bodyAt = at + 17;
    return head;
}

} // namespace

// Hashes the separator and every item's number and price in catalogue order, empty and repeated
// numbers included. The 0x01 and 0x02 bytes mark where each field ends, so "AB","1" and "A","B1"
// hash apart.
std::uint64_t catalogueFingerprint(const Catalogue &catalogue, char decimalSeparator) {
    std::uint64_t hash = kFnvStart;
    fnv(hash, std::string_view(&decimalSeparator, 1));
    for (std::int32_t position = 1; position <= catalogue.itemCount(); ++position) {
        const CatalogueItemView item = catalogue.item(position);
        fnv(hash, item.itemNumber);
        fnv(hash, "\x01");
        fnv(hash, item.price);
        fnv(hash, "\x02");
    }
    return hash;
}

RememberedCatalogue rememberCatalogue(const Catalogue &catalogue, char decimalSeparator) {
    // One pass in catalogue order takes the numbers into a compact buffer and
    // the prices into cents; the sort and the rest then work in that buffer
    // instead of reaching into the large items again and again.
    const std::size_t itemCount = static_cast<std::size_t>(catalogue.itemCount());
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t index;
        std::int64_t cents;
    };
    std::string numbers;
    numbers.reserve(itemCount * 10);
    std::vector<Entry> entries;
    entries.reserve(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) {
        const CatalogueItemView item = catalogue.item(static_cast<std::int32_t>(i) + 1);
        const std::string_view number = item.itemNumber;
        // Items without a number are left out of the record.
        if (number.empty())
            continue;
        entries.push_back({sortPrefix(number), static_cast<std::uint32_t>(numbers.size()),
                           static_cast<std::uint32_t>(number.size()), static_cast<std::uint32_t>(i),
                           priceCents(item.price, decimalSeparator)});
        numbers += number;
    }
    const std::string_view all(numbers);
    auto numberOf = [all](const Entry &e) { return all.substr(e.offset, e.length); };
    // Ties on the prefix fall to the full numbers, then to catalogue position, so that among equal
    // numbers the earliest item sorts first.
    std::sort(entries.begin(), entries.end(), [&numberOf](const Entry &a, const Entry &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int order = numberOf(a).compare(numberOf(b));
        return order != 0 ? order < 0 : a.index < b.index;
    });

    RememberedCatalogue remembered;
    remembered.arena.reserve(numbers.size());
    std::vector<const Entry *> kept;
    kept.reserve(entries.size());
    for (const auto &entry : entries) {
        // Sorting has put equal numbers next to each other.
        if (!kept.empty() && numberOf(*kept.back()) == numberOf(entry))
            continue; // the first item of that number stays
        kept.push_back(&entry);
        const auto number = numberOf(entry);
        remembered.arena.insert(remembered.arena.end(), number.begin(), number.end());
    }
    remembered.fingerprint = catalogueFingerprint(catalogue, decimalSeparator);
    // The arena is complete: now the views can point into it.
    remembered.items.reserve(kept.size());
    // The kept numbers were appended in this order, so their offsets are the running sum of their
    // lengths.
    std::size_t at = 0;
    for (const Entry *entry : kept) {
        remembered.items.push_back(
            {std::string_view(remembered.arena.data() + at, entry->length), entry->cents});
        at += entry->length;
    }
    return remembered;
}

// A merge of two lists, each sorted ascending without repeats. Before A, B, C and now B, C, D give
// A gone and D added, with B and C repriced where their cents differ.
CatalogueChanges compareCatalogues(const RememberedCatalogue &before, const RememberedCatalogue &now) {
    CatalogueChanges changes;
    auto old = before.items.begin();
    auto fresh = now.items.begin();
    while (old != before.items.end() || fresh != now.items.end()) {
        // An old number that sorts before the next fresh one is gone, as is any old number left
        // after the fresh list ends.
        if (fresh == now.items.end() || (old != before.items.end() && old->itemNumber < fresh->itemNumber)) {
            changes.gone.emplace_back(old->itemNumber);
            ++old;
        } else if (old == before.items.end() || fresh->itemNumber < old->itemNumber) {
            changes.added.emplace_back(fresh->itemNumber);
            ++fresh;
        } else {
            if (old->cents != fresh->cents)
                changes.repriced.push_back({std::string(fresh->itemNumber), old->cents, fresh->cents});
            ++old;
            ++fresh;
        }
    }
    return changes;
}

std::string rememberedCataloguesFolder(const std::string &configFolder) {
    return joinPath(configFolder, "catalogues");
}

std::string rememberedCatalogueFile(const std::string &configFolder, const std::string &workingFolder) {
    return joinPath(rememberedCataloguesFolder(configFolder), hexOfFolder(workingFolder) + ".seen");
}

// Each number's prefix shared with the previous number is written as a count: after "AB12", "AB15"
// is written as 3, 1, "5", then its cents.
std::string encodeRememberedCatalogue(const std::string &workingFolder,
                                      const RememberedCatalogue &remembered) {
    std::string out(kHeading);
    out += workingFolder;
    out += '\n';
    out += hexOf(remembered.fingerprint);
    out += '\n';
    putVarint(out, remembered.items.size());
    std::string_view previous;
    for (const auto &item : remembered.items) {
        // Numbers are cut to 255 bytes so that both lengths fit one byte each.
        std::string_view number = item.itemNumber.substr(0, 255);
        std::size_t shared = 0;
        while (shared < previous.size() && shared < number.size() && shared < 255 &&
               previous[shared] == number[shared])
            ++shared;
        out += static_cast<char>(shared);
        out += static_cast<char>(number.size() - shared);
        out += number.substr(shared);
        putVarint(out, zigzag(item.cents));
        previous = number;
    }
    return out;
}

std::optional<RememberedCatalogue> decodeRememberedCatalogue(std::string_view bytes,
                                                             const std::string &workingFolder) {
    const auto head = readHead(bytes, workingFolder);
    if (!head)
        return std::nullopt;
    std::size_t at = head->bodyAt;
    std::uint64_t count = 0;
    // The count is bounded by the file size before it sizes the reservations.
    if (!getVarint(bytes, at, count) || count > bytes.size())
        return std::nullopt;
    RememberedCatalogue remembered;
    remembered.fingerprint = head->fingerprint;
    std::vector<std::pair<std::size_t, std::size_t>> spans; // offset and length in the arena
    spans.reserve(static_cast<std::size_t>(count));
    std::vector<std::int64_t> prices;
    prices.reserve(static_cast<std::size_t>(count));
    auto &arena = remembered.arena;
    arena.reserve(bytes.size() * 2);
    std::size_t previousStart = 0, previousLength = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (at + 2 > bytes.size())
            return std::nullopt;
        // shared may not exceed the previous number's length, which is zero for the first entry.
        const auto shared = static_cast<unsigned char>(bytes[at]);
        const auto rest = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        // A number longer than the writer keeps (255 bytes) is no record it
        // wrote, and would not survive being written again.
        if (shared > previousLength || shared + rest > 255 || at + rest > bytes.size())
            return std::nullopt;
        const std::size_t start = arena.size();
        // The prefix is copied by index, not by iterator: push_back may reallocate the arena, and
        // an index stays valid where a pointer would not.
        for (std::size_t k = 0; k < shared; ++k)
            arena.push_back(arena[previousStart + k]);
        arena.insert(arena.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + rest));
        at += rest;
        std::uint64_t price = 0;
        if (!getVarint(bytes, at, price))
            return std::nullopt;
        spans.emplace_back(start, shared + rest);
        prices.push_back(unzigzag(price));
        previousStart = start;
        previousLength = shared + rest;
    }
    // Bytes left after the last entry reject the whole file.
    if (at != bytes.size())
        return std::nullopt;
    // The arena is complete and moves no more: now the views can point into it.
    remembered.items.reserve(spans.size());
    // Numbers must rise strictly, which also rejects a number given twice.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::string_view number(arena.data() + spans[i].first, spans[i].second);
        // A file whose numbers are out of order would give wrong changes.
        if (i > 0 && !(remembered.items.back().itemNumber < number))
            return std::nullopt;
        remembered.items.push_back({number, prices[i]});
    }
    return remembered;
}

std::optional<RememberedCatalogue> readRememberedCatalogue(const std::string &configFolder,
                                                           const std::string &workingFolder, bool *tooLarge) {
    std::string bytes;
    const FileRead read =
        readDataFile(rememberedCatalogueFile(configFolder, workingFolder), kCatalogueRecordLimit, bytes);
    // tooLarge is reported even when the read fails.
    if (tooLarge)
        *tooLarge = read.tooLarge;
    if (!read.ok())
        return std::nullopt;
    return decodeRememberedCatalogue(bytes, workingFolder);
}

bool writeRememberedCatalogue(const std::string &configFolder, const std::string &workingFolder,
                              const RememberedCatalogue &remembered) {
    const std::string path = rememberedCatalogueFile(configFolder, workingFolder);
    if (!usableFolders(configFolder, path))
        return false;
    // What a write cut short by a kill left behind goes first.
    removeLeftoverTemporaryFiles(folderOfPath(path));
    // The file is created owner-only through AtomicTextFile, and the function returns the result
    // of commit().
    AtomicTextFile file(path, kOwnerOnly);
    if (!file.open())
        return false;
    file.write(encodeRememberedCatalogue(workingFolder, remembered));
    return file.commit();
}

LoadComparison compareAndRecord(const Catalogue &catalogue, char decimalSeparator,
                                const std::string &configFolder, const std::string &workingFolder) {
    LoadComparison result;
    // Unusable folders mean no reading and no writing: only recordFailed is set.
    if (!usableFolders(configFolder, rememberedCatalogueFile(configFolder, workingFolder))) {
        result.recordFailed = true;
        return result;
    }
    std::string recorded;
    const FileRead read =
        readDataFile(rememberedCatalogueFile(configFolder, workingFolder), kCatalogueRecordLimit, recorded);
    result.recordTooLarge = read.tooLarge;
    // A failed read is treated as no record; recordTooLarge carries the reader's tooLarge flag.
    const auto bytes = read.ok() ? std::optional<std::string>(std::move(recorded)) : std::nullopt;
    // Most loads find the catalogue they found last time: its fingerprint
    // says so at the cost of one pass, without sorting or comparing.
    if (bytes) {
        const auto head = readHead(*bytes, workingFolder);
        if (head && head->fingerprint == catalogueFingerprint(catalogue, decimalSeparator)) {
            // A matching fingerprint counts as recorded before with no changes; the body is not
            // decoded and the file is not rewritten.
            result.recordedBefore = true;
            return result;
        }
    }
    const RememberedCatalogue now = rememberCatalogue(catalogue, decimalSeparator);
    const auto before = bytes ? decodeRememberedCatalogue(*bytes, workingFolder) : std::nullopt;
    // An undecodable or foreign file counts as no record: no changes are reported, but the new
    // record still replaces it.
    result.recordedBefore = before.has_value();
    if (before)
        result.changes = compareCatalogues(*before, now);
    result.recordFailed = !writeRememberedCatalogue(configFolder, workingFolder, now);
    return result;
}

} // namespace mvq
