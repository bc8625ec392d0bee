#pragma once

namespace mvq {
// Sizes and positions are twips; the program counts 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
} // namespace mvq
