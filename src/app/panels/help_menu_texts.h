#pragma once
// The hints the help menu gives the words of the selection panel that show a
// code table, and its message; English in both languages.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> helpMenuHints();

inline constexpr const char *kWorkFileNotCreated = "Could not create work file";

} // namespace mvq
