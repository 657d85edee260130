// What the screen holds after presses, each repainting only what it changed,
// is what a whole repaint of the window draws: no repaint leaves a picture
// or a number behind, or skips one that shows.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

class RepaintTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    start();
    form->show();
    QCoreApplication::processEvents();
  }
  QPoint cell(int i) { return centre("IMG_B_ON", i); }
  // The frames so far, against the window painted whole.
  void expectScreenIsWhole(const char* step) {
    QCoreApplication::processEvents();
    const QImage whole = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown =
        form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), whole.size()) << step;
    EXPECT_TRUE(shown == whole) << step;
  }
};

TEST_F(RepaintTest, GamePressesLeaveTheScreenAsAWholeRepaint) {
  form->game().Level_Change(1);
  form->START_MENU->trigger();
  expectScreenIsWhole("start");
  for (int i : {12, 13, 0, 24, 7, 12}) {
    press(Qt::LeftButton, cell(i));
    expectScreenIsWhole("cell held");
    release(Qt::LeftButton, cell(i));
    expectScreenIsWhole("cell released");
  }
  // Undo taken back to the start of the game disables it again.
  while (form->Undo_MENU->isEnabled()) form->Undo_MENU->trigger();
  expectScreenIsWhole("undone to the start");
  press(Qt::LeftButton, cell(6));
  release(Qt::LeftButton, cell(6));
  expectScreenIsWhole("the first press again");
  form->Answer_Menu->trigger();
  expectScreenIsWhole("answer shown");
}

// The menu bar keeps each item's look once drawn, enabled and disabled; a
// look kept for an item's old text is never shown for its new one.
TEST_F(RepaintTest, MenuItemsShowTheirOwnLookWhenEnabledAgain) {
  form->game().Level_Change(1);
  for (const char* text : {"(&U)ndo", "(&U)ndo", "Take back"}) {
    form->Undo_MENU->setText(QString::fromLatin1(text));
    form->START_MENU->trigger();
    expectScreenIsWhole(text);
    click(Qt::LeftButton, cell(12));
    expectScreenIsWhole(text);
    ASSERT_TRUE(form->Undo_MENU->isEnabled());
  }
}

TEST_F(RepaintTest, AnalysisLeavesTheScreenAsAWholeRepaint) {
  form->mnuKaisekiMode->trigger();
  for (int i : {6, 12, 18}) click(Qt::RightButton, cell(i));
  for (int i : {11, 12, 13, 7, 17}) {  // one more cross, flip by flip
    press(Qt::LeftButton, cell(i));
    expectScreenIsWhole("flip held");
    release(Qt::LeftButton, cell(i));
    expectScreenIsWhole("flip released");
  }
  press(Qt::LeftButton, centre("IMGFACEK"));
  expectScreenIsWhole("face held");
  release(Qt::LeftButton, centre("IMGFACEK"));
  expectScreenIsWhole("analysed");
  click(Qt::LeftButton, centre("IMG_RIGHT"));
  expectScreenIsWhole("stepped");
  form->mnuClear->trigger();
  expectScreenIsWhole("cleared");
  form->mnuGameMode->trigger();
  expectScreenIsWhole("back in game mode");
}

// A press that opens a window (here the box saying a pattern has no answer)
// shows what it changed behind that window while it is open.
TEST_F(RepaintTest, APressThatOpensAWindowShowsItsChangesBehindIt) {
  form->mnuKaisekiMode->trigger();
  click(Qt::LeftButton, cell(0));
  expectScreenIsWhole("a pattern without an answer");
  bool boxSeen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxSeen = true;
    // The window is inactive behind the box, which its menu bar may show
    // when it is next painted: only the surface is compared. Inside the
    // box's loop the repaints asked before it wait behind this timer's
    // turn; they are delivered now.
    QCoreApplication::sendPostedEvents();
    const QImage whole = surface().grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect place(surface().mapTo(form.get(), QPoint(0, 0)), surface().size());
    const QImage shown = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(shown.copy(place) == whole) << "behind the box";
    box->button(QMessageBox::Ok)->click();
  });
  click(Qt::LeftButton, centre("IMGFACEK"));
  EXPECT_TRUE(boxSeen);
  expectScreenIsWhole("after the box");
}

// A label sized to its caption grows with a longer one: it is drawn over all
// of its new place, by a whole repaint and by a repaint of only the part it
// grew into.
TEST_F(RepaintTest, ALabelGrownToItsCaptionIsDrawnWhereItGrew) {
  const int id = surface().find("lblCounter", 0);
  const QRect before = surface().pixelRect(id);
  surface().setCaption(id, QString(18, QLatin1Char('W')));
  expectScreenIsWhole("grown");
  const QRect grown = surface().pixelRect(id);
  ASSERT_GT(grown.width(), before.width() + 64);
  ASSERT_LT(grown.right(), surface().width());
  const QRect newPart(grown.right() - 20, grown.top(), 21, grown.height());
  const QImage shown = surface().grab(newPart).toImage();
  surface().setControlVisible(id, false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(surface().grab(newPart).toImage() == shown) << "the caption is not drawn where it grew";
  surface().setControlVisible(id, true);
  expectScreenIsWhole("shown again");
  surface().update(newPart);
  expectScreenIsWhole("its new part repainted");
}

}  // namespace
}  // namespace ui::testing
