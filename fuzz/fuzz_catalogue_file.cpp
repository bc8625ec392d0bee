// Whole arbitrary catalogue data files through the loader (without a log,
// so the fuzzer does not write files): once as one block on the calling
// thread, once cut into small blocks, which must give the same catalogue.
// The cut load runs on the calling thread too, and on two threads for one
// input in eight: starting threads would cost more than the load of an
// input of a few kilobytes, and the threads' own checks are the
// ThreadSanitizer run's (scripts/tsan.sh). Inputs are held to 16 KB, some
// fifteen records: every kind of line fits many times, and the fuzzer runs
// thousands of them a second.
#include "catalogue/catalogue_loader.h"

#include <cstdint>
#include <string_view>

namespace {

bool sameItems(const mvq::Catalogue &a, const mvq::Catalogue &b) {
    if (a.itemCount() != b.itemCount())
        return false;
    for (std::int32_t p = 1; p <= a.itemCount(); ++p) {
        const mvq::CatalogueItemView x = a.item(p), y = b.item(p);
        if (x.itemNumber != y.itemNumber || x.nameSupplement != y.nameSupplement || x.title != y.title ||
            x.instrumentation != y.instrumentation || x.edition != y.edition || x.price != y.price ||
            x.publisher != y.publisher || x.weight != y.weight || x.contents != y.contents ||
            x.name != y.name || x.catalogueCode != y.catalogueCode || x.productCode != y.productCode ||
            x.subjectCode != y.subjectCode || x.pageCount != y.pageCount ||
            x.categoryCode != y.categoryCode || x.publicationDate != y.publicationDate ||
            x.styleCode != y.styleCode || x.gradeCode != y.gradeCode || x.vatClass != y.vatClass)
            return false;
    }
    return true;
}

} // namespace

constexpr std::size_t kLargestInput = 16 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size > kLargestInput)
        return -1; // not kept in the corpus
    std::string_view contents(reinterpret_cast<const char *>(data), size);
    mvq::CatalogueLoadOptions options;
    options.decimalComma = size % 2 == 0;
    options.blockBytes = size + 1;
    options.threads = 1;
    mvq::Catalogue whole;
    auto result = mvq::loadCatalogueFromBytes(contents, "", options, whole);
    if (whole.itemCount() > result.linesRead)
        __builtin_trap(); // at most one item per line

    options.blockBytes = size == 0 ? 1 : 1 + data[0] % 64;
    options.threads = size > 1 && data[1] % 8 == 0 ? 2 : 1;
    mvq::Catalogue cut;
    auto cutResult = mvq::loadCatalogueFromBytes(contents, "", options, cut);
    if (cutResult.linesRead != result.linesRead || cutResult.logLines != result.logLines ||
        !sameItems(whole, cut))
        __builtin_trap(); // the cuts and threads changed the outcome
    return 0;
}
