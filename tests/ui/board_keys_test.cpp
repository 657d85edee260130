// Keyboard play of the main window, with real key events through the active
// window: the cursor and its edges, Space as a held press of the cursor
// cell, Return and Page Up/Down in analysis mode, one press at a time when
// the keys and the mouse are mixed, and a cursor only a key player sees.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

class BoardKeysTest : public MainFormTest {
 protected:
  void startActive() {
    start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), &surface());
  }
  // A started game, all blue but for the cross of cell, so one press there clears it.
  void startOneMoveFromClear(int cell) {
    startActive();
    key(Qt::Key_F2);
    game::Board& board = form->game().board;
    for (int i = 0; i < game::kCells; ++i) {
      board[i] = game::Blue;
      form->Cell_Show(i, game::Blue, game::CellLook::Raised);
    }
    game::Cell_Toggle(board, static_cast<game::WindowRequests&>(*form), cell, false, game::GamePress);
  }
  void enterAnalysis() {
    startActive();
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(form->playMode(), 1);
  }

  QWindow* window() { return form->windowHandle(); }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window(), k, modifiers); }
  void keys(const std::vector<Qt::Key>& sequence) {
    for (Qt::Key k : sequence) key(k);
  }
  void spaceDown(Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
    QTest::simulateEvent(window(), true, Qt::Key_Space, modifiers, QStringLiteral(" "), repeat);
  }
  void spaceUp(Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
    QTest::simulateEvent(window(), false, Qt::Key_Space, modifiers, QStringLiteral(" "), repeat);
  }
  void moveCursorTo(int cell) {
    const int from = form->boardKeys().cursorCell();
    for (int r = from / 5; r < cell / 5; ++r) key(Qt::Key_Down);
    for (int r = from / 5; r > cell / 5; --r) key(Qt::Key_Up);
    for (int c = from % 5; c < cell % 5; ++c) key(Qt::Key_Right);
    for (int c = from % 5; c > cell % 5; --c) key(Qt::Key_Left);
    ASSERT_EQ(form->boardKeys().cursorCell(), cell);
  }
  std::string caption(const char* label) { return control(label).caption.toStdString(); }
  std::vector<int> numberedCells() {
    std::vector<int> cells;
    for (int i = 0; i < game::kCells; ++i) {
      if (visible("Answer_Label", i)) cells.push_back(i);
    }
    return cells;
  }
};

struct CursorCase {
  std::vector<Qt::Key> keys;
  int cell;
};

TEST_F(BoardKeysTest, CursorStartsInTheCentreAndStopsAtTheEdges) {
  const CursorCase cases[] = {
      {{}, 12},
      {{Qt::Key_Up}, 7},
      {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, 2},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, 0},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 14},  // no wrap into the next row
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 24},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 20},
  };
  for (const CursorCase& c : cases) {
    startActive();
    EXPECT_FALSE(form->boardKeys().cursorShown());
    keys(c.keys);
    EXPECT_EQ(form->boardKeys().cursorCell(), c.cell) << c.keys.size() << " keys";
    EXPECT_EQ(form->boardKeys().cursorShown(), !c.keys.empty());
    form.reset();
  }
}

TEST_F(BoardKeysTest, SpaceIsAHeldPressOfTheCursorCell) {
  startActive();
  key(Qt::Key_F2);
  ASSERT_TRUE(form->Clock_Running());
  moveCursorTo(0);
  const game::Board before = form->game().board;
  const char* raised = before[0] == game::Blue ? "IMG_B_ON" : "IMG_R_ON";
  const char* pressed = before[0] == game::Blue ? "IMG_R_OFF" : "IMG_B_OFF";  // the flipped colour

  spaceDown();
  EXPECT_EQ(shownCellImage(0), pressed);
  EXPECT_EQ(form->game().Undo_Count, 1);  // counted as the key goes down
  EXPECT_NE(form->game().board[1], before[1]);
  EXPECT_NE(form->game().board[5], before[5]);
  // Held down, the key repeats: nothing more is played.
  for (int n = 0; n < 5; ++n) {
    spaceUp({}, true);
    spaceDown({}, true);
  }
  EXPECT_EQ(form->game().Undo_Count, 1);
  EXPECT_EQ(shownCellImage(0), pressed);
  spaceUp();
  EXPECT_NE(shownCellImage(0), raised);
  EXPECT_EQ(shownCellImage(0), before[0] == game::Blue ? "IMG_R_ON" : "IMG_B_ON");
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
  EXPECT_TRUE(form->Undo_MENU->isEnabled());
}

