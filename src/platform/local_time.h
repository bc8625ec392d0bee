#pragma once
// The machine's local date and time now, without Qt (for mvqcat).
#include "platform/system_services.h"

namespace mvq {

DateTime localTimeNow();

} // namespace mvq
