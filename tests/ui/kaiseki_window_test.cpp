// The analysis mode played as a player plays it: every press and release at
// the controls' real places on the window, the message box closed from a
// timer, and the shown solutions checked by crossing their numbered cells.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

class KaisekiWindowTest : public MainFormTest {
 protected:
  void enter() {
    start();
    form->mnuKaisekiMode->trigger();
    ASSERT_EQ(form->playMode(), 1);
  }
  QPoint cell(int i) { return centre("IMG_B_ON", i); }
  QPoint outsideWindow() { return {-40, surface().height() + 40}; }
  void analyse() { click(Qt::LeftButton, centre("IMGFACEK", 0)); }
  void stepRight() { click(Qt::LeftButton, centre("IMG_RIGHT", 0)); }
  std::string caption(const char* label) { return control(label).caption.toStdString(); }

  // The captions of the shown numbers, by cell; "" where none is shown.
  std::vector<std::string> numbers() {
    std::vector<std::string> shown(game::kCells);
    for (int i = 0; i < game::kCells; ++i) {
      if (visible("Answer_Label", i)) shown[i] = control("Answer_Label", i).caption.toStdString();
    }
    return shown;
  }
  std::vector<int> numberedCells() {
    std::vector<int> cells;
    for (int i = 0; i < game::kCells; ++i) {
      if (visible("Answer_Label", i)) cells.push_back(i);
    }
    return cells;
  }
  bool allBlue() {
    return std::all_of(form->game().board.begin(), form->game().board.end(),
                       [](std::int16_t c) { return c == game::Blue; });
  }
  // A shown solution is a real one: crossing its numbered cells clears the pad.
  // Crossing them again puts the pattern back for the next check.
  void expectShownSolutionClears() {
    const std::vector<int> cells = numberedCells();
    const game::Board before = form->game().board;
    for (int i : cells) click(Qt::RightButton, cell(i));
    EXPECT_TRUE(allBlue()) << "the " << cells.size() << " numbered cells do not clear the pad";
    for (int i : cells) click(Qt::RightButton, cell(i));
    EXPECT_EQ(form->game().board, before);
    EXPECT_EQ(numberedCells(), cells) << "painting changed the numbers";
  }
  // The arrow images as a player sees them: which one shows, and whether it takes a press.
  void expectArrow(const char* arrow, bool active) {
    SCOPED_TRACE(arrow);
    EXPECT_EQ(visible(arrow, 0), active);
    EXPECT_EQ(control(arrow, 0).enabled, active);
    EXPECT_FALSE(visible(arrow, 1));
    EXPECT_EQ(visible(arrow, 2), !active);
  }
};

// What the no-solution message box looked like while it was open.
struct SeenBox {
  bool seen = false;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons;
  int buttonCount = 0;
};

void closeMessageBoxLater(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {true, box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
            static_cast<int>(box->buttons().size())};
    box->button(QMessageBox::Ok)->click();
  });
}

