/*
 * Draws shapes on one ARGB32 image, each reduced to single pixels that replace what was there,
 * without blending. Both end coordinates belong to the shape, so later shapes must be drawn over
 * earlier ones in the intended order.
 */
#include "art/pictures_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace art::detail {

Canvas::Canvas(int width, int height, QRgb ground) : image(width, height, QImage::Format_ARGB32) {
  image.fill(ground);
}

void Canvas::dot(int x, int y, QRgb colour) { image.setPixel(x, y, colour); }

void Canvas::hline(int y, int x0, int x1, QRgb colour) {
  for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) dot(x, y, colour);
}

void Canvas::vline(int x, int y0, int y1, QRgb colour) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) dot(x, y, colour);
}

void Canvas::frame(int x0, int y0, int x1, int y1, QRgb colour) {
  hline(y0, x0, x1, colour);
  hline(y1, x0, x1, colour);
  vline(x0, y0, y1, colour);
  vline(x1, y0, y1, colour);
}

void Canvas::fill(int x0, int y0, int x1, int y1, QRgb colour) {
  // Rows need y0 <= y1, or nothing is drawn; hline takes its ends in either order.
  for (int y = y0; y <= y1; ++y) hline(y, x0, x1, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb colour) {
  const int dx = x1 - x0;
  const int dy = y1 - y0;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // A single point would otherwise divide by zero below.
  if (steps == 0) return dot(x0, y0, colour);
  // Rounded to the nearest pixel; the lines drawn here never land on a half.
  auto along = [steps](int from, int delta, int step) {
    const int scaled = 2 * delta * step;
    // Division truncates toward zero, so negative offsets are rounded as positives and negated.
    // From x 46 to 44 in 6 steps, step 2 gives -((8 + 6) / 12) = -1, so x is 45.
    const int half = scaled >= 0 ? (scaled + steps) / (2 * steps) : -((-scaled + steps) / (2 * steps));
    return from + half;
  };
  for (int step = 0; step <= steps; ++step) dot(along(x0, dx, step), along(y0, dy, step), colour);
}

}  // namespace art::detail
