/*
 * Lowers only the soft file size limit while the object lives, keeping the hard limit, with
 * SIGXFSZ ignored so that a write crossing the limit fails instead of ending the process. The
 * destructor restores the limit first and then the handler.
 */
#include "file_size_limit.h"

#include <csignal>
#include <sys/resource.h>

namespace mvq::test {

struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : saved_(std::make_unique<Saved>()) {
    saved_->handler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved_->limit);
    rlimit limit = saved_->limit;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_->limit);
    std::signal(SIGXFSZ, saved_->handler);
}

} // namespace mvq::test
