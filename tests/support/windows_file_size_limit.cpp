/*
 * Makes file writes fail with ENOSPC (no space left on device) through a FaultyFileStore kept for
 * the object's lifetime; the limit passed is not used.
 */
#include "faulty_file_store.h"
#include "file_size_limit.h"

namespace mvq::test {

struct FileSizeLimit::Saved {
    FaultyFileStore store;
};

FileSizeLimit::FileSizeLimit(std::uint64_t) : saved_(std::make_unique<Saved>()) {
    saved_->store.failAt(FileStep::Write, ENOSPC);
}

FileSizeLimit::~FileSizeLimit() = default;

} // namespace mvq::test
