#pragma once
// The captions, tool tips and screen reader names of the selection panel's
// browsing controls, English and German side by side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> selectionControlsCaptions();

} // namespace mvq
