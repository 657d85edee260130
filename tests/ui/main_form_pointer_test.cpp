// Pointer input on the main window, with mouse events at the controls' real
// pixel places: presses show the pressed look, releases reach the control
// that took the press wherever they happen.
#include <QApplication>
#include <QMouseEvent>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

// Drives the main window with mouse events aimed at the pixel centres of its controls, then checks
// what it shows and holds. Each test calls start(), directly or through startOneMoveFromClear(),
// before it touches the form or the surface. A press makes a control the held one and the matching
// release goes to that control, so many tests look at the state between the two events as well as
// at the end. Cells lie five to a row, which makes a cross on corner 0 flip only 0, 1 and 5.
class PointerTest : public MainFormTest {
 protected:
  // A started game whose board is all blue but for the cross of cell 12,
  // so that one press on 12 clears it.
  void startOneMoveFromClear() {
    start();
    form->game().Start();
    game::Board& board = form->game().board;
    // The array and the pictures are set together, because writing board[i] alone redraws nothing.
    for (int i = 0; i < game::kCells; ++i) {
      board[i] = game::Blue;
      form->Cell_Show(i, game::Blue, game::CellLook::Raised);
    }
    // Turns 7, 11, 12, 13 and 17 red; a second cross on 12 flips the same five back, leaving all
    // blue. Called directly like this, the toggle adds no move, so tests count from 0.
    game::Cell_Toggle(board, static_cast<game::WindowRequests&>(*form), 12, false, game::GamePress);
  }

  QPoint outside() { return {-40, surface().height() + 40}; }
};

TEST_F(PointerTest, PressShowsThePressedLookAndReleaseRestoresIt) {
  startOneMoveFromClear();
  const QPoint cell = centre("IMG_B_ON", 0);
  press(Qt::LeftButton, cell);
  EXPECT_EQ(shownCellImage(0), "IMG_R_OFF");
  EXPECT_EQ(shownCellImage(1), "IMG_R_ON");  // a neighbour flips raised
  EXPECT_EQ(shownCellImage(5), "IMG_R_ON");
  EXPECT_EQ(form->game().Undo_Count, 1);
  // IMGP1 shows the units digit of the move count, here 1 % 10 = 1.
  EXPECT_TRUE(visible("IMGP1", 1));
  release(Qt::LeftButton, cell);
  EXPECT_EQ(shownCellImage(0), "IMG_R_ON");
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
}

// Neighbouring cells overlap by a strip, where the later cell lies over the
// earlier one and takes the press.
TEST_F(PointerTest, PressOnTheStripTwoCellsShareGoesToTheLaterCell) {
  startOneMoveFromClear();
  form->show();  // as a player presses: on a painted window
  QCoreApplication::processEvents();
  struct Case {
    int earlier, later;
  };
  for (const Case c : {Case{0, 1}, Case{0, 5}, Case{3, 4}, Case{19, 24}, Case{15, 20}}) {
    const int later = surface().find("IMG_B_ON", c.later);
    const QRect strip = surface().pixelRect(surface().find("IMG_B_ON", c.earlier)) & surface().pixelRect(later);
    ASSERT_FALSE(strip.isEmpty()) << c.earlier << " " << c.later;
    press(Qt::LeftButton, strip.center());
    EXPECT_EQ(surface().heldControl(), later) << c.earlier << " " << c.later;
    release(Qt::LeftButton, strip.center());
    form->game().Undo();
  }
}

TEST_F(PointerTest, ReleaseOutsideTheWindowStillReleasesThePressedCell) {
  startOneMoveFromClear();
  // Cell 12 is red after the set-up, so its press shows blue pressed, not red.
  press(Qt::LeftButton, centre("IMG_R_ON", 12));
  EXPECT_EQ(shownCellImage(12), "IMG_B_OFF");
  release(Qt::LeftButton, outside());
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");
  // The clear test ran: the grin, the board off, the clock stopped.
  EXPECT_TRUE(visible("IMGFACE", 1));
  EXPECT_FALSE(visible("IMGFACE", 0));
  EXPECT_FALSE(control("IMG_B_ON", 12).enabled);
  EXPECT_FALSE(form->Clock_Running());
}

TEST_F(PointerTest, CellDisabledDuringItsPressStillGetsItsRelease) {
  startOneMoveFromClear();
  form->game().Undo_Count = game::kMaxMoves;  // this press is the 100th move
  press(Qt::LeftButton, centre("IMG_B_ON", 0));
  // The board is already off while the button is down, so the release has to follow the hold and
  // not the enabled flag.
  EXPECT_FALSE(control("IMG_R_ON", 0).enabled);
  EXPECT_EQ(shownCellImage(0), "IMG_R_OFF");
  release(Qt::LeftButton, centre("IMG_B_ON", 0));
  EXPECT_EQ(shownCellImage(0), "IMG_R_ON");
  EXPECT_TRUE(visible("IMGFACE", 2));  // over par: the clear test ran
}

TEST_F(PointerTest, ButtonsThatDoNothingInGameMode) {
  startOneMoveFromClear();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    press(button, centre("IMG_B_ON", 0));
    EXPECT_EQ(shownCellImage(0), "IMG_B_ON");
    release(button, centre("IMG_B_ON", 0));
    EXPECT_EQ(shownCellImage(0), "IMG_B_ON");
    EXPECT_EQ(form->game().Undo_Count, 0);
  }
  EXPECT_TRUE(visible("IMGFACE", 0));
}

