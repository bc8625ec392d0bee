#pragma once
// The names a screen reader gives the colour fields, English and German side
// by side, in the order of the fields. The panel's caption and label come
// from the core (user/display_options.h).
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const TextPair, 12> spokenColourNames();

} // namespace mvq
