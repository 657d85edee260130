// What a screen-reader player hears, on the real window played with real
// keys: one notification after each step, in words built from what the
// step showed, and nothing at all while no screen reader listens.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

#include "dialogs/hiscore_form.h"
#include "dialogs/reader_note.h"
#include "main_form_fixture.h"
#include "tests/support/translation_fixture.h"
#include "ui/announcer.h"
#include "ui/narration.h"
#include "ui/surface_accessible.h"

namespace ui::testing {
namespace {

std::vector<std::string> notes;  // every utterance told, in order

// An announcement's own words where Qt has the event; before, a
// notification shown anew, read at once as a screen reader does.
void hear(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement)
    notes.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
#else
  QAccessibleInterface* iface = event->accessibleInterface();
  if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
    notes.push_back(iface->text(QAccessible::Name).toStdString());
#endif
}

int windowActivations = 0;  // told of a main window, as the window a reader moves to
void hearWithWindows(QAccessibleEvent* event) {
  if (event->type() == QAccessible::StateChanged &&
      static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active && event->object() &&
      event->object()->inherits("ui::MAIN_FORM"))
    ++windowActivations;
  hear(event);
}

class SpokenStepsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    notes.clear();
  }
  void TearDown() override {
    form.reset();
    setAccessibleEventSink(nullptr);
  }

  // The window active and the board with the keys, as a player starts.
  void focusBoard() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    surface().setFocus();
    QApplication::processEvents();
  }
  // The start hint, said as the board first takes the keys, is heard and
  // gone when this returns.
  void startListening() {
    setAccessibleEventSink(hear);
    start();
    ASSERT_NE(QAccessible::queryAccessibleInterface(&surface()), nullptr);
    ASSERT_NO_FATAL_FAILURE(focusBoard());
    notes.clear();
  }
  // A level-1 game made of the presses on cells 6, 12 and 18, set up by Retry.
  void startKnownPuzzle() {
    startListening();
    key(Qt::Key_F2);
    form->game().Question_Cell[0] = 6;
    form->game().Question_Cell[1] = 12;
    form->game().Question_Cell[2] = 18;
    form->RETRY_MENU->setEnabled(true);
    form->RETRY_MENU->trigger();
    QApplication::processEvents();
    notes.clear();
  }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(form->windowHandle(), k, modifiers); }
  void pressCell(int i, Qt::MouseButton button = Qt::LeftButton) {
    click(button, surface().pixelRect(surface().find("IMG_B_ON", i)).center());
  }
  // The one utterance of the step just made (a click is two: its press and
  // its release).
  std::string said() {
    QApplication::processEvents();  // told once the step's changes are over
    const std::vector<std::string> step = std::move(notes);
    notes.clear();
    EXPECT_EQ(step.size(), 1u) << (step.empty() ? std::string("nothing") : step.back());
    return step.empty() ? std::string() : step.back();
  }
};

TEST_F(SpokenStepsTest, NothingIsSaidWhileNoScreenReaderListens) {
  start();
  form->START_MENU->trigger();
  pressCell(12);
  key(Qt::Key_F3);
  key(Qt::Key_F4);
  QApplication::processEvents();
  EXPECT_EQ(form->announcements().utterances(), 0);
  EXPECT_TRUE(notes.empty());
}

// Once, as the board first has the keys: the keys that begin, read the
// board, repeat the status and open the help.
TEST_F(SpokenStepsTest, TheStartHintIsSaidOnce) {
  setAccessibleEventSink(hear);
  start();
  ASSERT_NO_FATAL_FAILURE(focusBoard());
  // Qt 6.11 gives the board the keys as the window shows, before anything
  // has asked for the window's accessible tree: the words are counted where
  // the window says them.
  const Announcer& told = form->announcements();
  EXPECT_EQ(told.utterances(), 1);
  EXPECT_EQ(told.lastUtterance(), "F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.");
  form->menuBar()->setFocus();
  QApplication::processEvents();
  surface().setFocus();
  QApplication::processEvents();
  EXPECT_EQ(told.utterances(), 1) << told.lastUtterance().toStdString();
}

// A screen reader whose bus comes up only once the window is shown and the
// board has the keys (a busy machine) is told the window it missed, then the
// start hint, once each; one that comes again later is told nothing again.
TEST_F(SpokenStepsTest, AReaderThatComesLateHearsTheWindowThenTheHint) {
  start();
  ASSERT_NO_FATAL_FAILURE(focusBoard());
  const Announcer& told = form->announcements();
  ASSERT_EQ(told.utterances(), 0) << "nobody listened yet";
  windowActivations = 0;
  setAccessibleEventSink(hearWithWindows);
  for (int comes = 1; comes <= 2; ++comes) {
    SCOPED_TRACE(comes);
    QAccessible::setActive(true);
    QApplication::processEvents();
    QAccessible::setActive(false);
    EXPECT_EQ(windowActivations, 1);
    EXPECT_EQ(told.utterances(), 1);
    EXPECT_EQ(told.lastUtterance(), "F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.");
  }
}

