// Window places: outer left and top edges in twips, a third of the screen by default.
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

#include "store/settings.h"
#include "temp_store.h"

namespace store {
namespace {

using Positions = testing::TempStore;

QPoint thirdOfScreen() {
  const QSize size = QGuiApplication::primaryScreen()->geometry().size();
  return {static_cast<int>(std::lround(size.width() / 3.0)), static_cast<int>(std::lround(size.height() / 3.0))};
}

QPoint readPlace(Settings settings, const char* left = "Main_Left", const char* top = "Main_Top") {
  QWidget window;
  settings.Position_Read(window, left, top);
  return window.pos();
}

TEST_F(Positions, TheTestScreenHasFifteenTwipsAPixel) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

TEST_F(Positions, FirstRunPlacesEveryWindowAtAThirdOfTheScreen) {
  Settings settings(state);
  EXPECT_EQ(readPlace(settings, "Main_Left", "Main_Top"), thirdOfScreen());
  EXPECT_EQ(readPlace(settings, "Hiscore_Left", "Hiscore_Top"), thirdOfScreen());
  EXPECT_EQ(readPlace(settings, "About_Left", "About_Top"), thirdOfScreen());
}

TEST_F(Positions, SaveWritesTheTwoEdgesInTwipsAndNothingElse) {
  writeFileText("[TAVI%20Win32]\nLevel=2\n");
  Settings settings(state);
  QWidget window;
  window.move(100, -20);
  settings.Position_Save(window, "About_Left", "About_Top");
  QStringList lines = fileText().split(u'\n', Qt::SkipEmptyParts);
  lines.sort();
  EXPECT_EQ(lines, QStringList({"About_Left=1500", "About_Top=-300", "Level=2", "[TAVI%20Win32]"}));
}

// The program never pulls a window back onto the screen: wherever it was
// left, even wholly off the screen, it comes back.
TEST_F(Positions, PlacesOffTheScreenComeBackUnchanged) {
  Settings settings(state);
  for (const QPoint place : {QPoint(0, 0), QPoint(-900, -700), QPoint(20000, 15000), QPoint(-32768, 32767)}) {
    QWidget window;
    window.move(place);
    settings.Position_Save(window, "Hiscore_Left", "Hiscore_Top");
    EXPECT_EQ(readPlace(Settings(state), "Hiscore_Left", "Hiscore_Top"), place);
  }
  writeFileText("[TAVI%20Win32]\nMain_Left=-45000\nMain_Top=450000\n");
  EXPECT_EQ(readPlace(settings), QPoint(-3000, 30000));
}

TEST_F(Positions, FractionsOfAPixelRoundToTheNearest) {
  writeFileText("[TAVI%20Win32]\nMain_Left=1508\nMain_Top=2.5e2\n");
  EXPECT_EQ(readPlace(Settings(state)), QPoint(101, 17));
}

// A damaged edge reads as its default; the other edge is used as stored.
class HandEditedEdge : public testing::TempStore, public ::testing::WithParamInterface<const char*> {};

TEST_P(HandEditedEdge, FallsBackToAThirdOfTheScreenAlone) {
  writeFileText(QStringLiteral("[TAVI%20Win32]\nMain_Left=%1\nMain_Top=1500\n").arg(QString::fromUtf8(GetParam())));
  Settings settings(state);
  EXPECT_EQ(readPlace(settings), QPoint(thirdOfScreen().x(), 100));
}

INSTANTIATE_TEST_SUITE_P(Entries, HandEditedEdge,
                         ::testing::Values("", "left", "nan", "inf", "-inf", "1e30", "-1e30", "491536",
                                           "\" 1500\"", "1500px", "1,500", "0x5dc", "+1500"),
                         [](const auto& info) { return testing::caseName(info.param, info.index); });

}  // namespace
}  // namespace store
