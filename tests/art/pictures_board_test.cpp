// The program icon and the cell pictures.
#include <QIcon>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

#include "tests/art/picture_checks.h"
#include "art/pictures.h"

namespace {

using namespace picture_checks;
using art::Picture;
using art::picture;

// Checks the program icon and the cell pictures pixel by pixel, and the icon's other sizes through
// programIconImage() and programIcon(). The raised and pressed key tests run once for each
// CellFamily, which carries the two pictures and the colours they should hold. The pressed key is
// checked against the raised one and the red keys against the blue, so a change to the blue raised
// key alone shows up in the others' tests too.
TEST(Pictures, EachRoleIsOneSharedImageUnderItsOwnName) {
  QSet<QString> names;
  for (int i = 0; i < art::kPictureCount; ++i) {
    const auto which = static_cast<Picture>(i);
    EXPECT_EQ(&picture(which), &picture(which));
    EXPECT_EQ(picture(which).format(), QImage::Format_ARGB32);
    names.insert(art::pictureName(which));
  }
  EXPECT_EQ(names.size(), art::kPictureCount);
  EXPECT_EQ(art::pictureName(Picture::CellRedPressed), "cell_red_pressed");
  EXPECT_EQ(art::pictureName(Picture::FaceAnalysisPressed), "face_analysis_pressed");
  EXPECT_EQ(art::pictureName(art::digitPicture(7)), "digit_7");
}

TEST(Icon, IsAWhiteFramedBoardWithARedTopLeftSquare) {
  const QImage& icon = picture(Picture::Icon);
  ASSERT_EQ(icon.size(), QSize(32, 32));
  // The board runs from 2 to 28 both ways, 27 pixels, so the clear margin is two pixels wide at
  // the top and left and three at the bottom and right.
  const auto outside = [](int x, int y) { return x < 2 || y < 2 || x > 28 || y > 28; };
  EXPECT_TRUE(alphaIs(icon, outside));
  for (int i = 2; i <= 28; ++i) {
    for (auto [x, y] : {std::pair{i, 2}, {i, 28}, {2, i}, {28, i}}) EXPECT_EQ(icon.pixel(x, y), kWhite) << x << "," << y;
  }
  for (int y = 3; y <= 27; ++y) {
    for (int x = 3; x <= 27; ++x) {
      // Inside the frame lie five squares of five pixels each way: x = 7 is still in square 0 and
      // x = 8 begins square 1, so (3, 3) is red and (8, 3) blue.
      const bool even = ((x - 3) / 5 + (y - 3) / 5) % 2 == 0;
      ASSERT_EQ(icon.pixel(x, y), even ? kRed : kBlue) << x << "," << y;
    }
  }
}

TEST(Icon, ScaledCopiesStayCrisp) {
  const QImage& icon = picture(Picture::Icon);
  const QImage big = art::programIconImage(64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(big.pixel(x, y), icon.pixel(x / 2, y / 2)) << x << "," << y;
  }
  // The halved icon keeps both frame lines and a red top-left square.
  const QImage small = art::programIconImage(16);
  EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
  EXPECT_EQ(small.pixel(1, 1), kWhite);
  // Column 28 of the icon falls to 28 / 2 = 14, as column 2 fell to 1, so the far frame line is
  // here and not at 15.
  EXPECT_EQ(small.pixel(14, 14), kWhite);
  EXPECT_EQ(small.pixel(2, 2), kRed);
  EXPECT_EQ(qAlpha(small.pixel(15, 15)), 0);
  EXPECT_EQ(coloursIn(art::programIconImage(48)), coloursIn(icon));

  const QIcon windowIcon = art::programIcon();
  QList<QSize> windowSizes;
  for (int size : art::kWindowIconSizes) windowSizes << QSize(size, size);
  EXPECT_EQ(windowIcon.availableSizes(), windowSizes);
  EXPECT_EQ(windowIcon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), icon);
}

// The colour line draws the border, the corner lines and the outline of the key top; top fills the
// key top and the lit bevels, dark the shaded ones, and highlight the marks on the key top.
struct CellFamily {
  Picture raised;
  Picture pressed;
  QRgb line, top, dark, highlight;
};

const CellFamily kBlueCell{Picture::CellBlueRaised, Picture::CellBluePressed, kNavy, kCyan, kTeal, kSilver};
const CellFamily kRedCell{Picture::CellRedRaised, Picture::CellRedPressed, kPurple, kRed, kMaroon, kMagenta};

// Folds the point onto the top-left corner, where three pixels qualify: (30, 0) becomes (1, 0) and
// counts, (30, 1) becomes (1, 1) and does not.
bool isCornerPixel(int x, int y) {
  const int cx = x < 16 ? x : 31 - x;
  const int cy = y < 16 ? y : 31 - y;
  return cx + cy <= 1;
}

const char* colourOf(const CellFamily& f) { return f.top == kCyan ? "Blue" : "Red"; }
void PrintTo(const CellFamily& f, std::ostream* out) { *out << colourOf(f); }

class Cell : public testing::TestWithParam<CellFamily> {};