TEST_F(SpokenStepsTest, AGameIsHeardStepByStep) {
  startKnownPuzzle();
  form->RETRY_MENU->setEnabled(true);
  form->RETRY_MENU->trigger();
  EXPECT_EQ(said(), "Same puzzle again, Practice, par 3: 7 red.");

  pressCell(12);
  EXPECT_EQ(said(), "row 3 column 3: 10 red.");
  pressCell(6);
  EXPECT_EQ(said(), "row 2 column 2: 5 red.");
  form->Undo_MENU->trigger();
  EXPECT_EQ(said(), "Took back row 2 column 2: 10 red, moves 1.");
  key(Qt::Key_F4);  // the whole status
  EXPECT_EQ(said(), "Practice, par 3. Moves 1, seconds " + std::to_string(form->game().Game_Time) + ", red cells 10.");

  form->Answer_Menu->trigger();
  EXPECT_EQ(said(), "Answer: 1 on row 2 column 2, 2 on row 3 column 3, 3 on row 4 column 4.");
  key(Qt::Key_F3);
  EXPECT_EQ(said(),
            "Row 1: blue, red, blue, blue, blue. Row 2: red, red 1, red, blue, blue. "
            "Row 3: blue, red, blue 2, red, blue. Row 4: blue, blue, red, red 3, red. "
            "Row 5: blue, blue, blue, red, blue.");

  pressCell(6);
  EXPECT_EQ(said(), "row 2 column 2: 5 red.");
  form->game().Game_Time = 37;
  // The clearing press is one step, told once, as its clear.
  press(Qt::LeftButton, surface().pixelRect(surface().find("IMG_B_ON", 18)).center());
  QApplication::processEvents();
  EXPECT_TRUE(notes.empty()) << notes.front();
  release(Qt::LeftButton, surface().pixelRect(surface().find("IMG_B_ON", 18)).center());
  EXPECT_EQ(said(), "Cleared, moves 3, seconds 37, within par.");

  form->Level_Menu[2]->trigger();
  EXPECT_EQ(said(), "Level Easy, par 6. F2 starts it.");
  key(Qt::Key_F2);
  EXPECT_TRUE(said().starts_with("New puzzle, Easy, par 6: "));
}

// Said once, on the move that passes the par, and with a clear over par.
TEST_F(SpokenStepsTest, PassingTheParIsSaidOnceAndTheClearSaysOverPar) {
  startKnownPuzzle();
  for (int cell : {0, 0, 6}) {
    pressCell(cell);
    said();
  }
  pressCell(12);
  EXPECT_EQ(said(), "row 3 column 3: 5 red. Move 4: over par.");
  form->game().Game_Time = 5;
  const QPoint at = surface().pixelRect(surface().find("IMG_B_ON", 18)).center();
  press(Qt::LeftButton, at);
  QApplication::processEvents();
  EXPECT_TRUE(notes.empty()) << notes.front();
  release(Qt::LeftButton, at);
  EXPECT_EQ(said(), "Cleared, moves 5, seconds 5, over par.");
  form->Undo_MENU->trigger();
  EXPECT_EQ(said(), "Took back row 4 column 4: 5 red, moves 4.");
}

