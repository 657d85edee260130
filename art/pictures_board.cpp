// The program icon and the four cell pictures: a small board, and the keys
// that make up the big one.
#include "art/pictures_canvas.h"
#include "art/pictures_draw.h"

#include <utility>

namespace art::detail {

QImage drawIcon() {
  Canvas c(32, 32, kClear);
  c.frame(2, 2, 28, 28, kWhite);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int x = 3 + 5 * column;
      const int y = 3 + 5 * row;
      c.fill(x, y, x + 4, y + 4, (row + column) % 2 == 0 ? kRed : kBlue);
    }
  }
  return c.take();
}

namespace {

struct CellColours {
  QRgb line;
  QRgb top;
  QRgb dark;
  QRgb highlight;
};

// The red key is the blue one in other colours, pixel for pixel.
constexpr CellColours kBlueCell{kNavy, kCyan, kTeal, kSilver};
constexpr CellColours kRedCell{kPurple, kRed, kMaroon, kMagenta};

}  // namespace

QImage drawCell(bool red, bool pressed) {
  const CellColours& colours = red ? kRedCell : kBlueCell;
  // Everything inside the border starts as plain key top: the top and left
  // bevels, and in the pressed key all four.
  Canvas c(32, 32, colours.top);

  c.frame(0, 0, 31, 31, colours.line);
  for (int corner : {1, 30}) {
    c.dot(corner, 1, colours.line);
    c.dot(corner, 30, colours.line);
  }
  for (int x : {0, 31}) {
    for (int y : {0, 31}) {
      const int inward = x == 0 ? 1 : -1;
      const int downward = y == 0 ? 1 : -1;
      c.dot(x, y, kSilver);
      c.dot(x + inward, y, kSilver);
      c.dot(x, y + downward, kSilver);
    }
  }

  const int shift = pressed ? 2 : 0;
  if (!pressed) {
    // Light from the top-left: the right and bottom bevels are half in shadow.
    for (int y = 1; y <= 30; ++y) {
      for (int x = 1; x <= 30; ++x) {
        const bool rightOrBottom = x + y > 31;
        const bool onKeyTop = x >= 7 && x <= 24 && y >= 7 && y <= 24;
        if (rightOrBottom && !onKeyTop && (x + y) % 2 == 1) c.dot(x, y, colours.dark);
      }
    }
  }

  const int low = 7 + shift;
  const int high = 24 + shift;
  // Each corner line ends on the pixel diagonally outside its key-top corner.
  c.line(2, 2, low - 1, low - 1, colours.line);
  c.line(29, 2, high + 1, low - 1, colours.line);
  c.line(2, 29, low - 1, high + 1, colours.line);
  c.line(29, 29, high + 1, high + 1, colours.line);

  c.frame(low, low, high, high, colours.line);
  c.fill(low + 1, low + 1, high - 1, high - 1, colours.top);
  for (auto [x, y] : {std::pair{9, 9}, {11, 9}, {13, 9}, {9, 11}, {11, 11}, {9, 13}}) {
    c.dot(x + shift, y + shift, colours.highlight);
  }
  return c.take();
}

}  // namespace art::detail