// Held down under X, a key repeats as a release and a press at one time. On
// a busy machine Qt often marks neither as a repeat: the key's time tells.
// Space and the arrows' Page Down (Return shares the rule), each held
// through five unmarked repeats, then let go and pressed again.
struct HeldKeyCase {
  const char* name;
  Qt::Key key;
  quint32 code;  // the X key code
  bool analysis;
};

void PrintTo(const HeldKeyCase& c, std::ostream* out) { *out << c.name; }

class HeldKey : public BoardKeysTest, public ::testing::WithParamInterface<HeldKeyCase> {
 protected:
  // A key event as X sends it: with its key code and its time.
  void send(QEvent::Type type, quint64 time) {
    const HeldKeyCase& c = GetParam();
    QKeyEvent event(type, c.key, Qt::NoModifier, c.code, 0, 0, c.key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    event.setTimestamp(time);
    QApplication::sendEvent(&surface(), &event);
  }
  void hold(quint64 from, quint64 to) {
    send(QEvent::KeyPress, from);
    for (quint64 t = from + 500; t < to; t += 40) {
      send(QEvent::KeyRelease, t);
      send(QEvent::KeyPress, t);
    }
    send(QEvent::KeyRelease, to);
  }
  // What a press of the key has done so far.
  int presses() {
    if (!GetParam().analysis) return form->game().Undo_Count;
    const auto ways = numberedCells();
    const auto at = std::find(seen.begin(), seen.end(), ways);
    if (at == seen.end()) seen.push_back(ways);
    return static_cast<int>(std::find(seen.begin(), seen.end(), ways) - seen.begin());
  }
  std::vector<std::vector<int>> seen;
};

TEST_P(HeldKey, IsOnePressWhenItsRepeatsComeUnmarked) {
  const HeldKeyCase& c = GetParam();
  if (c.analysis) {
    enterAnalysis();
    spaceDown(Qt::ShiftModifier);  // the cross of 12: four ways
    spaceUp(Qt::ShiftModifier);
    key(Qt::Key_Return);
    ASSERT_EQ(presses(), 0);
  } else {
    startActive();
    key(Qt::Key_F2);
  }
  hold(1000, 1800);
  EXPECT_EQ(presses(), 1);
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
  hold(2000, 2100);  // let go, and pressed again: a press of its own
  EXPECT_EQ(presses(), 2);
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey,
                         ::testing::Values(HeldKeyCase{"Space", Qt::Key_Space, 65, false},
                                           HeldKeyCase{"PageDown", Qt::Key_PageDown, 117, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardKeysTest, TheClearTestRunsOnTheRelease) {
  startOneMoveFromClear(18);
  moveCursorTo(18);
  spaceDown();
  EXPECT_EQ(shownCellImage(18), "IMG_B_OFF");
  EXPECT_TRUE(visible("IMGFACE", 0));  // not cleared before the key comes up
  EXPECT_TRUE(form->Clock_Running());
  spaceUp();
  EXPECT_TRUE(visible("IMGFACE", 1));
  EXPECT_FALSE(form->Clock_Running());
  EXPECT_FALSE(control("IMG_B_ON", 18).enabled);
  // The board is off now: Space presses nothing.
  spaceDown();
  EXPECT_EQ(shownCellImage(18), "IMG_B_ON");
  spaceUp();
  EXPECT_EQ(form->game().Undo_Count, 1);
}

TEST_F(BoardKeysTest, ShiftSpaceIsTheRightButton) {
  startActive();
  key(Qt::Key_F2);
  const game::Board before = form->game().board;
  spaceDown(Qt::ShiftModifier);
  spaceUp(Qt::ShiftModifier);
  EXPECT_EQ(form->game().board, before);  // nothing in game mode
  EXPECT_EQ(form->game().Undo_Count, 0);

  key(Qt::Key_A, Qt::ControlModifier);
  form->mnuClear->trigger();
  spaceDown(Qt::ShiftModifier);
  spaceUp();  // Shift may come up first: the press still ends as a cross
  for (int i = 0; i < game::kCells; ++i) {
    const bool cross = i == 12 || i == 7 || i == 11 || i == 13 || i == 17;
    EXPECT_EQ(shownCellImage(i), cross ? "IMG_R_ON" : "IMG_B_ON") << i;
  }
  spaceDown();
  spaceUp();
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");  // a single flip
  EXPECT_EQ(shownCellImage(7), "IMG_R_ON");
  EXPECT_EQ(form->game().Undo_Count, 0);
}

TEST_F(BoardKeysTest, ReturnAnalysesOnlyInAnalysisMode) {
  startActive();
  key(Qt::Key_Return);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(form->Clock_Running());  // no Start
  EXPECT_FALSE(control("IMG_B_ON", 0).enabled);
  key(Qt::Key_F2);
  const game::Board puzzle = form->game().board;
  key(Qt::Key_Return);
  EXPECT_EQ(form->game().board, puzzle);  // the game is not thrown away
  EXPECT_TRUE(form->Clock_Running());

  key(Qt::Key_A, Qt::ControlModifier);
  form->mnuClear->trigger();
  key(Qt::Key_Return);
  EXPECT_EQ(caption("lblCounter"), "最低数 0");
  EXPECT_EQ(caption("lblTimer"), "回答数 4");
  EXPECT_TRUE(visible("IMGFACEK", 0));
  EXPECT_FALSE(visible("IMGFACEK", 1));
  EXPECT_EQ(surface().heldControl(), Surface::kNone);

  // A pattern with no way out: the message box comes up and is closed.
  form->mnuClear->trigger();
  moveCursorTo(0);
  spaceDown();
  spaceUp();
  bool boxSeen = false;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxSeen = true;
      box->accept();
    }
  });
  key(Qt::Key_Return);
  EXPECT_TRUE(boxSeen);
  EXPECT_EQ(caption("lblTimer"), "回答数 0");
}

