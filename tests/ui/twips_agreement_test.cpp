// The same twips give the same pixels everywhere: in the main window's
// surface, in the dialogs and in a window place read back from the store.
// ctest runs this at 96, 110, 120, 144 and 192 dpi (TAVI_TEST_DPI, which the
// tests' main turns into the screen's logical dpi; at 110 many edges fall
// between two pixels); run alone it checks the usual 96.
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "dialogs/about_form.h"
#include "dialogs/dialog_support.h"
#include "main_form_fixture.h"
#include "store/settings.h"

namespace ui::testing {
namespace {

// The dpi this run was started for: the one TAVI_TEST_DPI asks, or the usual 96.
int askedDpi() {
  bool ok = false;
  const int dpi = qEnvironmentVariableIntValue("TAVI_TEST_DPI", &ok);
  return ok ? dpi : 96;
}

// Lengths and places in twips where the rules could part: every value up to
// two inches (each rounding half among them), then the window's own sizes
// and far places on both sides of zero.
std::vector<int> twipsSample() {
  std::vector<int> sample;
  for (int t = 0; t <= 2880; ++t) sample.push_back(t);
  for (int t : {2910, 3540, 4455, 4995, 14400, 99999, 450000}) sample.push_back(t);
  return sample;
}

class TwipsAgreement : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    start();
  }
};

TEST_F(TwipsAgreement, TheScreenHasTheAskedDpi) {
  EXPECT_EQ(surface().logicalDpiX(), askedDpi());
  EXPECT_EQ(surface().logicalDpiY(), askedDpi());
  EXPECT_EQ(surface().pixels(1440), askedDpi()) << "an inch is the dpi in pixels";
  EXPECT_EQ(surface().size(), QSize(surface().pixels(2910), surface().pixels(3540)));
}

// Each edge of a control lands on the pixel its edge in twips falls on, the
// far ones too: a control's size in pixels is what lies between its edges,
// not its size in twips rounded on its own.
TEST_F(TwipsAgreement, EveryEdgeOfAControlIsThePixelOfItsEdgeInTwips) {
  const Surface& s = surface();
  for (int id = 0; id < s.controlCount(); ++id) {
    const QRect twips = s.control(id).twips, pixels = s.pixelRect(id);
    const std::string name = s.control(id).name.toStdString() + std::to_string(s.control(id).index);
    EXPECT_EQ(pixels.left(), s.pixels(twips.x())) << name;
    EXPECT_EQ(pixels.top(), s.pixels(twips.y())) << name;
    EXPECT_EQ(pixels.right() + 1, s.pixels(twips.x() + twips.width())) << name;
    EXPECT_EQ(pixels.bottom() + 1, s.pixels(twips.y() + twips.height())) << name;
  }
}

// The cells overlap their neighbours by a strip of twips, and so by the same
// pixels all over the board, at every dpi: where edges fall between pixels,
// sizes rounded on their own would overlap some cells a pixel more.
TEST_F(TwipsAgreement, NeighbouringCellsOverlapAlikeAllOverTheBoard) {
  const Surface& s = surface();
  const auto cell = [&](int row, int column) { return s.pixelRect(s.find("IMG_B_ON", row * game::kColumns + column)); };
  constexpr int kRows = game::kCells / game::kColumns;
  std::set<int> across, down;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < game::kColumns; ++column) {
      if (column + 1 < game::kColumns) across.insert(cell(row, column).right() + 1 - cell(row, column + 1).left());
      if (row + 1 < kRows) down.insert(cell(row, column).bottom() + 1 - cell(row + 1, column).top());
    }
  }
  EXPECT_EQ(across.size(), 1u) << "the pixels a cell overlaps its right neighbour differ from column to column";
  EXPECT_EQ(down.size(), 1u) << "the pixels a cell overlaps the one below differ from row to row";
}

TEST_F(TwipsAgreement, TheSurfaceAndTheDialogsGiveTheSamePixels) {
  dialogs::ABOUT_FORM about(*settings, form.get());
  for (int t : twipsSample()) {
    const QRect inDialog = dialogs::twipsRect(about, t, t, t, t);
    const int onSurface = surface().pixels(t);
    ASSERT_EQ(inDialog, QRect(onSurface, onSurface, onSurface, onSurface)) << t << " twips";
  }
}

TEST_F(TwipsAgreement, APlaceReadFromTheStoreLandsOnTheSurfacesPixels) {
  // Places the player can reach on the test screen, so the store applies them
  // as they stand (one out of reach opens at the default place instead).
  std::vector<int> places;
  for (int t = 0; t <= 120; ++t) places.insert(places.end(), {t, -t});
  for (int t = 121; t <= 2880; t += 37) places.push_back(t);
  for (int t : places) {
    store("Hiscore_Left", QString::number(t));
    store("Hiscore_Top", QString::number(std::abs(t)));
    QWidget window;
    store::Settings(state).Position_Read(window, "Hiscore_Left", "Hiscore_Top");
    ASSERT_EQ(window.pos(), QPoint(surface().pixels(t), surface().pixels(std::abs(t)))) << t << " twips";
  }
}

}  // namespace
}  // namespace ui::testing
