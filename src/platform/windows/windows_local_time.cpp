/*
 * Reads the computer's local wall-clock time, in its own time zone, to the whole second.
 */
#include "platform/local_time.h"

#include <windows.h>

namespace mvq {

DateTime localTimeNow() {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    // Milliseconds and weekday are dropped.
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

} // namespace mvq