TEST_F(KaisekiWindowTest, AllBluePadAnalysedAtOnce) {
  enter();
  analyse();
  EXPECT_EQ(caption("lblCounter"), "最低数 0");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");
  EXPECT_TRUE(numberedCells().empty());
  expectArrow("IMG_LEFT", false);
  expectArrow("IMG_RIGHT", true);
  EXPECT_TRUE(visible("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 1));
}

// Of the 25 single red cells only five can be cleared; the others say so.
TEST_F(KaisekiWindowTest, EverySingleRedCell) {
  enter();
  SeenBox box;
  for (int red = 0; red < game::kCells; ++red) {
    SCOPED_TRACE(red);
    form->mnuClear->trigger();
    click(Qt::LeftButton, cell(red));
    box = {};
    closeMessageBoxLater(box);
    analyse();
    QApplication::processEvents();  // a timer no box took fires here, harmlessly
    EXPECT_EQ(surface().heldControl(), Surface::kNone);
    EXPECT_TRUE(visible("IMGFACEK", 0));
    EXPECT_FALSE(visible("IMGFACEK", 1));
    const bool solvable = red == 6 || red == 8 || red == 12 || red == 16 || red == 18;
    if (!solvable) {
      ASSERT_TRUE(box.seen);
      EXPECT_EQ(box.text, "解答がありませんでした");
      EXPECT_EQ(box.title, "TAVI");
      EXPECT_EQ(box.icon, QMessageBox::NoIcon);
      EXPECT_EQ(box.buttons, QMessageBox::Ok);
      EXPECT_EQ(box.buttonCount, 1);
      EXPECT_EQ(caption("lblCounter"), "最低数 0");
      EXPECT_EQ(caption("lblTimer"), "回答数 0");
      EXPECT_TRUE(numberedCells().empty());
      expectArrow("IMG_LEFT", false);
      expectArrow("IMG_RIGHT", false);
      continue;
    }
    EXPECT_FALSE(box.seen);
    EXPECT_EQ(caption("lblTimer"), "回答数 4");
    EXPECT_EQ(caption("lblCounter"), "最低数 " + std::to_string(numberedCells().size()));
    expectArrow("IMG_LEFT", false);
    expectArrow("IMG_RIGHT", true);
    expectShownSolutionClears();
  }
}

TEST_F(KaisekiWindowTest, SingleRedCentreTakesElevenPresses) {
  enter();
  click(Qt::LeftButton, cell(12));
  analyse();
  EXPECT_EQ(caption("lblCounter"), "最低数 11");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");
  EXPECT_EQ(numberedCells().size(), 11u);
}

TEST_F(KaisekiWindowTest, CrossAfterClearPadStepsThroughAllFourWays) {
  enter();
  click(Qt::RightButton, cell(3));  // crosses, so that this first analysis has ways too
  click(Qt::RightButton, cell(20));
  analyse();
  form->mnuClear->trigger();
  click(Qt::RightButton, cell(12));
  analyse();
  std::vector<std::string> want(game::kCells);
  want[12] = "1";
  EXPECT_EQ(numbers(), want);
  EXPECT_EQ(caption("lblCounter"), "最低数 1");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");

  stepRight();
  const std::vector<int> second = numberedCells();
  ASSERT_EQ(second.size(), 13u);
  for (std::size_t n = 0; n < second.size(); ++n) {
    EXPECT_EQ(numbers()[second[n]], std::to_string(n + 1)) << "cell " << second[n];
  }
  expectShownSolutionClears();
  expectArrow("IMG_LEFT", true);
  expectArrow("IMG_RIGHT", true);

  std::vector<std::vector<int>> seen{{12}, second};
  for (int step = 3; step <= 4; ++step) {
    stepRight();
    seen.push_back(numberedCells());
    expectShownSolutionClears();
  }
  // Four different ways, the captions still those of the best one.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(caption("lblCounter"), "最低数 1");
  expectArrow("IMG_LEFT", true);
  expectArrow("IMG_RIGHT", false);

  // The last way shown stays shown: a press where the right arrow was takes nothing.
  const std::vector<int> last = numberedCells();
  click(Qt::LeftButton, centre("IMG_RIGHT", 2));
  EXPECT_EQ(numberedCells(), last);
}

TEST_F(KaisekiWindowTest, ReleasesAwayFromTheFaceOrArrowStillAct) {
  enter();
  click(Qt::RightButton, cell(12));
  // The face let go of over a cell: the analysis runs and the cell is not painted.
  press(Qt::LeftButton, centre("IMGFACEK", 0));
  release(Qt::LeftButton, cell(0));
  EXPECT_EQ(caption("lblCounter"), "最低数 1");
  EXPECT_EQ(form->game().board[0], game::Blue);

  const std::vector<int> first = numberedCells();
  press(Qt::LeftButton, centre("IMG_RIGHT", 0));
  EXPECT_TRUE(visible("IMG_RIGHT", 1));
  release(Qt::LeftButton, outsideWindow());
  EXPECT_EQ(numberedCells().size(), 13u);
  expectArrow("IMG_RIGHT", true);

  press(Qt::LeftButton, centre("IMG_LEFT", 0));
  release(Qt::LeftButton, centre("IMGFACEK", 0));
  EXPECT_EQ(numberedCells(), first);
  expectArrow("IMG_LEFT", false);
  EXPECT_EQ(caption("lblCounter"), "最低数 1") << "the release over the face ran no analysis";
}

TEST_F(KaisekiWindowTest, OtherButtonsOnTheFaceAndArrowsDoNothing) {
  enter();
  click(Qt::RightButton, cell(12));
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    click(button, centre("IMGFACEK", 0));
    EXPECT_EQ(caption("lblCounter"), "");
  }
  analyse();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    click(button, centre("IMG_RIGHT", 0));
    EXPECT_EQ(numberedCells().size(), 1u);
    expectArrow("IMG_RIGHT", true);
  }
}

