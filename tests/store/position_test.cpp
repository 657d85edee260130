// Window places: outer left and top edges in twips, a third of the screen by default.
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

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
  window.setFixedSize(200, 150);
  settings.Position_Read(window, left, top);
  return window.pos();
}

TEST_F(Positions, TheTestScreenHasFifteenTwipsAPixel) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

TEST_F(Positions, FirstRunPlacesEveryWindowAtAThirdOfTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  ASSERT_NE(screen.width(), screen.height()) << "a square screen cannot tell a third of its width from one of its height";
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

// Wherever a window was left, even wholly off the screen, its place is
// stored as it was.
TEST_F(Positions, PlacesOffTheScreenAreStoredAsTheyAre) {
  Settings settings(state);
  QWidget window;
  for (const QPoint place : {QPoint(-900, -700), QPoint(20000, 15000), QPoint(-32768, 32767)}) {
    window.move(place);
    settings.Position_Save(window, "Hiscore_Left", "Hiscore_Top");
    EXPECT_TRUE(fileText().contains(QStringLiteral("Hiscore_Left=%1\nHiscore_Top=%2\n")
                                        .arg(place.x() * 15)
                                        .arg(place.y() * 15)))
        << fileText().toStdString();
  }
}

// A window partly off the screen comes back exactly where it was, as long
// as a piece of its top edge can still be taken with the pointer.
TEST_F(Positions, ReachablePlacesPartlyOffTheScreenComeBackUnchanged) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  Settings settings(state);
  for (const QPoint place : {QPoint(0, 0), QPoint(-150, 40), QPoint(screen.right() - 50, screen.bottom() - 25),
                             QPoint(screen.right() - 39, 0), QPoint(40, -1), QPoint(screen.right() - 23, 40),
                             QPoint(-180, 40), QPoint(40, screen.bottom() - 9)}) {
    QWidget window;
    window.setFixedSize(200, 150);
    window.move(place);
    settings.Position_Save(window, "Main_Left", "Main_Top");
    EXPECT_EQ(readPlace(Settings(state)), place);
  }
}

// A place stored while a larger or second monitor was attached would leave
// the window out of reach: it opens at a third of the screen instead, and
// the file keeps the stored place until the window is next saved.
TEST_F(Positions, UnreachablePlacesOpenAtTheDefaultAndStayStored) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QList<QPoint> places = {QPoint(4000, 2000), QPoint(-900, -700), QPoint(-32768, 32767),
                                QPoint(-185, 40),    // only 15 px of the window on the screen
                                QPoint(40, -11),     // only 9 rows of its top strip on the screen
                                QPoint(screen.right() - 18, 40), QPoint(40, screen.bottom() - 8)};
  for (const QPoint place : places) {
    const QString text = QStringLiteral("[TAVI%20Win32]\nMain_Left=%1\nMain_Top=%2\n").arg(place.x() * 15).arg(place.y() * 15);
    writeFileText(text);
    QWidget window;
    window.setFixedSize(200, 150);
    Settings(state).Position_Read(window, "Main_Left", "Main_Top");
    EXPECT_EQ(window.pos(), thirdOfScreen()) << place.x() << "," << place.y();
    EXPECT_EQ(fileText(), text);
  }
}

// A window not yet shown is judged at the width its layout gives it, not
// at the size Qt reports before the layout has run (640 px): 16 px of it on
// the screen cannot be grabbed.
TEST_F(Positions, AWindowIsJudgedAtTheWidthItsLayoutGivesIt) {
  writeFileText("[TAVI%20Win32]\nMain_Left=-2700\nMain_Top=1500\n");
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* client = new QWidget;
  client->setFixedSize(196, 236);
  layout->addWidget(client);
  Settings(state).Position_Read(window, "Main_Left", "Main_Top");
  EXPECT_EQ(window.width(), 196);
  EXPECT_EQ(window.pos(), thirdOfScreen());
}

