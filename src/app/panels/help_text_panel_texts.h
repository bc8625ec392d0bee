#pragma once
// The captions of the help text panel, English and German side by side; the help text comes from its file
// (app/help_texts.h).
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> helpTextPanelCaptions();

} // namespace mvq
