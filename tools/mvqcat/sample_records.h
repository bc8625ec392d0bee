#pragma once
// The records of the sample catalogue data file: accepted items grouped by
// name as the publisher's export lists them, a share repaired by the load
// (no price), and a handful that the load rejects.
#include "sample_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mvqcat {

struct SamplePicture {
    std::string itemNumber;
    int catalogueCode = 0;
    bool oversize = false; // larger than the detail frame's 152 x 215 pixels
};

struct SampleDataSummary {
    std::int64_t lines = 0;
    std::int64_t items = 0;
    std::int64_t missingPrices = 0;
    std::int64_t nonNumericCatalogues = 0;
    std::int64_t invalidCatalogues = 0;
    std::vector<SamplePicture> pictures;
};

// Pictures are made for at most this many items, however large the sample.
inline constexpr std::size_t kMaxSamplePictures = 2000;

// The largest sample: item numbers keep six digits.
inline constexpr std::int64_t kMaxSampleItems = 900000;

class SampleRecordSource {
public:
    SampleRecordSource(std::int64_t items, std::uint64_t seed);

    // The next plain record (without the "|" the loader appends); false
    // after the last one.
    bool next(std::string &record);
    const SampleDataSummary &summary() const { return summary_; }

private:
    std::vector<std::string> itemFields(int catalogueCode);
    void startRun();

    SampleRandom random_;
    std::int64_t itemsLeft_;
    std::int64_t missingPricesLeft_;
    std::int64_t nonNumericLeft_;
    std::int64_t invalidLeft_;
    int picturePercentTimesTen_;
    std::size_t composer_ = 0;
    const char *goodsName_ = nullptr;
    bool goodsRun_ = false;
    int runLeft_ = 0;
    std::int64_t serial_ = 0;
    std::vector<int> popularitySums_;
    SampleDataSummary summary_;
};

} // namespace mvqcat
