// Every command of the main window, one row each: its item and caption, its
// keys, when it is offered, the call it makes and what a screen reader hears
// after it. The menus, the keys and the speech are built from these rows.
#include <QCoreApplication>

#include "ui/main_form.h"

namespace ui {

// Holds the window's commands as rows of captureless lambdas, which lets one table serve every
// window: each row gets its window as an argument. A chosen row goes to runCommand, which makes
// its call and then its tell. The table is static, so the returned span and references to its rows
// stay valid after the function returns. Row order is part of the contract: it is the menu order,
// and commandItems is indexed by it.
std::span<const MAIN_FORM::Command> MAIN_FORM::commands() {
  using Place = Command::Place;
  using Shown = Command::Shown;
  using Before = const SpeechBefore&;
  // Built on the first call. QT_TR_NOOP only marks a caption for translation, so the rows hold the
  // untranslated text. A row with neither caption nor levels, such as A1_MENU, is a separator. The
  // levels row also has no caption, but its flag makes it one item per level. The initializers
  // must keep the order in which Command declares its fields.
  static const Command table[] = {
      {.item = &MAIN_FORM::START_MENU, .caption = QT_TR_NOOP("(&S)tart"), .key = QKeySequence(Qt::Key_F2),
       .hiddenKey = QKeySequence(Qt::CTRL | Qt::Key_N), .shown = Shown::GameMode,
       .call = [](MAIN_FORM& w, int) { w.theGame.Start(); },
       .tell = [](MAIN_FORM& w, Before) { w.tellStarted(false); }},
      {.item = &MAIN_FORM::RETRY_MENU, .caption = QT_TR_NOOP("(&R)etry"), .shown = Shown::GameMode,
       .ruledBy = game::MenuItem::Retry,
       .call = [](MAIN_FORM& w, int) { w.theGame.Retry(); },
       .tell = [](MAIN_FORM& w, Before) { w.tellStarted(true); }},
      {.item = &MAIN_FORM::Answer_Menu, .caption = QT_TR_NOOP("A(&n)swer"), .shown = Shown::GameModeAsTheGameSays,
       .ruledBy = game::MenuItem::Answer,
       .call = [](MAIN_FORM& w, int) { w.theGame.Answer(); },
       .tell = [](MAIN_FORM& w, Before) { w.tellAnswer(); }},
      {.item = &MAIN_FORM::A1_MENU, .shown = Shown::GameMode},
      {.levels = true, .shown = Shown::GameMode,
       .call = [](MAIN_FORM& w, int level) { w.theGame.Level_Change(level); },
       .tell = [](MAIN_FORM& w, Before) { w.tellLevel(); }},
      {.item = &MAIN_FORM::A2_MENU, .shown = Shown::GameMode},
      {.item = &MAIN_FORM::mnuGameMode, .caption = QT_TR_NOOP("(&G)ameMode"),
       .key = QKeySequence(Qt::CTRL | Qt::Key_G), .shown = Shown::AnalysisMode,
       .call = [](MAIN_FORM& w, int) { w.GameMode_Start(); },
       .tell = [](MAIN_FORM& w, Before) { w.tellMode(); }},
      {.item = &MAIN_FORM::mnuKaisekiMode, .caption = QT_TR_NOOP("(&A)nalyzeMode"),
       .key = QKeySequence(Qt::CTRL | Qt::Key_A), .shown = Shown::GameMode,
       .call =
           [](MAIN_FORM& w, int) {
             // Unlike the way back to game mode, this takes two calls, one on the window and one
             // on the analysis; tellMode speaks only after both.
             w.KaisekiMode_Start();
             w.kaiseki.Enter();
           },
       .tell = [](MAIN_FORM& w, Before) { w.tellMode(); }},
      {.item = &MAIN_FORM::A6_MENU},
      {.item = &MAIN_FORM::HiScore_MENU, .caption = QT_TR_NOOP("(&H)igh Score"),
       .call = [](MAIN_FORM& w, int) { w.hiScoreCommand(); }},
      {.item = &MAIN_FORM::A3_MENU},
      {.item = &MAIN_FORM::ABOUT_MENU, .caption = QT_TR_NOOP("About"),
       .call = [](MAIN_FORM& w, int) { w.aboutCommand(); }},
      {.item = &MAIN_FORM::A4_MENU},
      {.item = &MAIN_FORM::EXIT_MENU, .caption = QT_TR_NOOP("E(&x)it"),
       .hiddenKey = QKeySequence(Qt::CTRL | Qt::Key_Q),
       .call = [](MAIN_FORM& w, int) { w.close(); }},
      {.item = &MAIN_FORM::A5_MENU},
      {.item = &MAIN_FORM::UNINSTALL_MENU, .caption = QT_TR_NOOP("UnInstall"),
       .call = [](MAIN_FORM& w, int) { w.unInstallCommand(); }},

      // The other three items of the bar act at once when chosen.
      {.item = &MAIN_FORM::Undo_MENU, .place = Place::Bar, .caption = QT_TR_NOOP("(&U)ndo"),
       .hiddenKey = QKeySequence(Qt::CTRL | Qt::Key_Z), .shown = Shown::GameModeAsTheGameSays,
       .ruledBy = game::MenuItem::Undo,
       .call = [](MAIN_FORM& w, int) { w.theGame.Undo(); },
       .tell = [](MAIN_FORM& w, Before before) { w.tellUndone(before); }},
      {.item = &MAIN_FORM::mnuClear, .place = Place::Bar, .caption = QT_TR_NOOP("(&C)lear"),
       .shown = Shown::AnalysisMode,
       .call = [](MAIN_FORM& w, int) { w.kaiseki.Clear_Pad(); },
       .tell = [](MAIN_FORM& w, Before) { w.tellPadCleared(); }},
      {.item = &MAIN_FORM::HELPMENU, .place = Place::Bar, .caption = QT_TR_NOOP("(&H)elp"),
       .call = [](MAIN_FORM& w, int) { w.helpCommand(); }},

      // For a screen-reader player, on keys the menus and the board leave
      // free, next to F2's Start.
      {.place = Place::Key, .key = QKeySequence(Qt::Key_F3), .tell = [](MAIN_FORM& w, Before) { w.tellBoard(); }},
      {.place = Place::Key, .key = QKeySequence(Qt::Key_F4), .tell = [](MAIN_FORM& w, Before) { w.tellStatus(); }},
  };
  return table;
}

// Looks a row up by the member it names, not by the action's value, so it works before the menus
// exist. Only the shown key counts: START_MENU gives F2, not Ctrl+N, and EXIT_MENU gives an empty
// sequence although Ctrl+Q is its hidden key.
QKeySequence MAIN_FORM::commandKey(QAction* MAIN_FORM::*item) {
  for (const Command& command : commands()) {
    if (command.item == item) return command.key;
  }
  return {};
}

void MAIN_FORM::runCommand(const Command& command, int level) {
  // Taken before the call, which may change the board and the move count; tellUndone measures its
  // words against this state.
  const SpeechBefore before = speechBefore();
  // The F3 and F4 rows have no call and only speak.
  if (command.call) command.call(*this, level);
  if (command.tell) command.tell(*this, before);
}

}  // namespace ui
