#pragma once
// Bounds a test that could hang on a pipe or a lock: the process ends with
// SIGALRM (a failed test) when the guard is not gone within its time.
#include <unistd.h>

namespace mvq::test {

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;
};

} // namespace mvq::test
