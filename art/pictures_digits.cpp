// The digits of the move counter and the clock: seven red segments on black.
#include "art/pictures_canvas.h"
#include "art/pictures_draw.h"

#include <array>

namespace art::detail {

namespace {

// One of a segment's three 1-px strokes, from..to along its length.
struct Stroke {
  int at;
  int from;
  int to;
};

struct Segment {
  bool horizontal;  // strokes are rows (at = y) rather than columns (at = x)
  std::array<Stroke, 3> strokes;
};

// a, b, c, d, e, f, g: 3 px thick, the ends cut at 45 degrees.
constexpr std::array<Segment, 7> kSegments{{
    {true, {{{1, 2, 13}, {2, 3, 12}, {3, 4, 11}}}},
    {false, {{{14, 2, 14}, {13, 3, 13}, {12, 4, 12}}}},
    {false, {{{14, 16, 28}, {13, 17, 27}, {12, 18, 26}}}},
    {true, {{{27, 4, 11}, {28, 3, 12}, {29, 2, 13}}}},
    {false, {{{1, 16, 28}, {2, 17, 27}, {3, 18, 26}}}},
    {false, {{{1, 2, 14}, {2, 3, 13}, {3, 4, 12}}}},
    {true, {{{14, 3, 12}, {15, 2, 13}, {16, 3, 12}}}},
}};

// Lit segments of each digit, bit 0 = a ... bit 6 = g.
constexpr std::array<unsigned, 10> kLit{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

}  // namespace

QImage drawDigit(int digit) {
  Canvas c(16, 31, kBlack);
  for (int s = 0; s < 7; ++s) {
    if ((kLit[digit] >> s & 1u) == 0) continue;
    for (const Stroke& stroke : kSegments[s].strokes) {
      if (kSegments[s].horizontal) {
        c.hline(stroke.at, stroke.from, stroke.to, kRed);
      } else {
        c.vline(stroke.at, stroke.from, stroke.to, kRed);
      }
    }
  }
  return c.take();
}

}  // namespace art::detail
