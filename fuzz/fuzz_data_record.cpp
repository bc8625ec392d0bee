// One data file line with any line number through unscrambling and the
// record checks.
#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 8)
        return 0;
    std::int64_t k;
    std::memcpy(&k, data, sizeof k);
    std::string line(reinterpret_cast<const char *>(data + 8), size - 8);
    std::string record = mvq::unscramble(line, k);
    record += '|';
    auto parsed = mvq::parseDataRecord(record, (k & 1) != 0);
    if (parsed.outcome == mvq::RecordOutcome::Accepted && parsed.item.price.empty())
        __builtin_trap(); // an accepted item always has a price
    // A scrambled record unscrambles to itself for any line number.
    if (k > 0 && mvq::unscramble(mvq::scramble(line, k), k) != line)
        __builtin_trap();
    return 0;
}
