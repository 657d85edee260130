// The six arrow pictures and the ten digits.
#include <gtest/gtest.h>

#include <string>

#include "tests/art/picture_checks.h"
#include "art/pictures.h"

namespace {

using namespace picture_checks;
using art::Picture;
using art::picture;

// Checks the arrow and digit pictures pixel by pixel against rules instead of stored copies. The
// right active arrow is pinned down by spots, colours and counts, and the other arrows are then
// derived from it by mirroring, by a shift of two pixels or by a change of fill. Because of that
// chain, a mistake in the right arrow can show up in several tests. The digits are rebuilt from a
// table of segment strokes and compared whole.
bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

TEST(Arrow, AllOpaqueAtTheStoredSize) {
  // Walks the enum by number, so the six arrows must stay next to each other, with ArrowLeftActive
  // first and ArrowRightDisabled last.
  for (int i = static_cast<int>(Picture::ArrowLeftActive); i <= static_cast<int>(Picture::ArrowRightDisabled); ++i) {
    const QImage& arrow = picture(static_cast<Picture>(i));
    ASSERT_EQ(arrow.size(), QSize(48, 31));
    // No place is named as clear, so the whole picture must be opaque.
    EXPECT_TRUE(alphaIs(arrow, [](int, int) { return false; }));
  }
}

TEST(Arrow, RightArrowOnARaisedPanel) {
  const QImage& arrow = picture(Picture::ArrowRightActive);
  expectSpots(arrow, {
      // Outer line with black corners, the panel and its corner lines.
      {0, 0, kBlack},   {47, 0, kBlack},   {0, 30, kBlack},  {47, 30, kBlack},  {20, 0, kSilver},
      {0, 15, kSilver}, {47, 15, kSilver}, {20, 30, kSilver}, {1, 1, kSilver},  {5, 5, kSilver},
      {46, 1, kSilver}, {42, 5, kSilver},  {1, 29, kSilver}, {5, 25, kSilver},  {46, 29, kSilver},
      {42, 25, kSilver}, {6, 6, kSilver},  {41, 24, kSilver}, {20, 6, kSilver}, {41, 15, kSilver},
      // Plain top and left bevels, dotted right and bottom ones.
      {20, 3, kWhite},  {3, 15, kWhite},   {45, 4, kSilver}, {45, 5, kWhite},   {45, 26, kSilver},
      {43, 7, kSilver}, {43, 8, kWhite},   {43, 23, kSilver}, {6, 26, kSilver}, {7, 26, kWhite},
      {40, 26, kSilver}, {5, 28, kSilver}, {43, 28, kSilver}, {44, 28, kWhite},
      // The shape: shaft closed on the left, head with flat tops and a tip.
      {8, 11, kBlack},  {8, 19, kBlack},   {8, 15, kBlack},  {9, 15, kGreen},  {28, 12, kGreen},
      {29, 8, kBlack},  {29, 22, kBlack},  {29, 15, kBlack}, {32, 8, kBlack},  {33, 8, kWhite},
      {33, 9, kBlack},  {32, 9, kGreen},   {39, 15, kBlack}, {38, 15, kGreen}, {40, 15, kWhite},
      {33, 21, kBlack}, {30, 10, kGreen},  {28, 10, kWhite}, {7, 15, kWhite},  {20, 20, kWhite},
  });
  // The spots cover a sample; this rules out a fifth colour anywhere else.
  EXPECT_EQ(coloursIn(arrow), (std::set<QRgb>{kBlack, kSilver, kWhite, kGreen}));
  // Black only on the outline of the 32 x 15 shape and the four outer corners.
  EXPECT_EQ(count(arrow, kBlack, 1, 1, 46, 29), count(arrow, kBlack, 8, 8, 39, 22));
  // The fill lies one pixel inside the outline, x 9 to 38 and y 9 to 21. Equal counts mean that no
  // green lies outside that box.
  EXPECT_EQ(count(arrow, kGreen, 0, 0, 47, 30), count(arrow, kGreen, 9, 9, 38, 21));
}

TEST(Arrow, DisabledDiffersOnlyInTheFill) {
  for (auto [active, disabled] : {std::pair{Picture::ArrowRightActive, Picture::ArrowRightDisabled},
                                  {Picture::ArrowLeftActive, Picture::ArrowLeftDisabled}}) {
    const QImage& a = picture(active);
    const QImage& d = picture(disabled);
    // Makes sure there is a fill to compare: without green pixels the loop below would accept two
    // identical pictures.
    EXPECT_GT(count(a, kGreen, 0, 0, 47, 30), 200);
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 48; ++x) ASSERT_EQ(d.pixel(x, y), a.pixel(x, y) == kGreen ? kSilver : a.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(Arrow, LeftShapeIsMirroredButNotItsShading) {
  struct Pair {
    Picture left, right;
    // These bounds hold for x; adding them and taking x away mirrors a column. For the active
    // arrow 7 + 40 - 8 = 39, so the closed shaft end of the right arrow at x 8 is found at x 39 in
    // the left one. The pressed panel lies two pixels further on, at 9 to 42.
    int panel0, panel1;  // the panel's inside, in both directions
    int rowTop, rowBottom;
  };
  const Pair pairs[] = {
      {Picture::ArrowLeftActive, Picture::ArrowRightActive, 7, 40, 7, 23},
      {Picture::ArrowLeftPressed, Picture::ArrowRightPressed, 9, 42, 9, 25},
      {Picture::ArrowLeftDisabled, Picture::ArrowRightDisabled, 7, 40, 7, 23},
  };
  for (const Pair& p : pairs) {
    const QImage& left = picture(p.left);
    const QImage& right = picture(p.right);
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 48; ++x) {
        const bool onPanel = inside(x, y, p.panel0, p.rowTop, p.panel1, p.rowBottom);
        const int mirrored = p.panel0 + p.panel1 - x;
        // On the panel the mirrored column is compared, outside it the same column, because the
        // light falls from the same side on both arrows.
        ASSERT_EQ(left.pixel(x, y), right.pixel(onPanel ? mirrored : x, y)) << x << "," << y;
      }
    }
  }
  // The shading would show a mirrored frame: dots on the right, none on the left.
  EXPECT_EQ(picture(Picture::ArrowLeftActive).pixel(45, 4), kSilver);
  // In a mirrored frame the silver dot at x 45 would land here, at 47 - 45 = 2.
  EXPECT_EQ(picture(Picture::ArrowLeftActive).pixel(2, 4), kWhite);
  // The tip of the left arrow; the next line is the closed end of its shaft.
  EXPECT_EQ(picture(Picture::ArrowLeftActive).pixel(8, 15), kBlack);
  EXPECT_EQ(picture(Picture::ArrowLeftActive).pixel(39, 15), kBlack);
}

TEST(Arrow, PressedIsThePanelMovedTwoPixelsWithoutDots) {
  for (auto [active, pressed] : {std::pair{Picture::ArrowRightActive, Picture::ArrowRightPressed},
                                 {Picture::ArrowLeftActive, Picture::ArrowLeftPressed}}) {
    const QImage& a = picture(active);
    const QImage& p = picture(pressed);
    for (int y = 6; y <= 24; ++y) {
      // The panel from (6, 6) to (41, 24) lands on (8, 8) to (43, 26), the same box that is left
      // out of the silver count below.
      for (int x = 6; x <= 41; ++x) ASSERT_EQ(p.pixel(x + 2, y + 2), a.pixel(x, y)) << x << "," << y;
    }
    // The outer line does not move with the panel: first the top and bottom rows, then the left
    // and right columns.
    for (int i = 0; i < 48; ++i) {
      ASSERT_EQ(p.pixel(i, 0), a.pixel(i, 0));
      ASSERT_EQ(p.pixel(i, 30), a.pixel(i, 30));
    }
    for (int i = 0; i < 31; ++i) {
      ASSERT_EQ(p.pixel(0, i), a.pixel(0, i));
      ASSERT_EQ(p.pixel(47, i), a.pixel(47, i));
    }
    // Straight lines from (1, 1), (46, 1), (1, 29), (46, 29) to the moved
    // panel (7 pixels each, 3 at the lower right), and no other silver on the bevels.
    for (auto [x, y] : {std::pair{1, 1}, {7, 7}, {46, 1}, {44, 7}, {1, 29}, {7, 27}, {46, 29}, {44, 27}}) {
      EXPECT_EQ(p.pixel(x, y), kSilver) << x << "," << y;
    }
    // Silver inside the outer line less silver on the moved panel leaves the bevels. Three corner
    // lines of 7 pixels and one of 3 make 24; a dotted bevel would add to that.
    const int bevels = count(p, kSilver, 1, 1, 46, 29) - count(p, kSilver, 8, 8, 43, 26);
    EXPECT_EQ(bevels, 3 * 7 + 3);
  }
}

// Segment pixels as rows (y: x0..x1) or columns (x: y0..y1), three strokes each.
struct Stroke {
  bool row;
  // Both ends count: {true, 1, 2, 13} is row 1 from x 2 to x 13, 12 pixels.
  int at, from, to;
};
// The order is a to g, since a segment is found by its letter less 'a'. The strokes of the six
// outer segments lose a pixel at each end towards the middle of the digit, as in 2 to 13, 3 to 12,
// 4 to 11; g is widest in its centre row.
const Stroke kSegmentStrokes[7][3] = {
    {{true, 1, 2, 13}, {true, 2, 3, 12}, {true, 3, 4, 11}},       // a
    {{false, 14, 2, 14}, {false, 13, 3, 13}, {false, 12, 4, 12}},  // b
    {{false, 14, 16, 28}, {false, 13, 17, 27}, {false, 12, 18, 26}},  // c
    {{true, 27, 4, 11}, {true, 28, 3, 12}, {true, 29, 2, 13}},    // d
    {{false, 1, 16, 28}, {false, 2, 17, 27}, {false, 3, 18, 26}},  // e
    {{false, 1, 2, 14}, {false, 2, 3, 13}, {false, 3, 4, 12}},    // f
    {{true, 14, 3, 12}, {true, 15, 2, 13}, {true, 16, 3, 12}},    // g
};
// Indexed by the digit itself. The 6 has its top bar, the 9 its bottom bar, and the 7 has no upper
// left stroke.
const char* const kLitSegments[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// The segment must be 0 to 6, as it indexes the table directly.
bool inSegment(int segment, int x, int y) {
  for (const Stroke& s : kSegmentStrokes[segment]) {
    if (s.row ? (y == s.at && x >= s.from && x <= s.to) : (x == s.at && y >= s.from && y <= s.to)) return true;
  }
  return false;
}

TEST(Digit, EachLightsExactlyItsSegmentsInRedOnBlack) {
  for (int digit = 0; digit <= 9; ++digit) {
    const QImage& image = picture(art::digitPicture(digit));
    ASSERT_EQ(image.size(), QSize(16, 31));
    const std::string lit = kLitSegments[digit];
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 16; ++x) {
        bool red = false;
        // The letter becomes a table index, 'c' - 'a' = 2, and one lit segment that covers the
        // pixel is enough to make it red.
        for (char segment : lit) red = red || inSegment(segment - 'a', x, y);
        ASSERT_EQ(image.pixel(x, y), red ? kRed : kBlack) << "digit " << digit << " at " << x << "," << y;
      }
    }
  }
}

TEST(Digit, BordersAreBlackAndSegmentsNeverTouch) {
  for (int digit = 0; digit <= 9; ++digit) {
    const QImage& image = picture(art::digitPicture(digit));
    // Two columns of 31 pixels make 62, and below two rows of 16 make 32, so the whole border is
    // black.
    EXPECT_EQ(count(image, kBlack, 0, 0, 0, 30) + count(image, kBlack, 15, 0, 15, 30), 62);
    EXPECT_EQ(count(image, kBlack, 0, 0, 15, 0) + count(image, kBlack, 0, 30, 15, 30), 32);
  }
  // With all seven lit, the gaps between neighbouring segments stay black.
  const QImage& eight = picture(art::digitPicture(8));
  // An example at the right edge: b ends at y 14 and c starts at y 16 in column 14, while g stops
  // at x 13, so (14, 15) belongs to none of them.
  for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {13, 2}, {14, 1}, {1, 15}, {2, 14}, {13, 14}, {14, 15}, {2, 28}, {13, 28}}) {
    EXPECT_EQ(eight.pixel(x, y), kBlack) << x << "," << y;
  }
}

}  // namespace
