/*
 * Lets a test run a copy of its own executable as a helper process. ChildProcess starts the same
 * binary filtered to the current test with MVQ_TEST_CHILD set to "role:argument", and childRole
 * reads that back in the child. SharedEvent is a named event in the session namespace that parent
 * and child open by the same name to signal each other.
 */
#include "windows_child_process.h"

#include "platform/windows/windows_text.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <windows.h>

namespace mvq::test {

std::optional<ChildRole> childRole() {
    const char *value = std::getenv("MVQ_TEST_CHILD");
    // An unset or empty variable means this process is not a child.
    if (!value || !*value)
        return std::nullopt;
    const std::string text = value;
    const std::size_t colon = text.find(':');
    // The text splits at the first colon. "hold:a:b" gives role "hold" and argument "a:b"; text
    // with no colon is all role, with an empty argument.
    return ChildRole{text.substr(0, colon),
                     colon == std::string::npos ? std::string() : text.substr(colon + 1)};
}

ChildProcess::ChildProcess(const std::string &role, const std::string &argument) {
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter makes the child run only the test that started it.
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(self) + L"\" --gtest_filter=" + windows::wideFromUtf8(filter);
    // The child inherits this environment with its role added.
    ::SetEnvironmentVariableW(L"MVQ_TEST_CHILD", windows::wideFromUtf8(role + ":" + argument).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Handles are not inherited and no console window opens. When creation fails, process_ is left
    // untouched.
    if (::CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        process_ = process.hProcess;
    }
    ::SetEnvironmentVariableW(L"MVQ_TEST_CHILD", nullptr);
}

ChildProcess::~ChildProcess() {
    // Waits for the child before closing its handle, so destruction blocks until the child has
    // ended.
    if (process_) {
        wait();
        ::CloseHandle(static_cast<HANDLE>(process_));
    }
}

unsigned long ChildProcess::wait() {
    // Returns ~0ul when no child was started.
    if (!process_)
        return ~0ul;
    ::WaitForSingleObject(static_cast<HANDLE>(process_), INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(static_cast<HANDLE>(process_), &code);
    return code;
}

SharedEvent::SharedEvent(const std::string &name)
    : event_(::CreateEventW(nullptr, TRUE, FALSE, windows::wideFromUtf8("Local\\" + name).c_str())) {}

SharedEvent::~SharedEvent() {
    if (event_)
        ::CloseHandle(static_cast<HANDLE>(event_));
}

void SharedEvent::set() {
    ::SetEvent(static_cast<HANDLE>(event_));
}

bool SharedEvent::wait(const ChildProcess *child) {
    if (!child)
        return ::WaitForSingleObject(static_cast<HANDLE>(event_), INFINITE) == WAIT_OBJECT_0;
    const HANDLE both[] = {static_cast<HANDLE>(event_), static_cast<HANDLE>(child->handle())};
    // Index 0 is the event. If the child ends first, the wait returns WAIT_OBJECT_0 + 1, which
    // gives false.
    return ::WaitForMultipleObjects(2, both, FALSE, INFINITE) == WAIT_OBJECT_0;
}

void killThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), 9);
    // Reached only if TerminateProcess returns.
    std::abort();
}

} // namespace mvq::test
