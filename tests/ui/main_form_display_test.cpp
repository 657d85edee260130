// What the main window shows: its state after load, the digit displays, the
// numbers on the cells, and the drawing order on the painted image.
#include <QFontInfo>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>

#include <set>
#include <vector>

#include "main_form_fixture.h"
#include "art/fonts.h"
#include "art/pictures.h"

namespace ui::testing {

using art::digitPicture;
using art::picture;
using art::Picture;
using art::programFont;
namespace {

// Checks what the main window shows by calling the form's display methods directly and reading the
// result back. Most checks read the controls' flags, captions and pictures, while DrawingOrderTest
// compares painted pixels, because flags cannot tell which of two overlapping controls is on top.
// start() has to come before any use of the form or its surface; the font test needs neither.
TEST_F(MainFormTest, WindowIsAFixedSizeBoardUnderItsMenuBar) {
  start();
  EXPECT_EQ(form->windowTitle(), "TAVI for Win32");
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(surface().size(), QSize(surface().pixels(2910), surface().pixels(3540)));
  // QRect::bottom() is the last row inside the rectangle, hence the 1: a bar 22 pixels high from
  // row 0 has bottom 21, and the surface starts at row 22.
  EXPECT_EQ(surface().geometry().top(), form->menuBar()->geometry().bottom() + 1);
}

TEST_F(MainFormTest, WindowFontIsAJapaneseMinchoFace) {
  for (double size : {9.75, 12.0}) {
    const QFont font = programFont(size);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), size);
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family.contains("Mincho") || family.contains("明朝")) << family.toStdString();
    // Asked for by an installed family's name, not found through fallbacks.
    EXPECT_TRUE(QFontInfo(font).exactMatch()) << font.family().toStdString();
    // Looks up each character in the font itself, since text drawn through a fallback font would
    // look right and hide a missing glyph.
    for (QChar c : QStringLiteral("練習初級中級上級最低数回答数解答がありませんでした名前無し"))
      EXPECT_TRUE(QFontMetrics(font).inFont(c)) << QString(c).toStdString();
  }
}

TEST_F(MainFormTest, AtRestAfterLoad) {
  start();
  for (int i = 0; i < game::kCells; ++i) {
    EXPECT_EQ(shownCellImage(i), "IMG_B_ON") << i;
    // The shown image is tested along with the three hidden ones, so no cell is enabled before a
    // game starts.
    for (const char* name : {"IMG_B_ON", "IMG_B_OFF", "IMG_R_ON", "IMG_R_OFF"})
      EXPECT_FALSE(control(name, i).enabled) << name << i;
    // Shown but empty until the first Answer_Clear.
    EXPECT_TRUE(visible("Answer_Label", i));
    EXPECT_TRUE(control("Answer_Label", i).caption.isEmpty());
  }
  for (const char* digits : {"IMGP10", "IMGP1", "IMGTIM100", "IMGTIM10", "IMGTIM1"}) {
    for (int k = 0; k < 10; ++k) {
      // With just digit 0 visible at each position, the displays read 00 and 000.
      EXPECT_EQ(visible(digits, k), k == 0) << digits << k;
      EXPECT_FALSE(control(digits, k).enabled);
    }
  }
  EXPECT_TRUE(visible("IMGFACE", 0));
  for (int f = 1; f <= 3; ++f) EXPECT_FALSE(visible("IMGFACE", f));
  for (int f = 0; f < 2; ++f) EXPECT_FALSE(visible("IMGFACEK", f));
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(visible("IMG_LEFT", k));
    EXPECT_FALSE(visible("IMG_RIGHT", k));
  }
  EXPECT_EQ(control("lblCounter").caption, "Counter");
  EXPECT_EQ(control("lblTimer").caption, "Timer");
  EXPECT_FALSE(form->Clock_Running());
  EXPECT_EQ(form->clock().interval(), 1000);
  EXPECT_EQ(form->playMode(), 0);
}

