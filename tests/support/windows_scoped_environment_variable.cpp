/*
 * Sets a named environment variable for a scope through the wide-character CRT, keeping any
 * earlier value as UTF-8 to put back on destruction, or removing the variable when it had none.
 */
#include "platform/windows/windows_text.h"
#include "scoped_environment_variable.h"

#include <cstdlib>
#include <utility>

namespace mvq::test {

const char *const kHomeVariable = "USERPROFILE";
const char *const kTemporaryFolderVariable = "TMP";

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::string &value)
    : name_(std::move(name)) {
    const std::wstring wideName = windows::wideFromUtf8(name_);
    // _wgetenv gives null for an unset variable, which leaves previous_ empty, so the destructor
    // removes the variable.
    if (const wchar_t *before = ::_wgetenv(wideName.c_str()))
        previous_ = windows::utf8FromWide(before);
    ::_wputenv_s(wideName.c_str(), windows::widePath(value).c_str());
}

// An empty value removes the variable on Windows.
ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    ::_wputenv_s(windows::wideFromUtf8(name_).c_str(),
                 previous_ ? windows::wideFromUtf8(*previous_).c_str() : L"");
}

} // namespace mvq::test
