#pragma once
// Windows has no fork: a test that needs a second process starts this test
// program again, running only the same test with MVQ_TEST_CHILD set to a
// role and an argument. The test asks childRole() first; in the child it
// does the child's part and ends the process there.
#include <optional>
#include <string>

namespace mvq::test {

struct ChildRole {
    std::string role;
    std::string argument;
};

// The role of this process when it is a test's child.
std::optional<ChildRole> childRole();

class ChildProcess {
public:
    ChildProcess(const std::string &role, const std::string &argument);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    bool started() const { return process_ != nullptr; }
    void *handle() const { return process_; }
    // Waits for the end; the exit code.
    unsigned long wait();

private:
    void *process_ = nullptr;
};

// A named event two processes share, made or opened by its name.
class SharedEvent {
public:
    explicit SharedEvent(const std::string &name);
    ~SharedEvent();
    SharedEvent(const SharedEvent &) = delete;
    SharedEvent &operator=(const SharedEvent &) = delete;
    void set();
    // Waits until the event is set; false when the child ended before.
    bool wait(const ChildProcess *child = nullptr);

private:
    void *event_ = nullptr;
};

// Ends this process at once, as a crash or the task manager ends it.
[[noreturn]] void killThisProcess();

} // namespace mvq::test