TEST_F(MainFormTest, EveryControlOfARoleSharesItsOnePicture) {
  start();
  const std::pair<const char*, Picture> cells[] = {{"IMG_B_ON", Picture::CellBlueRaised},
                                                   {"IMG_B_OFF", Picture::CellBluePressed},
                                                   {"IMG_R_ON", Picture::CellRedRaised},
                                                   {"IMG_R_OFF", Picture::CellRedPressed}};
  for (const auto& [name, role] : cells) {
    // Compares addresses, not contents, so a control holding its own equal copy of the picture
    // would fail.
    for (int i = 0; i < game::kCells; ++i) EXPECT_EQ(control(name, i).picture, &picture(role)) << name << i;
  }
  for (const char* digits : {"IMGP10", "IMGP1", "IMGTIM100", "IMGTIM10", "IMGTIM1"}) {
    for (int k = 0; k < 10; ++k) EXPECT_EQ(control(digits, k).picture, &picture(digitPicture(k)));
  }
}

TEST_F(MainFormTest, CellShowLeavesExactlyTheRequestedImage) {
  start();
  using game::CellLook;
  // The cases run in turn on the same cell, each starting from the look the one before left. The
  // last goes from blue raised to red raised, a change of colour alone.
  const struct {
    game::CellColour colour;
    CellLook look;
    const char* image;
  } cases[] = {{game::Red, CellLook::Pressed, "IMG_R_OFF"}, {game::Red, CellLook::Raised, "IMG_R_ON"},
               {game::Blue, CellLook::Pressed, "IMG_B_OFF"}, {game::Blue, CellLook::Raised, "IMG_B_ON"},
               {game::Red, CellLook::Raised, "IMG_R_ON"}};
  for (const auto& c : cases) {
    form->Cell_Show(7, c.colour, c.look);
    EXPECT_EQ(shownCellImage(7), c.image);
  }
  // The neighbouring cell must keep its look from loading.
  EXPECT_EQ(shownCellImage(8), "IMG_B_ON");
}

// The digits each position shows, most significant first.
std::vector<int> shownDigits(const Surface& s, std::initializer_list<const char*> positions) {
  std::vector<int> digits;
  for (const char* name : positions) {
    // -1 means that no digit is shown and -2 that several are. Neither equals a real digit, so
    // both faults fail the comparison with the expected digits.
    int shown = -1;
    for (int k = 0; k < 10; ++k) {
      if (s.control(name, k).visible) shown = shown == -1 ? k : -2;
    }
    digits.push_back(shown);
  }
  return digits;
}

// One change of a display. clock picks Time_Show with its three positions, otherwise Count_Show
// with its two; from is set up first, and the step to to is what gets measured.
struct DigitCase {
  bool clock;
  int from, to;
  std::vector<int> shown;
  int imagesSwapped;  // images shown or hidden by the second request
};

TEST_F(MainFormTest, DigitsTouchOnlyThePositionsThatChange) {
  start();
  // A changed digit costs two changes, the old image hidden and the new one shown. So 19 to 20
  // changes both digits and gives 4, 20 to 21 gives 2, 99 to 100 on the clock gives 6, and
  // repeating a number gives 0.
  const DigitCase cases[] = {
      {false, 0, 7, {0, 7}, 2},      {false, 7, 99, {9, 9}, 4},    {false, 19, 20, {2, 0}, 4},
      {false, 20, 21, {2, 1}, 2},    {false, 21, 21, {2, 1}, 0},   {false, 99, 0, {0, 0}, 4},
      {true, 0, 5, {0, 0, 5}, 2},    {true, 99, 100, {1, 0, 0}, 6}, {true, 998, 999, {9, 9, 9}, 2},
      {true, 999, 999, {9, 9, 9}, 0}, {true, 999, 0, {0, 0, 0}, 6},
  };
  for (const DigitCase& c : cases) {
    c.clock ? form->Time_Show(c.from) : form->Count_Show(c.from);
    // Created after the first request, so that the changes made in reaching from are not counted.
    QSignalSpy changes(&surface(), &Surface::controlChanged);
    c.clock ? form->Time_Show(c.to) : form->Count_Show(c.to);
    EXPECT_EQ(changes.count(), c.imagesSwapped) << c.from << " -> " << c.to;
    const auto shown = c.clock ? shownDigits(surface(), {"IMGTIM100", "IMGTIM10", "IMGTIM1"})
                               : shownDigits(surface(), {"IMGP10", "IMGP1"});
    EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
  }
}