TEST_F(KaisekiWindowTest, PaintingAfterAnAnalysisLeavesTheOldNumbers) {
  enter();
  click(Qt::LeftButton, cell(12));
  analyse();
  const std::vector<std::string> shown = numbers();
  click(Qt::LeftButton, cell(12));  // the pad is all blue again
  click(Qt::RightButton, cell(0));
  EXPECT_EQ(numbers(), shown);
  EXPECT_EQ(caption("lblCounter"), "最低数 11");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");
  // Until the face is clicked again.
  analyse();
  std::vector<std::string> want(game::kCells);
  want[0] = "1";
  EXPECT_EQ(numbers(), want);
}

TEST_F(KaisekiWindowTest, RoundTripToGameModeAndBack) {
  store("Level", "4");  // twelve presses: these seven moves cannot clear the puzzle
  start();
  form->START_MENU->trigger();
  for (int i : {0, 6, 7, 24, 13, 2, 2}) click(Qt::LeftButton, cell(i));  // 7 moves
  for (int t = 0; t < 123; ++t) form->game().Clock_Tick();
  ASSERT_EQ(form->game().Undo_Count, 7);
  ASSERT_EQ(form->game().Game_Time, 123);

  form->mnuKaisekiMode->trigger();
  click(Qt::RightButton, cell(12));
  analyse();
  const game::Board painted = form->game().board;
  const std::vector<std::string> shown = numbers();

  form->mnuGameMode->trigger();
  EXPECT_EQ(form->playMode(), 0);
  EXPECT_EQ(caption("lblCounter"), "Counter");
  EXPECT_EQ(caption("lblTimer"), "Timer");
  EXPECT_FALSE(visible("IMGFACEK", 0));
  for (const char* arrow : {"IMG_LEFT", "IMG_RIGHT"}) {
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(visible(arrow, k)) << arrow << k;
  }
  // The digits beneath the arrows kept their last values.
  for (const auto& [name, digit] : {std::pair{"IMGP10", 0}, {"IMGP1", 7}, {"IMGTIM100", 1},
                                    {"IMGTIM10", 2}, {"IMGTIM1", 3}}) {
    for (int k = 0; k < 10; ++k) EXPECT_EQ(visible(name, k), k == digit) << name << k;
  }
  EXPECT_TRUE(form->START_MENU->isVisible());
  EXPECT_TRUE(form->RETRY_MENU->isVisible());
  EXPECT_FALSE(form->Undo_MENU->isVisible());
  EXPECT_FALSE(form->Answer_Menu->isVisible());
  EXPECT_FALSE(form->mnuClear->isVisible());
  EXPECT_FALSE(form->Clock_Running());
  // The painted pad, its numbers and an enabled board are left for free play.
  EXPECT_EQ(form->game().board, painted);
  EXPECT_EQ(numbers(), shown);
  click(Qt::LeftButton, cell(4));
  EXPECT_EQ(form->game().Undo_Count, 8);
  EXPECT_FALSE(form->Undo_MENU->isVisible());

  // Retry brings Undo and Answer back.
  form->RETRY_MENU->trigger();
  EXPECT_TRUE(form->Undo_MENU->isVisible());
  EXPECT_TRUE(form->Answer_Menu->isVisible());

  // And after a second trip, so does Start, which also takes the numbers off.
  form->mnuKaisekiMode->trigger();
  form->mnuGameMode->trigger();
  EXPECT_FALSE(form->Undo_MENU->isVisible());
  form->START_MENU->trigger();
  EXPECT_TRUE(form->Undo_MENU->isVisible());
  EXPECT_TRUE(form->Answer_Menu->isVisible());
  EXPECT_TRUE(numberedCells().empty());
}

