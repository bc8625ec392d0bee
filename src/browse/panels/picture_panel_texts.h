#pragma once
// The hint of the picture panel, English and German side by side; its title
// comes from the core (browse/item_detail.h).
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> picturePanelCaptions();

} // namespace mvq