// The record dialog gives its reason first, the clear after it; once it
// closes, what it stored is said, or that it stored nothing (OK with no name
// typed keeps the table as it was).
TEST_F(SpokenStepsTest, ARecordIsHeardReasonFirstAndWhatWasStoredAfter) {
  struct Case {
    const char* name;
    std::int16_t seconds;
    const char* reading;  // the start of the dialog's reading
    const char* after;
    bool shift = false;  // Shift goes down in the box first: an edit that types nothing
  };
  const Case cases[] = {
      {"Bob", 62, "New record for Easy, seconds 62: type your name, then Enter. Cleared, moves 6, seconds 62, within par.",
       "Stored: Easy, seconds 62, Bob."},
      {"", 30, "New record for Easy, seconds 30: type your name, then Enter. Cleared, moves 6, seconds 30, within par.",
       "No record stored."},
      // The empty name in the words the table reads it with.
      {"", 45, "New record for Easy, seconds 45: type your name, then Enter. Cleared, moves 6, seconds 45, within par.",
       "Stored: Easy, seconds 45, blank name.", true},
  };
  startListening();
  form->Level_Menu[2]->trigger();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    key(Qt::Key_F2);
    const int puzzle[] = {0, 6, 12, 18, 24, 2};
    for (int k = 0; k < 6; ++k) form->game().Question_Cell[k] = static_cast<std::int16_t>(puzzle[k]);
    form->RETRY_MENU->setEnabled(true);
    form->RETRY_MENU->trigger();
    QString reading;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<dialogs::HISCORE_FORM*>(QApplication::activeModalWidget());
      if (!dialog || !reading.isEmpty()) return;
      reading = dialog->reading();
      if (c.shift) QTest::keyClick(&dialog->ScoreName(2), Qt::Key_Shift);
      QTest::keyClicks(&dialog->ScoreName(2), QString::fromLatin1(c.name));
      QTest::keyClick(&dialog->ScoreName(2), Qt::Key_Return);
    });
    answer.start(10);
    for (int cell : puzzle) {
      form->game().Game_Time = c.seconds;
      pressCell(cell);
    }
    QApplication::processEvents();
    EXPECT_TRUE(reading.startsWith(QString::fromLatin1(c.reading))) << reading.toStdString();
    // The clearing press has no words of its own beside the dialog's.
    for (const std::string& note : notes) EXPECT_FALSE(note.ends_with(": 0 red.")) << note;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), c.after);
    notes.clear();
  }
}

// The table's Clear changes nothing the focus is on: the window says what
// it did, at each press, while the table is up.
TEST_F(SpokenStepsTest, TheTablesClearIsSaidAtEachPress) {
  startListening();
  std::vector<std::string> heardWhileUp;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<dialogs::HISCORE_FORM*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answer.stop();
    for (int press = 0; press < 2; ++press) {
      QTest::mouseClick(&dialog->ScoreClear_Command(), Qt::LeftButton);
      QApplication::processEvents();
    }
    heardWhileUp = notes;
    QTest::mouseClick(&dialog->HiscoreOK_Command(), Qt::LeftButton);
  });
  answer.start(10);
  form->HiScore_MENU->trigger();
  const std::string cleared = "All records cleared: seconds 999, No name.";
  EXPECT_EQ(heardWhileUp, (std::vector<std::string>{cleared, cleared}));
}

TEST_F(SpokenStepsTest, TheHundredthMoveEndsTheGameAndSaysSo) {
  startKnownPuzzle();
  form->game().Undo_Count = game::kMaxMoves;  // this press is the 100th move
  pressCell(0);
  EXPECT_EQ(said(), "row 1 column 1: 6 red. The 100th move: the game is over.");
}

TEST_F(SpokenStepsTest, TheClocksLimitIsSaid) {
  startKnownPuzzle();
  form->game().Game_Time = 998;
  auto& clock = const_cast<QTimer&>(form->clock());
  ASSERT_TRUE(QMetaObject::invokeMethod(&clock, "timeout"));
  QApplication::processEvents();
  EXPECT_TRUE(notes.empty()) << "a tick that does not end the game says nothing";
  ASSERT_TRUE(QMetaObject::invokeMethod(&clock, "timeout"));
  EXPECT_EQ(said(), "Game over: 999 seconds.");
}

TEST_F(SpokenStepsTest, AnAnalysisIsHeardStepByStep) {
  startListening();
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(said(), "Analysis mode: paint the pad, then Enter solves it.");
  form->mnuClear->trigger();
  EXPECT_EQ(said(), "The pad is blue.");
  key(Qt::Key_F4);
  EXPECT_EQ(said(), "Analysis mode, no analysis shown.");

  pressCell(12, Qt::RightButton);
  EXPECT_EQ(said(), "Cross on row 3 column 3: 5 red.");
  key(Qt::Key_Return);
  EXPECT_EQ(said(), "Fewest presses 1, answers 4. The first: row 3 column 3.");
  key(Qt::Key_PageDown);
  EXPECT_TRUE(said().starts_with("Answer 2 of 4, presses 13: row 1 column 1, row 1 column 2, "));
  key(Qt::Key_PageUp);
  EXPECT_EQ(said(), "Answer 1 of 4, presses 1: row 3 column 3.");
  key(Qt::Key_PageUp);  // the first already: nothing is stepped, nothing said
  QApplication::processEvents();
  EXPECT_TRUE(notes.empty());
  key(Qt::Key_F4);
  EXPECT_EQ(said(), "Analysis mode. Answer 1 of 4, presses 1.");
  key(Qt::Key_F3);
  EXPECT_EQ(said(),
            "Row 1: blue, blue, blue, blue, blue. Row 2: blue, blue, red, blue, blue. "
            "Row 3: blue, red, red 1, red, blue. Row 4: blue, blue, red, blue, blue. "
            "Row 5: blue, blue, blue, blue, blue.");

  pressCell(0);
  EXPECT_EQ(said(), "row 1 column 1 red: 6 red.");
  key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(said(), "Game mode.");

  // Without the announcement event the notification is the surface's last
  // child, holding the last words; with it there is none in the tree.
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&surface());
  QAccessibleInterface* last = root->child(root->childCount() - 1);
  ASSERT_NE(last, nullptr);
  if (!dialogs::ReaderNote::kInTree) {
    EXPECT_NE(last->role(), QAccessible::Notification);
    return;
  }
  EXPECT_EQ(last->role(), QAccessible::Notification);
  EXPECT_EQ(last->text(QAccessible::Name), "Game mode.");
  EXPECT_EQ(root->indexOfChild(last), root->childCount() - 1);
  EXPECT_EQ(last->parent(), root);
}

