// Whole arbitrary catalogue data files through the loader (without a log,
// so the fuzzer does not write files).
#include "catalogue/catalogue_loader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view contents(reinterpret_cast<const char *>(data), size);
    mvq::Catalogue catalogue;
    mvq::CatalogueLoadOptions options;
    options.decimalComma = size % 2 == 0;
    auto result = mvq::loadCatalogueFromBytes(contents, "", options, catalogue);
    if (catalogue.itemCount() > result.linesRead)
        __builtin_trap(); // at most one item per line
    return 0;
}