TEST_P(Cell, RaisedKeyStandsUpLitFromTheTopLeft) {
  const CellFamily& f = GetParam();
  const QImage& cell = picture(f.raised);
  ASSERT_EQ(cell.size(), QSize(32, 32));
  EXPECT_TRUE(alphaIs(cell, [](int, int) { return false; }));
  // Silver is also the blue key's highlight, so the set holds four colours for blue and five for
  // red.
  EXPECT_EQ(coloursIn(cell), (std::set<QRgb>{f.line, f.top, f.dark, f.highlight, kSilver}));
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {31, 0}, {30, 0}, {31, 1}, {0, 31}, {1, 31}, {31, 31}, {30, 31}}) {
    EXPECT_EQ(cell.pixel(x, y), kSilver) << x << "," << y;
  }
  expectSpots(cell, {
      {2, 0, f.line},   {15, 31, f.line}, {31, 2, f.line},  {1, 1, f.line},    {30, 30, f.line},
      {2, 2, f.line},   {6, 6, f.line},   {29, 2, f.line},  {25, 6, f.line},   {25, 25, f.line},
      {7, 7, f.line},   {24, 24, f.line}, {15, 7, f.line},  {15, 15, f.top},   {23, 23, f.top},
      {15, 3, f.top},   {3, 15, f.top},   {4, 3, f.top},    {27, 16, f.dark},  {27, 15, f.top},
      {17, 28, f.dark}, {30, 29, f.dark},  {9, 9, f.highlight}, {13, 9, f.highlight}, {9, 13, f.highlight},
      {11, 11, f.highlight}, {10, 9, f.top}, {11, 13, f.top},
  });
  // Light from the top-left: no shadow on the top and left bevels.
  EXPECT_EQ(count(cell, f.dark, 1, 1, 30, 6), count(cell, f.dark, 25, 1, 30, 6));
  // The left strip, columns 1 to 6, must have no more shadow than its lower end from row 25 down,
  // where it meets the bottom bevel.
  EXPECT_EQ(count(cell, f.dark, 1, 1, 6, 30), count(cell, f.dark, 1, 25, 6, 30));
}

TEST_P(Cell, PressedKeyIsTheRaisedTopMovedTwoPixelsWithFlatBevels) {
  const CellFamily& f = GetParam();
  const QImage& raised = picture(f.raised);
  const QImage& pressed = picture(f.pressed);
  ASSERT_EQ(pressed.size(), QSize(32, 32));
  EXPECT_TRUE(alphaIs(pressed, [](int, int) { return false; }));
  for (int y = 7; y <= 24; ++y) {
    for (int x = 7; x <= 24; ++x) ASSERT_EQ(pressed.pixel(x + 2, y + 2), raised.pixel(x, y)) << x << "," << y;
  }
  for (int i = 0; i < 32; ++i) {
    for (auto [x, y] : {std::pair{i, 0}, {i, 31}, {0, i}, {31, i}}) ASSERT_EQ(pressed.pixel(x, y), raised.pixel(x, y));
  }
  EXPECT_EQ(coloursIn(pressed).count(f.dark), 0u);
  // Straight corner lines from the border's inside corners to the moved key
  // top: 7 pixels each, but 3 at the lower right where the key came closer;
  // nothing else of the line colour on the bevels.
  for (auto [x, y] : {std::pair{2, 2}, {8, 8}, {29, 2}, {27, 8}, {2, 29}, {8, 27}, {29, 29}, {27, 27}}) {
    EXPECT_EQ(pressed.pixel(x, y), f.line) << x << "," << y;
  }
  EXPECT_EQ(pressed.pixel(28, 5), f.line);  // the upper-right line is steep
  EXPECT_EQ(pressed.pixel(5, 28), f.line);  // the lower-left one flat
  // The key top moved from 7..24 to 9..26; taking its line pixels from those in 2..29 leaves the
  // bevels' own, 24 in all.
  const int onBevels = count(pressed, f.line, 2, 2, 29, 29) - count(pressed, f.line, 9, 9, 26, 26);
  EXPECT_EQ(onBevels, 3 * 7 + 3);
}

INSTANTIATE_TEST_SUITE_P(BothColours, Cell, testing::Values(kBlueCell, kRedCell),
                         [](const auto& info) { return colourOf(info.param); });

TEST(Cell, BlueKeyTopIsCyanNotBlue) {
  for (Picture which : {Picture::CellBlueRaised, Picture::CellBluePressed}) {
    EXPECT_EQ(picture(which).pixel(16, 16), kCyan);
    EXPECT_EQ(coloursIn(picture(which)).count(kBlue), 0u);
  }
}

TEST(Cell, RedKeysAreTheBlueOnesRecoloured) {
  // at() throws for a colour missing here, so outside its corners the blue key may hold these four
  // alone.
  const std::map<QRgb, QRgb> recolour{{kNavy, kPurple}, {kCyan, kRed}, {kTeal, kMaroon}, {kSilver, kMagenta}};
  for (auto [blue, red] : {std::pair{Picture::CellBlueRaised, Picture::CellRedRaised},
                           {Picture::CellBluePressed, Picture::CellRedPressed}}) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Silver has two parts on the blue key: at the corners it is background and stays, while
        // on the key top, as at (9, 9), it is highlight and turns magenta.
        const QRgb expected = isCornerPixel(x, y) ? kSilver : recolour.at(picture(blue).pixel(x, y));
        ASSERT_EQ(picture(red).pixel(x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
