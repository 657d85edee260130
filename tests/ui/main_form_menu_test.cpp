// The menu bar in each mode, the mode switches, the level checks and the
// shortcuts, which act only while their item is shown and enabled.
#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <iterator>
#include <optional>

#include "game/levels.h"
#include "main_form_fixture.h"

namespace ui::testing {
namespace {

// The shown items of a menu or the bar, separators as "-".
std::vector<std::string> shownItems(const QList<QAction*>& actions) {
  // Hidden actions are left out and order is kept, so one comparison checks which items show and
  // where. Texts keep their "&" marks: in game mode bar() gives "(&U)ndo" and no "(&C)lear", and
  // in analysis mode the reverse.
  std::vector<std::string> items;
  for (const QAction* action : actions) {
    if (action->isVisible()) items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  }
  return items;
}

// Reads both menus through the form's actions without opening them, and sends keys to the whole
// window, not to the surface. Every helper uses form, so start() must have run first.
class MenuTest : public MainFormTest {
 protected:
  std::vector<std::string> bar() { return shownItems(form->menuBar()->actions()); }
  std::vector<std::string> gameList() { return shownItems(form->GAME_MENU->actions()); }

  void activate() {
    form->activateWindow();
    // Qt matches shortcuts only in the active window, so a key test that skips this wait could
    // lose its keys. A failed ASSERT here leaves only activate(), and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void key(QKeySequence sequence) { QTest::keySequence(form.get(), sequence); }
};

TEST_F(MenuTest, GameModeMenusAfterLoad) {
  store("Level", "3");
  start();
  EXPECT_EQ(bar(), (std::vector<std::string>{"(&G)ame", "(&U)ndo", "(&H)elp"}));
  EXPECT_EQ(gameList(), (std::vector<std::string>{
                            "(&S)tart", "(&R)etry", "A(&n)swer", "-", "練習(3手)(&T)", "初級(6手)(&B)",
                            "中級(9手)(&I)", "上級(12手)(&E)", "-", "(&A)nalyzeMode", "-", "(&H)igh Score", "-",
                            "About", "-", "E(&x)it", "-", "UnInstall"}));
  EXPECT_FALSE(form->Undo_MENU->isEnabled());
  EXPECT_FALSE(form->RETRY_MENU->isEnabled());
  EXPECT_FALSE(form->Answer_Menu->isEnabled());
  EXPECT_TRUE(form->START_MENU->isEnabled());
  // Checks the other levels as well as level 3, so a second item left checked fails too. The
  // level's own number, not its place in kLevels, indexes Level_Menu.
  for (const game::LevelInfo& level : game::kLevels)
    EXPECT_EQ(form->Level_Menu[level.number]->isChecked(), level.number == 3) << level.number;
  EXPECT_EQ(form->START_MENU->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(form->mnuGameMode->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(form->mnuKaisekiMode->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

TEST_F(MenuTest, AnalysisModeMenusAndTheWayBack) {
  start();
  // Sets the clock going, so that the later check of a stopped clock shows that the mode switch
  // stopped it.
  form->game().Start();
  form->mnuKaisekiMode->trigger();
  EXPECT_EQ(form->playMode(), 1);
  EXPECT_EQ(bar(), (std::vector<std::string>{"(&G)ame", "(&C)lear", "(&H)elp"}));
  EXPECT_EQ(gameList(), (std::vector<std::string>{"(&G)ameMode", "-", "(&H)igh Score", "-", "About", "-",
                                                  "E(&x)it", "-", "UnInstall"}));
  EXPECT_FALSE(form->Clock_Running());
  EXPECT_TRUE(control("lblCounter").caption.isEmpty());
  EXPECT_TRUE(control("lblTimer").caption.isEmpty());
  EXPECT_TRUE(visible("IMGFACEK", 0));
  // Of the three images of each arrow, only index 2 may show on entering analysis.
  for (const char* arrow : {"IMG_LEFT", "IMG_RIGHT"}) {
    EXPECT_FALSE(visible(arrow, 0));
    EXPECT_FALSE(visible(arrow, 1));
    EXPECT_TRUE(visible(arrow, 2));
  }
  // A cell has one raised image for each colour, and Start leaves a mixed board, so either image
  // being enabled counts as the cell taking presses.
  for (int i = 0; i < game::kCells; ++i) EXPECT_TRUE(control("IMG_B_ON", i).enabled || control("IMG_R_ON", i).enabled);

  form->mnuGameMode->trigger();
  EXPECT_EQ(form->playMode(), 0);
  // Undo and Answer stay off the menu until the next Start or Retry.
  EXPECT_EQ(bar(), (std::vector<std::string>{"(&G)ame", "(&H)elp"}));
  EXPECT_EQ(gameList()[0], "(&S)tart");
  EXPECT_EQ(gameList()[1], "(&R)etry");
  EXPECT_EQ(gameList()[2], "-");
  EXPECT_EQ(control("lblCounter").caption, "Counter");
  EXPECT_EQ(control("lblTimer").caption, "Timer");
  EXPECT_FALSE(visible("IMGFACEK", 0));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(visible("IMG_RIGHT", k));
  // trigger() does nothing on a disabled action, so Retry is switched on by hand to be sure the
  // command runs and brings Undo back to the bar.
  form->RETRY_MENU->setEnabled(true);
  form->RETRY_MENU->trigger();
  EXPECT_EQ(bar(), (std::vector<std::string>{"(&G)ame", "(&U)ndo", "(&H)elp"}));
}

TEST_F(MenuTest, UndoEnabledWhileHiddenIsEnabledWhenShownAgain) {
  start();
  // The trip through analysis leaves Undo hidden in game mode. The enable then comes before the
  // show, and must be remembered until the item appears.
  form->mnuKaisekiMode->trigger();
  form->mnuGameMode->trigger();
  form->Menu_Enable(game::MenuItem::Undo, true);
  EXPECT_FALSE(form->Undo_MENU->isVisible());
  form->Menu_Show(game::MenuItem::Undo, true);
  EXPECT_TRUE(form->Undo_MENU->isEnabled());
}

TEST_F(MenuTest, LevelItemsFollowTheChosenLevel) {
  start();
  // The second 2 triggers an item that is already checked. A plain checkable action would toggle
  // off there, while the chosen level has to stay checked.
  for (int level : {4, 2, 2}) {
    form->Level_Menu[level]->trigger();
    for (const game::LevelInfo& item : game::kLevels)
      EXPECT_EQ(form->Level_Menu[item.number]->isChecked(), item.number == level) << level << item.number;
    EXPECT_EQ(state.Level, level);
    EXPECT_TRUE(state.Setting_Changed);
  }
}

TEST_F(MenuTest, BarCommandsActAtOnce) {
  start();
  form->game().Start();
  // The point comes from the blue image's rectangle whatever colour Start gave cell 12, since
  // centre() does not look at visibility. The click makes one move, which Undo then takes from 1
  // back to 0.
  click(Qt::LeftButton, centre("IMG_B_ON", 12));
  ASSERT_TRUE(form->Undo_MENU->isEnabled());
  form->Undo_MENU->trigger();
  EXPECT_EQ(form->game().Undo_Count, 0);
  EXPECT_FALSE(form->Undo_MENU->isEnabled());
}

TEST_F(MenuTest, ShortcutsActOnlyWhileTheirItemIsShown) {
  start();
  activate();
  key(Qt::CTRL | Qt::Key_G);  // game mode already: nothing, the clock would stop
  EXPECT_EQ(form->playMode(), 0);

  key(Qt::Key_F2);
  EXPECT_TRUE(form->Clock_Running());
  key(Qt::CTRL | Qt::Key_G);
  EXPECT_TRUE(form->Clock_Running());

  key(Qt::CTRL | Qt::Key_A);
  EXPECT_EQ(form->playMode(), 1);
  EXPECT_FALSE(form->Clock_Running());
  // Puts text into captions that the switch to analysis empties. If the second Ctrl+A ran the
  // switch again, the caption would be blank instead of keeping its 1.
  form->Result_Show(1, 4);
  key(Qt::CTRL | Qt::Key_A);  // already analysing: the captions stay
  EXPECT_EQ(control("lblCounter").caption, "最低数 1");
  key(Qt::Key_F2);
  EXPECT_FALSE(form->Clock_Running());
  EXPECT_EQ(form->playMode(), 1);

  key(Qt::CTRL | Qt::Key_G);
  EXPECT_EQ(form->playMode(), 0);
  key(Qt::Key_F2);
  EXPECT_TRUE(form->Clock_Running());
}

// Ctrl+Q, Ctrl+Z and Ctrl+N trigger Exit, Undo and Start, each only while
// its item is shown and enabled, and no item of the menus shows them.
TEST_F(MenuTest, DesktopKeysActAsTheirCommandsOnlyWhereTheyAreOffered) {
  start();
  activate();
  const QKeySequence quit(Qt::CTRL | Qt::Key_Q), undo(Qt::CTRL | Qt::Key_Z), startKey(Qt::CTRL | Qt::Key_N);
  QList<QAction*> items = form->menuBar()->actions() + form->GAME_MENU->actions();
  for (const QAction* item : items) {
    // shortcuts() returns the alternative keys of an item as well as its main one, so adding a
    // desktop key as a second shortcut fails here too.
    for (const QKeySequence& sequence : item->shortcuts()) {
      EXPECT_NE(sequence, quit) << item->text().toStdString();
      EXPECT_NE(sequence, undo) << item->text().toStdString();
      EXPECT_NE(sequence, startKey) << item->text().toStdString();
    }
  }

  struct Case {
    const char* state;
    std::function<void()> reach;
    QKeySequence key;
    // A pointer to member, because each case builds a new form. It is resolved against the current
    // window after reach() has run, where a stored QAction pointer would belong to an earlier one.
    QAction* MAIN_FORM::*command;
    bool acts;
  };
  const auto move = [this] {
    form->game().Start();
    click(Qt::LeftButton, centre("IMG_B_ON", 12));
  };
  const auto analyse = [this] { form->mnuKaisekiMode->trigger(); };
  const Case cases[] = {
      {"after load", [] {}, startKey, &MAIN_FORM::START_MENU, true},
      {"after load, Undo off", [] {}, undo, &MAIN_FORM::Undo_MENU, false},
      {"after a move", move, undo, &MAIN_FORM::Undo_MENU, true},
      {"after a move", move, startKey, &MAIN_FORM::START_MENU, true},
      {"analysing after a move, Undo hidden but on", [&] { move(); analyse(); }, undo, &MAIN_FORM::Undo_MENU, false},
      {"analysing", analyse, startKey, &MAIN_FORM::START_MENU, false},
      {"analysing", analyse, quit, &MAIN_FORM::EXIT_MENU, true},
      {"in a game", [this] { form->game().Start(); }, quit, &MAIN_FORM::EXIT_MENU, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + ", " + c.key.toString().toStdString());
    start();
    activate();
    c.reach();
    QAction* command = (*form).*c.command;
    // Confirms that reach() led to the intended state before the key is sent, so a wrong set-up is
    // not mistaken for a wrong shortcut.
    ASSERT_EQ(command->isVisible() && command->isEnabled(), c.acts);
    // Taken before the key so that the effect can be measured: after one move this is 1, and a
    // working Undo leaves 0.
    const int moves = form->game().Undo_Count;
    const std::int16_t mode = form->playMode();
    QSignalSpy commandRuns(command, &QAction::triggered);
    key(c.key);
    EXPECT_EQ(commandRuns.count(), c.acts ? 1 : 0);
    // What the command itself does: a move taken back, a new game, the window closed.
    if (!c.acts) {
      EXPECT_EQ(form->game().Undo_Count, moves);
      EXPECT_EQ(form->playMode(), mode);
      EXPECT_TRUE(form->isVisible());
    } else if (command == form->Undo_MENU) {
      EXPECT_EQ(form->game().Undo_Count, moves - 1);
    } else if (command == form->START_MENU) {
      EXPECT_TRUE(form->Clock_Running());
      EXPECT_EQ(form->game().Undo_Count, 0);
    } else {
      // Closing only hides the window. The fixture still owns the form, so it can be asked here.
      EXPECT_FALSE(form->isVisible());
    }
  }
}

// Every key of every command, after load, in a game and while analysing:
// it runs its command exactly while a player is offered the command, as the
// game has it (not as the item says, which may be wrongly off), whether the
// key is shown on the item or not.
TEST_F(MenuTest, EveryCommandKeyActsExactlyWhileItsItemIsOffered) {
  const auto move = [this] {
    form->game().Start();
    click(Qt::LeftButton, centre("IMG_B_ON", 12));
  };
  // The order of these states is the column order of kOffered. A state added here widens each row,
  // and a column left unfilled reads as false.
  const struct {
    const char* name;
    std::function<void()> reach;
  } states[] = {
      {"after load", [] {}},
      {"after a move", move},
      {"analysing after a move", [&] { move(); form->mnuKaisekiMode->trigger(); }},
  };
  // Whether each key's command is offered in each of the states above.
  const struct {
    QKeySequence key;
    bool offered[std::size(states)];
  } kOffered[] = {
      {QKeySequence(Qt::Key_F2), {true, true, false}},                // Start: a game-mode command
      {QKeySequence(Qt::CTRL | Qt::Key_N), {true, true, false}},      // Start again
      {QKeySequence(Qt::CTRL | Qt::Key_G), {false, false, true}},     // GameMode, from the analysis only
      {QKeySequence(Qt::CTRL | Qt::Key_A), {true, true, false}},      // AnalyzeMode, from a game only
      {QKeySequence(Qt::CTRL | Qt::Key_Q), {true, true, true}},       // Exit
      {QKeySequence(Qt::CTRL | Qt::Key_Z), {false, true, false}},     // Undo: after a move, in a game
      {QKeySequence(Qt::Key_F3), {true, true, true}},                 // the board read out
      {QKeySequence(Qt::Key_F4), {true, true, true}},                 // the status read out
  };
  // Keeps "not offered" apart from "not in the table": the first is false, the second is nullopt
  // and stops the test, so a new command key cannot go by unnoticed.
  const auto expected = [&](const QKeySequence& sequence, std::size_t state) -> std::optional<bool> {
    for (const auto& row : kOffered)
      if (row.key == sequence) return row.offered[state];
    return std::nullopt;
  };
  // A key of the window alone has an item that no menu shows.
  const auto windowItem = [this](const QKeySequence& sequence) -> QAction* {
    for (QAction* action : form->actions()) {
      if (action->shortcut() == sequence) return action;
    }
    return nullptr;
  };
  int keys = 0;
  for (std::size_t s = 0; s < std::size(states); ++s) {
    for (const MAIN_FORM::Command& command : MAIN_FORM::commands()) {
      // A command may have a shown key, a hidden key or both; an empty sequence means it lacks
      // that one.
      for (const QKeySequence& sequence : {command.key, command.hiddenKey}) {
        if (sequence.isEmpty()) continue;
        SCOPED_TRACE(std::string(states[s].name) + ", " + sequence.toString().toStdString());
        const std::optional<bool> offered = expected(sequence, s);
        ASSERT_TRUE(offered.has_value()) << "a command key this test does not know: say when it is offered";
        ++keys;
        // Each key gets a fresh window, since the one before may have changed the mode, started a
        // game or closed the window.
        start();
        activate();
        states[s].reach();
        QAction* item = command.item ? (*form).*command.item : windowItem(sequence);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible() && item->isEnabled(), *offered) << "the item is shown and enabled";
        QSignalSpy runs(item, &QAction::triggered);
        key(sequence);
        // An exact count also catches a key that runs its command twice. If two enabled actions
        // shared the key, Qt would find it ambiguous and trigger neither, giving 0.
        EXPECT_EQ(runs.count(), *offered ? 1 : 0);
      }
    }
  }
  // Eight rows in three states make 24. A row whose key no command has would leave 21, and a key
  // held by two commands would give 27.
  EXPECT_EQ(keys, static_cast<int>(std::size(kOffered) * std::size(states))) << "a key of the table has no command";
}

TEST_F(MenuTest, MessageBoxHasOnlyOkNoIconAndTheProgramTitle) {
  start();
  bool seen = false;
  // Queued before the box opens, because NoAnswer_Tell blocks in the box's own event loop. The
  // timer fires inside that loop, checks the box and clicks OK, which lets the call return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), "TAVI");
    EXPECT_EQ(box->text(), "解答がありませんでした");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  form->NoAnswer_Tell();
  // An ASSERT in the lambda leaves only the lambda, and the timer might never fire, so this flag
  // shows that the checks were reached.
  EXPECT_TRUE(seen);
}

TEST_F(MenuTest, ClockTicksIntoTheGame) {
  start();
  form->game().Start();
  // qWaitFor keeps the event loop running so that the clock's timer can fire. It returns as soon
  // as the time reaches 1 and gives up after 3000 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->game().Game_Time >= 1; }, 3000));
  EXPECT_TRUE(visible("IMGTIM1", 1));
}

TEST_F(MenuTest, WindowComesUpWhereItWasLeft) {
  // Stored places count 15 to the pixel: 3000 / 15 = 200 and 2250 / 15 = 150. They must be written
  // before start(), which places the window.
  store("Main_Left", "3000");
  store("Main_Top", "2250");
  start();
  EXPECT_EQ(form->pos(), QPoint(200, 150));
}

}  // namespace
}  // namespace ui::testing