struct NumberCase {
  std::set<int> pressed;
  std::map<int, QString> expected;
};

TEST_F(MainFormTest, AnswerNumberNumbersThePressedCellsInOrder) {
  start();
  std::set<int> thirteen;
  std::map<int, QString> upTo13;
  for (int j = 0; j < 13; ++j) {
    // The integer division shifts the later cells by one: j from 0 to 6 gives 0, 2, up to 12, and
    // j from 7 to 12 gives 13, 15, up to 23. No cell comes up twice.
    thirteen.insert(2 * j - j / 7);  // any 13 cells
  }
  int n = 0;
  // A std::set is walked in ascending order, so the numbers follow the cell index: cell 0 gets 1,
  // cell 2 gets 2, and cell 23 gets 13.
  for (int j : thirteen) upTo13[j] = QString::number(++n);
  const NumberCase cases[] = {
      {{3, 7, 24}, {{3, "1"}, {7, "2"}, {24, "3"}}},
      {{}, {}},
      {thirteen, upTo13},
      {{0}, {{0, "1"}}},
  };
  // Nothing is cleared between cases, so the empty pattern after the first case also proves that
  // old numbers go away.
  for (const NumberCase& c : cases) {
    solver::Press_Pattern pattern;
    // In a pattern 0 marks a pressed cell and -1 one left alone, so testing an entry for non-zero
    // would read it backwards.
    for (int j = 0; j < game::kCells; ++j) pattern[j] = c.pressed.count(j) ? 0 : -1;
    form->Answer_Number(pattern);
    for (int j = 0; j < game::kCells; ++j) {
      const auto number = c.expected.find(j);
      const bool numbered = number != c.expected.end();
      EXPECT_EQ(visible("Answer_Label", j), numbered) << j;
      EXPECT_EQ(control("Answer_Label", j).caption, numbered ? number->second : QString()) << j;
    }
  }
  form->Answer_Clear();
  for (int j = 0; j < game::kCells; ++j) {
    EXPECT_FALSE(visible("Answer_Label", j));
    EXPECT_TRUE(control("Answer_Label", j).caption.isEmpty());
  }
}

