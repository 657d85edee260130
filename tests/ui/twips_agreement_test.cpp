// The same twips give the same pixels everywhere: in the main window's
// surface, in the dialogs and in a window place read back from the store.
// ctest runs this at 96, 120, 144 and 192 dpi (TAVI_TEST_DPI, which the
// tests' main turns into the screen's logical dpi); run alone it checks the
// usual 96.
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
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
