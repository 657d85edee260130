// The reach rule on given screens, and a window system that keeps the
// places of windows to itself.
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include "store/reachable_place.h"
#include "store/settings.h"
#include "temp_store.h"

namespace store {
namespace {

// One window place against a set of screen areas. The place is the window's outer top left corner
// in pixels, and the areas are what each monitor leaves free for windows. The width is no part of
// the case, as the test passes 200 for all of them.
struct ReachCase {
  const char* name;
  QPoint place;
  QList<QRect> areas;
  bool reachable;
};

// gtest finds this by argument-dependent lookup and so must have it in the type's own namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

// A 1280 × 1024 monitor with a 30 px panel at the top, and a 1920 × 1080
// one to its right whose top is 100 px lower.
const QRect kLeftArea(0, 30, 1280, 994);
// QRect takes left, top, width and height, so this area covers columns 1280 to 3199 and rows 100
// to 1179.
const QRect kRightArea(1280, 100, 1920, 1080);

class TopEdge : public ::testing::TestWithParam<ReachCase> {};

// The cases fit a strip 20 px high along the window's top. At y = 20 it covers rows 20 to 39, and
// 10 of them lie below the panel, which ends at row 29. At y = 19 only 9 do.
TEST_P(TopEdge, IsReachableWithTwentyByTenPixelsOfItsTopStripOnOneScreen) {
  const ReachCase& c = GetParam();
  EXPECT_EQ(topEdgeReachable(c.place, 200, c.areas), c.reachable);
}

// Most cases come in pairs on both sides of a limit. A left edge at 1260 leaves columns 1260 to
// 1279, just the 20 needed, and 1261 leaves 19. Place (2000, 50) lies inside the rectangle around
// both monitors but on neither of them, so areas must be tested one by one.
INSTANTIATE_TEST_SUITE_P(
    Screens, TopEdge,
    ::testing::Values(ReachCase{"Inside", {100, 100}, {kLeftArea}, true},
                      ReachCase{"UnderThePanel", {100, 10}, {kLeftArea}, false},
                      ReachCase{"NineRowsBelowThePanel", {100, 19}, {kLeftArea}, false},
                      ReachCase{"TenRowsBelowThePanel", {100, 20}, {kLeftArea}, true},
                      ReachCase{"JustBelowThePanel", {100, 30}, {kLeftArea}, true},
                      ReachCase{"OnePixelAboveTheScreen", {2000, 99}, {kLeftArea, kRightArea}, true},
                      ReachCase{"TenPixelsAbove", {2000, 90}, {kLeftArea, kRightArea}, true},
                      ReachCase{"ElevenPixelsAbove", {2000, 89}, {kLeftArea, kRightArea}, false},
                      ReachCase{"TwentyFourPixelsLeftOfTheRightEdge", {1256, 500}, {kLeftArea}, true},
                      ReachCase{"TwentyPixels", {1260, 500}, {kLeftArea}, true},
                      ReachCase{"NineteenPixels", {1261, 500}, {kLeftArea}, false},
                      ReachCase{"TwentyPixelsOfItsRightEnd", {-180, 500}, {kLeftArea}, true},
                      ReachCase{"NineteenPixelsOfItsRightEnd", {-181, 500}, {kLeftArea}, false},
                      ReachCase{"TenRowsAboveTheBottom", {100, 1014}, {kLeftArea}, true},
                      ReachCase{"NineRows", {100, 1015}, {kLeftArea}, false},
                      ReachCase{"OnTheSecondMonitor", {2000, 500}, {kLeftArea, kRightArea}, true},
                      ReachCase{"WhereTheSecondMonitorWas", {2000, 500}, {kLeftArea}, false},
                      ReachCase{"AboveTheSecondMonitorsTop", {2000, 50}, {kLeftArea, kRightArea}, false},
                      ReachCase{"FarOut", {4000, 2000}, {kLeftArea, kRightArea}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// At 1270 all 10 columns fit, up to 1279. At 1271 one is cut off, and the 9 left are too few.
TEST(TopEdge, AWindowNarrowerThanAGripNeedsAllOfItsWidthOnAScreen) {
  EXPECT_TRUE(topEdgeReachable({1270, 500}, 10, {kLeftArea}));
  EXPECT_FALSE(topEdgeReachable({1271, 500}, 10, {kLeftArea}));
}

// On a platform without window places nothing is moved and nothing of the
// three places is written, while the records and the level still are.
class WithoutWindowPlaces : public testing::TempStore {
 protected:
  // The override would otherwise last into later tests. gtest destroys the fixture after a failed
  // test too, so the destructor takes it back in either case.
  WithoutWindowPlaces() { pretendPlatformHasWindowPlaces(false); }
  ~WithoutWindowPlaces() override { pretendPlatformHasWindowPlaces(std::nullopt); }
};

TEST_F(WithoutWindowPlaces, StoredPlacesSurviveARunUnchanged) {
  // The fraction in 1500.5 would be lost if an entry were parsed and written back, so the exact
  // comparison below also catches a harmless-looking rewrite.
  const QString stored = QStringLiteral(
      "[TAVI%20Win32]\nAbout_Left=1500\nAbout_Top=1500.5\nHiscore_Left=-45\nHiscore_Top=60000\n"
      "Main_Left=4500\nMain_Top=3000\n");
  writeFileText(stored);
  Settings settings(state);
  const struct { const char* left; const char* top; } keys[] = {
      {"Main_Left", "Main_Top"}, {"Hiscore_Left", "Hiscore_Top"}, {"About_Left", "About_Top"}};
  for (const auto& [left, top] : keys) {
    QWidget window;
    // At 15 twips a pixel this place would be saved as -45 and -450, which differs from each
    // stored pair.
    window.move(-3, -30);  // what such a platform might report
    settings.Position_Read(window, left, top);
    EXPECT_EQ(window.pos(), QPoint(-3, -30)) << left;
    settings.Position_Save(window, left, top);
  }
  // Compared before Setting_Save, which adds the records and the level to the file.
  EXPECT_EQ(fileText(), stored);

  // The missing places must not switch off the other half of the store.
  state.Level = 3;
  settings.Setting_Save();
  EXPECT_TRUE(fileText().contains(QStringLiteral("Level=3"))) << fileText().toStdString();
  EXPECT_TRUE(fileText().contains(QStringLiteral("Main_Left=4500\nMain_Top=3000\n"))) << fileText().toStdString();
}

TEST_F(WithoutWindowPlaces, AFirstRunWritesNoPlace) {
  Settings settings(state);
  QWidget window;
  settings.Position_Save(window, "Main_Left", "Main_Top");
  // Position_Save has to give up before it touches the disk, since even an empty file would fail
  // here.
  EXPECT_FALSE(QFile::exists(storeFile()));
}

}  // namespace
}  // namespace store
