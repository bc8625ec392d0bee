#pragma once
// The captions of the contents panel, English and German side by side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> contentsPanelCaptions();

} // namespace mvq
