// The face buttons: a disc on a push button, with the game's three
// expressions and the analysis face.
#include "art/pictures_canvas.h"
#include "art/pictures_draw.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace art::detail {

namespace {

// A run of pixels on one row, x0..x1.
struct Run {
  int y;
  int x0;
  int x1;
};

void raisedFrame(Canvas& c) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      QRgb colour = kSilver;
      if (x == 0 || y == 0) {
        colour = kGrey;
      } else if ((y <= 2 && x + y < 31) || (x <= 2 && x + y < 32)) {
        colour = kWhite;
      } else if (x >= 29 || y >= 29) {
        colour = kGrey;
      }
      c.dot(x, y, colour);
    }
  }
  // Where two bands meet, the seam is the button face's colour.
  for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {30, 1}, {29, 2}, {2, 30}, {3, 29}, {29, 29}, {30, 30}}) {
    c.dot(x, y, kSilver);
  }
}

void pressedFrame(Canvas& c) { c.frame(0, 0, 31, 31, kGrey); }

// The disc's outline on its upper rows 4..15, as the run on the left half;
// the right half mirrors it (x to 31 - x) and the lower half mirrors the
// upper (y to 31 - y).
constexpr std::array<std::pair<int, int>, 12> kDiscLeft{{
    {12, 15}, {10, 11}, {9, 9}, {8, 8}, {7, 7}, {6, 6}, {5, 5}, {5, 5}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
}};

void disc(Canvas& c, QRgb fill, int shift) {
  for (int i = 0; i < 12; ++i) {
    const auto [x0, x1] = kDiscLeft[i];
    for (int y : {4 + i, 27 - i}) {
      c.hline(y + shift, x0 + shift, x1 + shift, kBlack);
      c.hline(y + shift, 31 - x1 + shift, 31 - x0 + shift, kBlack);
      if (x1 + 1 <= 30 - x1) c.hline(y + shift, x1 + 1 + shift, 30 - x1 + shift, fill);
    }
  }
}

void runs(Canvas& c, std::initializer_list<Run> list, int shift) {
  for (const Run& run : list) c.hline(run.y + shift, run.x0 + shift, run.x1 + shift, kBlack);
}

void ovalEyes(Canvas& c, int shift) {
  for (int x0 : {10, 18}) {
    runs(c, {{8, x0 + 1, x0 + 2}, {14, x0 + 1, x0 + 2}}, shift);
    c.fill(x0 + shift, 9 + shift, x0 + 3 + shift, 13 + shift, kBlack);
  }
}

void features(Canvas& c, Face face, int shift) {
  switch (face) {
    case Face::Neutral:
      ovalEyes(c, shift);
      runs(c, {{23, 11, 20}}, shift);
      break;
    case Face::Grin:
      ovalEyes(c, shift);
      runs(c,
           {{18, 9, 10}, {18, 21, 22}, {19, 8, 9}, {19, 22, 23}, {20, 10, 11}, {20, 20, 21},
            {21, 11, 20}, {22, 12, 19}, {23, 13, 18}},
           shift);
      break;
    case Face::Over:
      for (int x0 : {10, 18}) {
        for (int i = 0; i < 4; ++i) {
          c.dot(x0 + i + shift, 10 + i + shift, kBlack);
          c.dot(x0 + 3 - i + shift, 10 + i + shift, kBlack);
        }
      }
      for (int x = 10; x <= 20; x += 2) c.dot(x + shift, 21 + shift, kBlack);
      for (int x = 11; x <= 21; x += 2) c.dot(x + shift, 22 + shift, kBlack);
      break;
    case Face::Analysis: {
      constexpr std::array<Run, 6> kLeftBrow{{{9, 9, 10}, {10, 8, 11}, {11, 9, 12}, {12, 10, 13}, {13, 11, 14}, {14, 12, 13}}};
      for (const Run& run : kLeftBrow) {
        runs(c, {run, {run.y, 31 - run.x1, 31 - run.x0}}, shift);
      }
      runs(c, {{19, 15, 16}, {20, 13, 18}, {21, 11, 14}, {21, 17, 20}, {22, 9, 12}, {22, 19, 22}}, shift);
      break;
    }
  }
}

}  // namespace

QImage drawFace(Face face, bool pressed) {
  Canvas c(32, 32, kSilver);
  const int shift = pressed ? 1 : 0;
  if (pressed) {
    pressedFrame(c);
  } else {
    raisedFrame(c);
  }
  disc(c, face == Face::Analysis ? kRed : kYellow, shift);
  features(c, face, shift);
  // The corners let the window show through, rounding the button a little.
  for (int x : {0, 31}) {
    for (int y : {0, 31}) c.dot(x, y, kClear);
  }
  return c.take();
}

}  // namespace art::detail
