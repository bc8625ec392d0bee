#pragma once
// The captions and hints of the order code panel, English and German side by
// side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> orderCodePanelCaptions();

} // namespace mvq
