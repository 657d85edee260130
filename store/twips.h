// Twips, the unit every window is laid out in and every window place is
// stored in: 1/1440 inch, 15 to a pixel at 96 dpi. The one conversion rule,
// so the main window, the dialogs and the store agree to the pixel.
#pragma once

#include <cmath>

namespace store {

inline constexpr double kTwipsPerInch = 1440.0;

// A dpi a screen could not tell (0 or less) counts as the usual 96.
inline double usableDpi(double dpi) { return dpi > 0 ? dpi : 96.0; }

// To the nearest pixel at dpi, halves away from zero.
inline int twipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * usableDpi(dpi) / kTwipsPerInch));
}

// Pixels to twips at dpi, unrounded.
inline double pixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / usableDpi(dpi); }

}  // namespace store
