/*
 * Points USERPROFILE at a given folder while the object lives; the destructor puts back its
 * earlier value, or removes the variable when it was unset.
 */
#include "platform/windows/windows_text.h"
#include "scoped_home.h"

#include <cstdlib>

namespace mvq::test {

ScopedHome::ScopedHome(const std::string &folder) {
    if (const wchar_t *home = ::_wgetenv(L"USERPROFILE"))
        previous_ = windows::utf8FromWide(home);
    ::_wputenv_s(L"USERPROFILE", windows::widePath(folder).c_str());
}

ScopedHome::~ScopedHome() {
    ::_wputenv_s(L"USERPROFILE", previous_ ? windows::wideFromUtf8(*previous_).c_str() : L"");
}

} // namespace mvq::test