// A mode switch from the keyboard while a button is still down: the release
// finishes the press without acting in the other mode.
TEST_F(KaisekiWindowTest, ReleaseAfterAModeSwitchActsNotInTheOtherMode) {
  enter();
  press(Qt::LeftButton, centre("IMGFACEK", 0));
  form->mnuGameMode->trigger();
  release(Qt::LeftButton, centre("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 1));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(visible("IMG_RIGHT", k)) << k;
  EXPECT_EQ(caption("lblCounter"), "Counter");

  // Nor does a second button on the face held since analysis mode.
  press(Qt::MiddleButton, centre("IMGFACEK", 0));
  form->mnuGameMode->trigger();
  press(Qt::LeftButton, centre("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 1));
  release(Qt::LeftButton, centre("IMGFACEK", 0));
  release(Qt::MiddleButton, centre("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 0));

  form->mnuKaisekiMode->trigger();
  analyse();
  press(Qt::LeftButton, centre("IMG_RIGHT", 0));
  form->mnuGameMode->trigger();
  release(Qt::LeftButton, outsideWindow());
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(visible("IMG_RIGHT", k)) << k;

  press(Qt::LeftButton, centre("IMGFACE", 0));
  form->mnuKaisekiMode->trigger();
  release(Qt::LeftButton, centre("IMGFACE", 0));
  EXPECT_FALSE(form->Clock_Running()) << "a game started in analysis mode";
  EXPECT_FALSE(form->START_MENU->isVisible());
  EXPECT_FALSE(form->Undo_MENU->isVisible());
  EXPECT_TRUE(visible("IMGFACE", 0));
  EXPECT_FALSE(visible("IMGFACE", 3));
}

TEST_F(KaisekiWindowTest, CellPressedBeforeAModeSwitchComesBackUp) {
  enter();
  press(Qt::RightButton, cell(12));  // a cross, shown pressed
  form->mnuGameMode->trigger();
  release(Qt::RightButton, cell(12));
  EXPECT_EQ(shownCellImage(12), "IMG_R_ON");

  // A game move on the last red cells, released in analysis mode: no clear
  // test there, so the pad stays enabled.
  form->mnuKaisekiMode->trigger();
  form->mnuClear->trigger();
  click(Qt::RightButton, cell(12));
  form->mnuGameMode->trigger();
  press(Qt::LeftButton, cell(12));
  ASSERT_EQ(shownCellImage(12), "IMG_B_OFF");
  form->mnuKaisekiMode->trigger();
  release(Qt::LeftButton, cell(12));
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");
  for (int i = 0; i < game::kCells; ++i) EXPECT_TRUE(control("IMG_B_ON", i).enabled) << i;
}

// Relative luminance, for the contrast of the numbers against the key top.
double luminance(QColor c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

TEST_F(KaisekiWindowTest, NumbersAreDrawnCentredAndReadableOnTheirCells) {
  enter();
  click(Qt::RightButton, cell(12));
  analyse();
  stepRight();  // thirteen numbers, on red and blue cells, one and two digits
  ASSERT_EQ(numberedCells().size(), 13u);
  const QImage numbered = surface().grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const std::vector<int> cells = numberedCells();
  form->Answer_Clear();
  const QImage bare = surface().grab().toImage().convertToFormat(QImage::Format_ARGB32);

  for (int i : cells) {
    SCOPED_TRACE(i);
    const QRect place = surface().pixelRect(surface().find("IMG_B_ON", i));
    QRect text;
    std::vector<double> strokes;  // how light each dark pixel of the text is
    double key = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        if (numbered.pixel(x, y) == bare.pixel(x, y)) continue;
        text |= QRect(x, y, 1, 1);
        const double light = luminance(numbered.pixelColor(x, y));
        key = luminance(bare.pixelColor(x, y));
        if (light < key) strokes.push_back(light);  // not the light edge of the engraving
      }
    }
    ASSERT_GT(strokes.size(), 10u) << "no dark strokes";
    EXPECT_LE(std::abs(text.center().x() - place.center().x()), 2) << "text " << text.x() << "," << text.width();
    EXPECT_LE(std::abs(text.center().y() - place.center().y()), 3) << "text " << text.y() << "," << text.height();
    // The cores of the thin strokes (the darkest third; the rest is their
    // smoothed edge) stand well apart from the key top, red or blue.
    std::sort(strokes.begin(), strokes.end());
    strokes.resize(strokes.size() / 3);
    double core = 0;
    for (double light : strokes) core += light / static_cast<double>(strokes.size());
    EXPECT_GE((key + 0.05) / (core + 0.05), 3.0) << "text " << core << " key " << key;
  }
}

}  // namespace
}  // namespace ui::testing
