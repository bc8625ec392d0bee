// Arbitrary catalogues records (the item numbers and prices remembered per
// working folder in the configuration folder): a record is read whole or
// counts as none, and one that reads is written and read back the same.
#include "catalogue/catalogue_changes.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string folder = "/home/anna/Morvantique";
    const auto record = mvq::decodeRememberedCatalogue(bytes, folder);
    if (!record)
        return 0;
    for (std::size_t i = 1; i < record->items.size(); ++i)
        if (!(record->items[i - 1].itemNumber < record->items[i].itemNumber))
            __builtin_trap(); // in order, each number once
    const std::string again = mvq::encodeRememberedCatalogue(folder, *record);
    const auto back = mvq::decodeRememberedCatalogue(again, folder);
    if (!back || back->items.size() != record->items.size())
        __builtin_trap();
    for (std::size_t i = 0; i < record->items.size(); ++i)
        if (back->items[i].itemNumber != record->items[i].itemNumber ||
            back->items[i].cents != record->items[i].cents)
            __builtin_trap();
    if (mvq::decodeRememberedCatalogue(bytes, folder + "2"))
        __builtin_trap(); // another folder's record is never taken
    return 0;
}
