#pragma once
// Lets a test make file writes fail part-way, as a full disk does: while a
// FileSizeLimit lives, no file of this process grows beyond the limit (the
// write that would cross it stops short with an error instead of a signal).
// POSIX systems have the limit itself (RLIMIT_FSIZE); Windows has none, so
// there the system's store is wrapped in a FaultyFileStore whose first write
// stops half-way with "no space left".
#include <cstdint>
#include <memory>

namespace mvq::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

} // namespace mvq::test