TEST_F(BoardKeysTest, PageUpAndPageDownStepThroughTheWays) {
  enterAnalysis();
  key(Qt::Key_PageDown);  // no analysis yet: both arrows are off
  EXPECT_TRUE(numberedCells().empty());
  spaceDown(Qt::ShiftModifier);  // the cross of 12: four ways of 1, 13, ... presses
  spaceUp(Qt::ShiftModifier);
  key(Qt::Key_Return);
  ASSERT_EQ(numberedCells(), std::vector<int>{12});
  key(Qt::Key_PageUp);  // the first way: nothing before it
  EXPECT_EQ(numberedCells(), std::vector<int>{12});

  std::vector<std::vector<int>> ways{numberedCells()};
  for (int n = 0; n < 3; ++n) {
    key(Qt::Key_PageDown);
    ways.push_back(numberedCells());
    EXPECT_NE(ways.back(), ways[ways.size() - 2]) << "step " << n;
  }
  EXPECT_FALSE(visible("IMG_RIGHT", 0));
  key(Qt::Key_PageDown);  // the last way stays
  EXPECT_EQ(numberedCells(), ways[3]);
  for (int n = 2; n >= 0; --n) {
    key(Qt::Key_PageUp);
    EXPECT_EQ(numberedCells(), ways[n]) << "back to " << n;
  }
  // Back in game mode the arrows are gone, and the keys with them.
  key(Qt::Key_G, Qt::ControlModifier);
  key(Qt::Key_PageDown);
  EXPECT_EQ(numberedCells(), ways[0]);
  EXPECT_FALSE(visible("IMG_RIGHT", 0));
}