// A window nobody moved leaves the stored place as it is, byte for byte:
// one from a larger screen, where the window opens at a third of this one
// and comes back when that screen does, and one in a form of its own. A
// window shown or not, moved or not:
struct StandInCase {
  const char* name;
  const char* stored;  // the two entries before
  bool shown;
  std::optional<QPoint> movedTo;
  const char* storedAfter;  // the two entries after the save; {left} and {top}: a third of the screen
};

void PrintTo(const StandInCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kOutOfReach = "Main_Left=-30000\nMain_Top=-30000\n";
constexpr const char* kOwnForm = "Main_Left=1508\nMain_Top=2.5e2\n";  // 101 and 17 px, saved as 1515 and 255

class StandInPlace : public testing::TempStore, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(StandInPlace, StaysStoredUntilThePlayerMovesTheWindow) {
  const StandInCase& c = GetParam();
  writeFileText(QStringLiteral("[TAVI%20Win32]\nLevel=2\n%1").arg(QString::fromUtf8(c.stored)));
  Settings settings(state);
  QWidget window;
  window.setFixedSize(200, 150);
  settings.Position_Read(window, "Main_Left", "Main_Top");
  if (c.shown) window.show();
  if (c.movedTo) window.move(*c.movedTo);
  settings.Position_Save(window, "Main_Left", "Main_Top");
  const QString after = QString::fromUtf8(c.storedAfter)
                            .replace(QLatin1String("{left}"), QString::number(thirdOfScreen().x() * 15))
                            .replace(QLatin1String("{top}"), QString::number(thirdOfScreen().y() * 15));
  EXPECT_EQ(fileText(), QStringLiteral("[TAVI%20Win32]\nLevel=2\n%1").arg(after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandInPlace,
    ::testing::Values(
        StandInCase{"OutOfReachNeverShown", kOutOfReach, false, std::nullopt, kOutOfReach},
        StandInCase{"OutOfReachShownAndLeft", kOutOfReach, true, std::nullopt, kOutOfReach},
        StandInCase{"OutOfReachMoved", kOutOfReach, true, QPoint(50, 60), "Main_Left=750\nMain_Top=900\n"},
        StandInCase{"OutOfReachMovedBeforeItWasShown", kOutOfReach, false, QPoint(50, 60),
                    "Main_Left=750\nMain_Top=900\n"},
        StandInCase{"InAFormOfItsOwnShownAndLeft", kOwnForm, true, std::nullopt, kOwnForm},
        StandInCase{"InAFormOfItsOwnMoved", kOwnForm, true, QPoint(50, 60), "Main_Left=750\nMain_Top=900\n"},
        // Nothing stored, or a damaged edge: the place the window stands at goes in.
        StandInCase{"NoneStoredShownAndLeft", "", true, std::nullopt, "Main_Left={left}\nMain_Top={top}\n"},
        StandInCase{"DamagedShownAndLeft", "Main_Left=left\nMain_Top=1500\n", true, std::nullopt,
                    "Main_Left={left}\nMain_Top=1500\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reachable stored place is written back as the window stands, as ever.
TEST_F(Positions, AReachablePlaceIsSavedAgainAsTheWindowStands) {
  writeFileText("[TAVI%20Win32]\nMain_Left=1500\nMain_Top=1500\n");
  Settings settings(state);
  QWidget window;
  window.setFixedSize(200, 150);
  settings.Position_Read(window, "Main_Left", "Main_Top");
  window.show();
  settings.Position_Save(window, "Main_Left", "Main_Top");
  EXPECT_EQ(fileText(), "[TAVI%20Win32]\nMain_Left=1500\nMain_Top=1500\n");
  window.move(110, 120);
  settings.Position_Save(window, "Main_Left", "Main_Top");
  EXPECT_EQ(fileText(), "[TAVI%20Win32]\nMain_Left=1650\nMain_Top=1800\n");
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
