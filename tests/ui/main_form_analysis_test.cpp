// The analysis mode through the window: the analysis face and the arrows
// pressed with the mouse at their real places, the pad cleared from the bar.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

// Drives analysis mode with synthetic mouse events and menu triggers, then reads captions, numbers
// and arrows back from the window's controls. enter() has to run before anything else in a test,
// because start() inside it builds the form that the helpers read. A click on the face solves the
// pattern on the pad and shows the first way; the arrows then step between the ways.
class AnalysisTest : public MainFormTest {
 protected:
  void enter() {
    start();
    form->mnuKaisekiMode->trigger();
  }
  // Lies right of and above the surface, so a release here is over no control.
  QPoint outside() { return {surface().width() + 30, -30}; }
  std::string caption(const char* label) { return control(label).caption.toStdString(); }
  int numbersShown() {
    int shown = 0;
    for (int i = 0; i < game::kCells; ++i) shown += visible("Answer_Label", i);
    return shown;
  }
};

TEST_F(AnalysisTest, FaceRunsTheAnalysisOnReleaseEvenOffTheFace) {
  enter();
  const QPoint face = centre("IMGFACEK", 0);
  press(Qt::LeftButton, face);
  EXPECT_TRUE(visible("IMGFACEK", 1));
  EXPECT_FALSE(visible("IMGFACEK", 0));
  release(Qt::LeftButton, outside());
  EXPECT_TRUE(visible("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 1));
  // An all-blue pad: four ways, the best with no press at all.
  EXPECT_EQ(caption("lblCounter"), "最低数 0");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");
  // The first way is the one with no press, so no cell carries a number.
  EXPECT_EQ(numbersShown(), 0);
  EXPECT_TRUE(visible("IMG_LEFT", 2));
  // Index 0 is the arrow that can be pressed, 1 its pressed look and 2 its disabled look. The
  // first way is showing, so there is nothing to the left.
  EXPECT_FALSE(control("IMG_LEFT", 0).enabled);
  EXPECT_TRUE(visible("IMG_RIGHT", 0));
  EXPECT_TRUE(control("IMG_RIGHT", 0).enabled);
}

TEST_F(AnalysisTest, ArrowsStepThroughTheWaysOnRelease) {
  enter();
  click(Qt::RightButton, centre("IMG_B_ON", 12));  // a cross on cell 12
  click(Qt::LeftButton, centre("IMGFACEK", 0));
  EXPECT_EQ(caption("lblCounter"), "最低数 1");
  // Pressing cell 12 alone makes the cross, so the best way is that one press, numbered 1.
  EXPECT_EQ(control("Answer_Label", 12).caption, "1");
  EXPECT_EQ(numbersShown(), 1);

  const QPoint right = centre("IMG_RIGHT", 0);
  press(Qt::LeftButton, right);
  EXPECT_TRUE(visible("IMG_RIGHT", 1));
  EXPECT_FALSE(visible("IMG_RIGHT", 0));
  release(Qt::LeftButton, outside());
  EXPECT_FALSE(visible("IMG_RIGHT", 1));
  // The next way takes 13 presses instead of 1, which shows that the step happened although the
  // button came up off the arrow.
  EXPECT_EQ(numbersShown(), 13);
  EXPECT_TRUE(visible("IMG_LEFT", 0));  // now there is a way back

  click(Qt::LeftButton, centre("IMG_LEFT", 0));
  EXPECT_EQ(numbersShown(), 1);
  EXPECT_TRUE(visible("IMG_LEFT", 2));
  // The disabled arrow lets a press through to nothing: no step.
  click(Qt::LeftButton, centre("IMG_LEFT", 2));
  EXPECT_EQ(numbersShown(), 1);
}

TEST_F(AnalysisTest, PatternWithoutSolutionSaysSo) {
  enter();
  // A right click makes a cross that one press solves; a left click leaves a pattern that no set
  // of presses solves.
  click(Qt::LeftButton, centre("IMG_B_ON", 0));
  QString message;
  // The message box is modal and holds up the click until it closes, so the timer has to be queued
  // first and fires inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  click(Qt::LeftButton, centre("IMGFACEK", 0));
  EXPECT_EQ(message, "解答がありませんでした");
  EXPECT_EQ(caption("lblCounter"), "最低数 0");
  EXPECT_EQ(caption("lblTimer"), "回答数 0");
  EXPECT_TRUE(visible("IMG_LEFT", 2));
  EXPECT_TRUE(visible("IMG_RIGHT", 2));
  EXPECT_TRUE(visible("IMGFACEK", 0));
  // The box opens while the mouse release is being handled, and the face must not stay held once
  // it closes.
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
}

TEST_F(AnalysisTest, ClearEmptiesThePadAndTheCaptions) {
  enter();
  click(Qt::RightButton, centre("IMG_B_ON", 6));
  click(Qt::LeftButton, centre("IMGFACEK", 0));
  // Without numbers on show beforehand, the count of 0 after clearing would prove nothing.
  ASSERT_GT(numbersShown(), 0);
  form->mnuClear->trigger();
  for (int i = 0; i < game::kCells; ++i) EXPECT_EQ(shownCellImage(i), "IMG_B_ON") << i;
  EXPECT_EQ(numbersShown(), 0);
  // Clearing blanks the captions, unlike a failed analysis, which writes counts of 0.
  EXPECT_EQ(caption("lblCounter"), "");
  EXPECT_EQ(caption("lblTimer"), "");
  for (const char* arrow : {"IMG_LEFT", "IMG_RIGHT"}) {
    EXPECT_TRUE(visible(arrow, 2));
    EXPECT_FALSE(visible(arrow, 0));
    EXPECT_FALSE(control(arrow, 0).enabled);
  }
}

}  // namespace
}  // namespace ui::testing