// The words follow the player's language; untranslated, they name the level
// in English words, as the written captions' Japanese is no use to an
// English voice.
TEST_F(SpokenStepsTest, TheWordsAreInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* retried;
    const char* pressed;
  };
  const Case cases[] = {
      {"en", "Same puzzle again, Practice, par 3: 7 red.", "row 3 column 3: 10 red."},
      {"ja", "同じ問題をもう一度、練習、規定手数 3。赤いマス 7。", "3行3列、赤いマス 10。"},
  };
  for (const Case& c : cases) {
    const app::testing::InstalledTranslation installed(c.language);
    startKnownPuzzle();
    form->RETRY_MENU->setEnabled(true);
    form->RETRY_MENU->trigger();
    EXPECT_EQ(said(), c.retried);
    pressCell(12);
    EXPECT_EQ(said(), c.pressed);
    form.reset();
  }
}

// A count says its noun in the form its number takes. Untranslated, the noun
// comes first and needs none ("moves 1"); English has "1 move" and "0, 2 or
// 25 moves"; Japanese has one form. Moves and seconds differ in each case, so
// that one count put in the other's place shows.
TEST(CountedWordsTest, EachCountTakesTheFormOfItsNumber) {
  struct Case {
    const char* language;
    int moves;
    int seconds;
    bool withinPar;
    const char* cleared;
    const char* status;  // level 1, par 3, red cells 4
  };
  const Case cases[] = {
      {"", 1, 0, true, "Cleared, moves 1, seconds 0, within par.",
       "Practice, par 3. Moves 1, seconds 0, red cells 4."},
      {"", 0, 1, true, "Cleared, moves 0, seconds 1, within par.",
       "Practice, par 3. Moves 0, seconds 1, red cells 4."},
      {"", 25, 2, false, "Cleared, moves 25, seconds 2, over par.",
       "Practice, par 3. Moves 25, seconds 2, red cells 4."},
      {"en", 1, 0, true, "Cleared in 1 move and 0 seconds, within par.",
       "Practice, par 3. Moves 1, 0 seconds, red cells 4."},
      {"en", 0, 1, true, "Cleared in 0 moves and 1 second, within par.",
       "Practice, par 3. Moves 0, 1 second, red cells 4."},
      {"en", 2, 25, false, "Cleared in 2 moves and 25 seconds, over par.",
       "Practice, par 3. Moves 2, 25 seconds, red cells 4."},
      {"en", 25, 2, false, "Cleared in 25 moves and 2 seconds, over par.",
       "Practice, par 3. Moves 25, 2 seconds, red cells 4."},
      {"ja", 1, 25, true, "1手、25秒で消しました。規定手数以内です。",
       "練習、規定手数 3。手数 1、25秒、赤いマス 4。"},
      {"ja", 2, 1, false, "2手、1秒で消しました。規定手数を超えています。",
       "練習、規定手数 3。手数 2、1秒、赤いマス 4。"},
  };
  for (const Case& c : cases) {
    const app::testing::InstalledTranslation installed(c.language);
    SCOPED_TRACE(app::testing::languageName(c.language) + ", moves " + std::to_string(c.moves) +
                 ", seconds " + std::to_string(c.seconds));
    EXPECT_EQ(Narration::cleared(c.moves, c.seconds, c.withinPar), QString::fromUtf8(c.cleared));
    EXPECT_EQ(Narration::gameStatus(1, 3, c.moves, c.seconds, 4), QString::fromUtf8(c.status));
  }
}

}  // namespace
}  // namespace ui::testing
