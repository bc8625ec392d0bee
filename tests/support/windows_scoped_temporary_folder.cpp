/*
 * Points TMP, where Windows first looks for the temporary folder, at a given folder while the
 * object lives; the destructor restores the earlier value, or removes TMP when it was unset.
 */
#include "platform/windows/windows_text.h"
#include "scoped_temporary_folder.h"

#include <cstdlib>

namespace mvq::test {

ScopedTemporaryFolder::ScopedTemporaryFolder(const std::string &folder) {
    if (const wchar_t *temporary = ::_wgetenv(L"TMP"))
        previous_ = windows::utf8FromWide(temporary);
    ::_wputenv_s(L"TMP", windows::widePath(folder).c_str());
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() {
    ::_wputenv_s(L"TMP", previous_ ? windows::wideFromUtf8(*previous_).c_str() : L"");
}

} // namespace mvq::test