TEST_F(PointerTest, DisabledBoardIgnoresPresses) {
  start();  // at rest the board is off until Start
  click(Qt::LeftButton, centre("IMG_B_ON", 12));
  // A press that got through would have turned 7, 11, 12, 13 and 17 red.
  for (int i = 0; i < game::kCells; ++i) EXPECT_EQ(shownCellImage(i), "IMG_B_ON");
  EXPECT_EQ(form->game().Undo_Count, 0);
}

TEST_F(PointerTest, NumberOnACellLetsThePressThroughToTheCell) {
  startOneMoveFromClear();
  form->Answer_Label(12, "1");
  const QPoint number = centre("Answer_Label", 12);
  // The hit test has to skip the label and return the red image under it; otherwise the click
  // below would never make the clearing move.
  EXPECT_EQ(surface().controlAt(number), surface().find("IMG_R_ON", 12));
  click(Qt::LeftButton, number);
  EXPECT_TRUE(visible("IMGFACE", 1));
}

TEST_F(PointerTest, GameFaceStartsAGameOnReleaseEvenOffTheFace) {
  start();
  // Face 2 replaces face 0 first, so that face 0 at the end proves the release changed it.
  form->Face_Show(0, false);
  form->Face_Show(2, true);
  press(Qt::LeftButton, centre("IMGFACE", 0));
  EXPECT_TRUE(visible("IMGFACE", 3));
  for (int f = 0; f <= 2; ++f) EXPECT_FALSE(visible("IMGFACE", f));
  // The press only changes the face; the game waits for the release.
  EXPECT_FALSE(form->Clock_Running());
  release(Qt::LeftButton, outside());
  EXPECT_TRUE(form->Clock_Running());
  EXPECT_TRUE(form->Answer_Menu->isEnabled());
  EXPECT_TRUE(control("IMG_B_ON", 0).enabled);
  EXPECT_TRUE(visible("IMGFACE", 0));
  for (int f = 1; f <= 3; ++f) EXPECT_FALSE(visible("IMGFACE", f));
}

TEST_F(PointerTest, GameFaceIgnoresTheRightButton) {
  start();
  click(Qt::RightButton, centre("IMGFACE", 0));
  EXPECT_TRUE(visible("IMGFACE", 0));
  EXPECT_FALSE(visible("IMGFACE", 3));
  EXPECT_FALSE(form->Clock_Running());
}

TEST_F(PointerTest, AnalysisModePaintsSinglesAndCrossesWithoutCounting) {
  start();
  form->mnuKaisekiMode->trigger();
  click(Qt::LeftButton, centre("IMG_B_ON", 12));
  for (int i = 0; i < game::kCells; ++i) EXPECT_EQ(shownCellImage(i), i == 12 ? "IMG_R_ON" : "IMG_B_ON") << i;
  // The right button flips the whole cross, where the left one above flipped a single cell.
  click(Qt::RightButton, centre("IMG_B_ON", 0));
  for (int i : {0, 1, 5}) EXPECT_EQ(shownCellImage(i), "IMG_R_ON") << i;
  EXPECT_EQ(form->game().Undo_Count, 0);
  EXPECT_TRUE(visible("IMGP1", 0));
}

TEST_F(PointerTest, AnalysisFaceTakesThePressOverTheGameFace) {
  start();
  form->mnuKaisekiMode->trigger();
  const QPoint face = centre("IMGFACE", 0);
  // Both faces cover this point, and the analysis face must win or the click would start a game.
  EXPECT_EQ(surface().controlAt(face), surface().find("IMGFACEK", 0));
  click(Qt::LeftButton, face);
  EXPECT_FALSE(visible("IMGFACE", 3));
  EXPECT_FALSE(form->Clock_Running());
}

TEST_F(PointerTest, SecondButtonDuringAPressGoesToTheHeldControl) {
  startOneMoveFromClear();
  press(Qt::LeftButton, centre("IMG_B_ON", 0));
  // Neither the press nor the release of the second button moves the hold from cell 0; it lasts
  // until the left button comes up.
  QTest::mousePress(&surface(), Qt::RightButton, {}, centre("IMG_B_ON", 24));
  EXPECT_EQ(surface().heldControl(), surface().find("IMG_B_ON", 0));
  QTest::mouseRelease(&surface(), Qt::RightButton, {}, centre("IMG_B_ON", 24));
  EXPECT_EQ(surface().heldControl(), surface().find("IMG_B_ON", 0));
  release(Qt::LeftButton, centre("IMG_B_ON", 24));
  EXPECT_EQ(shownCellImage(0), "IMG_R_ON");
  // The left release also happens over 24, yet only the held cell 0 responds.
  EXPECT_EQ(shownCellImage(24), "IMG_B_ON");
  EXPECT_EQ(form->game().Undo_Count, 1);
}

TEST_F(PointerTest, PressAfterALostReleaseFinishesTheEarlierPressFirst) {
  startOneMoveFromClear();
  press(Qt::LeftButton, centre("IMG_B_ON", 0));
  // The window system took the pointer away: a fresh press with no button
  // held arrives without the first press's release.
  QMouseEvent fresh(QEvent::MouseButtonPress, centre("IMG_B_ON", 24), surface().mapToGlobal(centre("IMG_B_ON", 24)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers before it returns, so the checks can follow at once.
  QApplication::sendEvent(&surface(), &fresh);
  // Cell 0 must come up before 24 goes down. Their crosses share no cell, so 0 stays red, and both
  // presses count as moves.
  EXPECT_EQ(shownCellImage(0), "IMG_R_ON");
  EXPECT_EQ(shownCellImage(24), "IMG_R_OFF");
  EXPECT_EQ(surface().heldControl(), surface().find("IMG_B_ON", 24));
  EXPECT_EQ(form->game().Undo_Count, 2);
}

}  // namespace
}  // namespace ui::testing
