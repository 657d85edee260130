// The two solution arrows: a panel button with an arrow on it, lit from the
// top-left whichever way the arrow points.
#include "art/pictures_canvas.h"
#include "art/pictures_draw.h"

namespace art::detail {

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 31;

void outerLine(Canvas& c) {
  c.frame(0, 0, kWidth - 1, kHeight - 1, kSilver);
  for (int x : {0, kWidth - 1}) {
    for (int y : {0, kHeight - 1}) c.dot(x, y, kBlack);
  }
}

void panel(Canvas& c, int shift) {
  const int left = 6 + shift;
  const int top = 6 + shift;
  const int right = 41 + shift;
  const int bottom = 24 + shift;
  c.frame(left, top, right, bottom, kSilver);
  // Each line ends on the pixel diagonally outside its panel corner.
  c.line(1, 1, left - 1, top - 1, kSilver);
  c.line(kWidth - 2, 1, right + 1, top - 1, kSilver);
  c.line(1, kHeight - 2, left - 1, bottom + 1, kSilver);
  c.line(kWidth - 2, kHeight - 2, right + 1, bottom + 1, kSilver);
}

// The raised button's shadow on its right and bottom bevels.
void shadowDots(Canvas& c) {
  for (int y = 4; y <= 26; y += 2) c.dot(45, y, kSilver);
  for (int y = 7; y <= 23; y += 2) c.dot(43, y, kSilver);
  for (int x = 6; x <= 40; x += 2) c.dot(x, 26, kSilver);
  for (int x = 5; x <= 43; x += 2) c.dot(x, 28, kSilver);
}

// The right-pointing arrow at its raised place; `place` maps its x to the
// picture's, which mirrors it for the left arrow.
template <typename Place>
void arrowShape(Canvas& c, QRgb fill, int shift, Place place) {
  auto dot = [&](int x, int y, QRgb colour) { c.dot(place(x) + shift, y + shift, colour); };
  // Shaft, closed at its left end.
  for (int x = 8; x <= 29; ++x) {
    dot(x, 11, kBlack);
    dot(x, 19, kBlack);
  }
  for (int y = 12; y <= 18; ++y) {
    dot(8, y, kBlack);
    for (int x = 9; x <= 28; ++x) dot(x, y, fill);
  }
  // Head: back edge, flat tops, then 45 degrees down to the tip at (39, 15).
  for (int y = 8; y <= 22; ++y) dot(29, y, kBlack);
  for (int x = 30; x <= 32; ++x) {
    dot(x, 8, kBlack);
    dot(x, 22, kBlack);
  }
  for (int step = 1; step <= 7; ++step) {
    const int edge = 32 + step;
    for (int y : {8 + step, 22 - step}) {
      dot(edge, y, kBlack);
      for (int x = 30; x < edge; ++x) dot(x, y, fill);
    }
  }
}

}  // namespace

QImage drawArrow(bool left, ArrowLook look) {
  Canvas c(kWidth, kHeight, kWhite);
  const bool pressed = look == ArrowLook::Pressed;
  const int shift = pressed ? 2 : 0;
  outerLine(c);
  panel(c, shift);
  if (!pressed) shadowDots(c);
  const QRgb fill = look == ArrowLook::Disabled ? kSilver : kGreen;
  if (left) {
    arrowShape(c, fill, shift, [](int x) { return kWidth - 1 - x; });
  } else {
    arrowShape(c, fill, shift, [](int x) { return x; });
  }
  return c.take();
}

}  // namespace art::detail
