#pragma once
// Who is running where: this process, this account and this computer, in
// the terms of the system.
#include <optional>
#include <string>

namespace mvq {

long currentProcessId();
// Whether a process with this id runs now (true when that cannot be told,
// so that nothing of a live writer is ever taken for a leftover).
bool processIsRunning(long processId);
// The current account, as a text that stays the same across its runs (the
// user id on POSIX systems, the account's security identifier on Windows).
std::string accountIdentity();
// The computer's network name, or nothing when the system gives none.
std::optional<std::string> computerName();

} // namespace mvq