// The picture as the window should show it at that place: stretched without
// smoothing over the window's own colour.
QImage expectedPicture(const QImage& picture, QSize size, QColor background) {
  QImage image(size, QImage::Format_ARGB32);
  // Transparent parts of the picture let this colour through, as they do in the window.
  image.fill(background);
  QPainter painter(&image);
  painter.drawImage(QPoint(0, 0), picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return image;
}

// Compares what is painted at a control's place with the picture that should be on top there.
// shown() cuts the place out of a grab of the whole surface, so whatever covers the control is in
// the result; expected() builds the picture alone at the same size.
class DrawingOrderTest : public MainFormTest {
 protected:
  QImage shown(const char* name, int index = 0) {
    // QImage counts images of different formats as unequal, so the grab is brought to the format
    // that expectedPicture() uses.
    const QImage whole = surface().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return whole.copy(surface().pixelRect(surface().find(name, index)));
  }
  QImage expected(const char* name, int index, Picture role) {
    return expectedPicture(picture(role), surface().pixelRect(surface().find(name, index)).size(),
                           surface().palette().window().color());
  }
};

TEST_F(DrawingOrderTest, NumberShowsOverItsCell) {
  start();
  // Hides the labels, so that the first grab holds the bare cell and any difference in the second
  // comes from the number.
  form->Answer_Clear();
  const QImage bare = shown("Answer_Label", 12);
  form->Answer_Label(12, "13");
  const QImage numbered = shown("Answer_Label", 12);
  // Where the label lay under the cell, nothing would change.
  int textPixels = 0;
  for (int y = 0; y < numbered.height(); ++y) {
    for (int x = 0; x < numbered.width(); ++x) textPixels += numbered.pixel(x, y) != bare.pixel(x, y);
  }
  // Asks for more than a few changed pixels, enough for a drawn number, without fixing the exact
  // shape of the glyphs.
  EXPECT_GT(textPixels, 15);
}

TEST_F(DrawingOrderTest, AnalysisFaceAndArrowsCoverTheGameFaceAndDigits) {
  start();
  form->Count_Show(57);
  form->Time_Show(468);
  // Moves the face and the digits away from their state after load, so that the return to game
  // mode has to bring back these and not the defaults.
  form->Face_Show(0, false);
  form->Face_Show(2, true);
  form->KaisekiMode_Start();
  EXPECT_EQ(shown("IMGFACEK", 0), expected("IMGFACEK", 0, Picture::FaceAnalysis));
  EXPECT_EQ(shown("IMG_LEFT", 2), expected("IMG_LEFT", 2, Picture::ArrowLeftDisabled));
  EXPECT_EQ(shown("IMG_RIGHT", 2), expected("IMG_RIGHT", 2, Picture::ArrowRightDisabled));
  EXPECT_TRUE(visible("IMGFACE", 2));  // still shown, beneath

  form->GameMode_Start();
  EXPECT_EQ(shown("IMGFACE", 2), expected("IMGFACE", 2, Picture::FaceOver));
  // Last digit of the 57 set above, as the 8 below is the last digit of 468.
  EXPECT_EQ(shown("IMGP1", 7), expected("IMGP1", 7, Picture::Digit7));
  EXPECT_EQ(shown("IMGTIM1", 8), expected("IMGTIM1", 8, Picture::Digit8));
}

TEST_F(DrawingOrderTest, PressedFaceShowsOverTheOthers) {
  start();
  // Face 1 is shown first and not hidden by the test, so the comparison fails if it is painted
  // over face 3.
  form->Face_Show(1, true);
  form->Face_Show(3, true);
  EXPECT_EQ(shown("IMGFACE", 3), expected("IMGFACE", 3, Picture::FacePressed));
}

TEST_F(DrawingOrderTest, PicturesStayWholePixelsAtDevicePixelRatioTwo) {
  start();
  form->Cell_Show(6, game::Red, game::CellLook::Pressed);
  const QSize logical = surface().size();
  QImage scene(logical * 2, QImage::Format_ARGB32);
  // Makes the painter work in logical coordinates and scale by two, so the surface fills the whole
  // of the doubled image.
  scene.setDevicePixelRatio(2);
  // A new QImage holds uninitialised pixels; a fixed colour keeps the result the same from run to
  // run.
  scene.fill(Qt::black);
  surface().render(&scene);

  for (const auto& [name, index, role] : {std::tuple{"IMG_B_ON", 0, Picture::CellBlueRaised},
                                          std::tuple{"IMG_R_OFF", 6, Picture::CellRedPressed},
                                          std::tuple{"IMGFACE", 0, Picture::FaceNeutral}}) {
    const QRect place = surface().pixelRect(surface().find(name, index));
    // Built at logical size, so one of its pixels stands for a block of two by two in the scene.
    const QImage want = expected(name, index, role);
    // The outer pixel may lie under a neighbour's overlapping strip.
    int wrong = 0;
    // Leaves out two device pixels on each side, which is one logical pixel.
    for (int y = 2; y < place.height() * 2 - 2; ++y) {
      for (int x = 2; x < place.width() * 2 - 2; ++x) {
        const QColor got = scene.pixelColor(place.x() * 2 + x, place.y() * 2 + y);
        // Device pixels 4 and 5 both compare with logical pixel 2. Smooth scaling would blend
        // neighbours and make the two differ.
        wrong += got != want.pixelColor(x / 2, y / 2);
      }
    }
    // Checking the count once gives a single failure per picture instead of one for each wrong
    // pixel.
    EXPECT_EQ(wrong, 0) << name << index;
  }
}

}  // namespace
}  // namespace ui::testing
