#pragma once
// The desktop's own folder dialog, for the working folder at start.
#include <optional>
#include <string>

namespace mvq {

// Asks for a folder, opening on startIn; nothing when the user cancels.
std::optional<std::string> askForFolder(const std::string &title, const std::string &startIn);

} // namespace mvq
