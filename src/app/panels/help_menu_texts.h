#pragma once
// The help menu's own message; English in both languages.

namespace mvq {

inline constexpr const char *kWorkFileNotCreated = "Could not create work file";

} // namespace mvq