TEST_F(BoardKeysTest, OnePressAtATimeWithTheMouse) {
  startOneMoveFromClear(12);
  // The mouse holds cell 0: Space on the cursor cell is ignored, up and down.
  press(Qt::LeftButton, centre("IMG_B_ON", 0));
  spaceDown();
  EXPECT_EQ(shownCellImage(12), "IMG_R_ON");
  spaceUp();
  EXPECT_EQ(surface().heldControl(), surface().find("IMG_B_ON", 0));
  EXPECT_EQ(shownCellImage(0), "IMG_R_OFF");
  release(Qt::LeftButton, centre("IMG_B_ON", 0));
  EXPECT_EQ(shownCellImage(0), "IMG_R_ON");
  EXPECT_EQ(form->game().Undo_Count, 1);
  click(Qt::LeftButton, centre("IMG_R_ON", 0));  // back as it was
  ASSERT_EQ(form->game().Undo_Count, 2);

  // Space holds cell 12: a mouse click on cell 24 is ignored, press and release.
  spaceDown();
  EXPECT_EQ(shownCellImage(12), "IMG_B_OFF");
  click(Qt::LeftButton, centre("IMG_B_ON", 24));
  click(Qt::RightButton, centre("IMG_B_ON", 24));
  EXPECT_EQ(shownCellImage(24), "IMG_B_ON");
  EXPECT_EQ(shownCellImage(12), "IMG_B_OFF");
  EXPECT_EQ(form->game().Undo_Count, 3);
  spaceUp();
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");
  EXPECT_TRUE(visible("IMGFACE", 1));  // the clear test ran once, on the key's release
  EXPECT_EQ(surface().heldControl(), Surface::kNone);

  // Return and the arrows wait for a held Space too.
  key(Qt::Key_A, Qt::ControlModifier);
  spaceDown();
  key(Qt::Key_Return);
  EXPECT_EQ(caption("lblTimer"), "");
  spaceUp();
  key(Qt::Key_Return);
  EXPECT_EQ(caption("lblTimer"), "回答数 4");  // the single red centre
}

TEST_F(BoardKeysTest, PressHeldAcrossAModeSwitchEndsInItsOwnMode) {
  startOneMoveFromClear(12);
  spaceDown();
  key(Qt::Key_A, Qt::ControlModifier);
  spaceUp();
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");
  EXPECT_FALSE(visible("IMGFACE", 1));  // no clear test in analysis mode
  EXPECT_EQ(surface().heldControl(), Surface::kNone);

  // Painted in analysis mode and let go in game mode: a single flip, uncounted.
  spaceDown();
  key(Qt::Key_G, Qt::ControlModifier);
  spaceUp();
  EXPECT_EQ(shownCellImage(12), "IMG_R_ON");
  EXPECT_EQ(shownCellImage(7), "IMG_B_ON");
  EXPECT_EQ(form->game().Undo_Count, 1);
}

TEST_F(BoardKeysTest, AModalDialogWhileSpaceIsHeldEndsThePress) {
  startOneMoveFromClear(12);
  spaceDown();
  // The record table opens over the board and takes the keys; Space comes up
  // in the dialog, where the board never hears it.
  std::string seenInDialog;
  QTimer::singleShot(0, [&] {
    // The press ends as soon as the event loop turns inside the dialog.
    (void)QTest::qWaitFor([&] { return shownCellImage(12) == "IMG_B_ON"; }, 2000);
    seenInDialog = shownCellImage(12);
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  form->HiScore_MENU->trigger();
  EXPECT_EQ(seenInDialog, "IMG_B_ON");
  EXPECT_TRUE(visible("IMGFACE", 1));  // the clear test ran with the release
  spaceUp();
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
  EXPECT_EQ(shownCellImage(12), "IMG_B_ON");
  EXPECT_EQ(form->game().Undo_Count, 1);
  EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(BoardKeysTest, OnlyAKeyPlayerSeesTheCursor) {
  startActive();
  const QImage untouched = surface().grab().toImage();
  key(Qt::Key_Right);
  EXPECT_TRUE(form->boardKeys().cursorShown());
  const QImage marked = surface().grab().toImage();
  ASSERT_NE(marked, untouched);
  // Only the cursor cell changed.
  const QRect cell = surface().pixelRect(surface().find("IMG_B_ON", 13));
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      if (!cell.contains(x, y) && marked.pixel(x, y) != untouched.pixel(x, y)) {
        FAIL() << "pixel " << x << "," << y << " outside the cursor cell changed";
      }
    }
  }
  // A pointer press anywhere in the window takes it away: the window looks as before.
  click(Qt::LeftButton, {2, 2});
  EXPECT_FALSE(form->boardKeys().cursorShown());
  EXPECT_EQ(surface().grab().toImage(), untouched);
  EXPECT_EQ(form->boardKeys().cursorCell(), 13);  // it comes back where it was
  spaceDown();
  spaceUp();
  EXPECT_TRUE(form->boardKeys().cursorShown());
}

}  // namespace
}  // namespace ui::testing
