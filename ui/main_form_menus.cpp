// The menu bar, its commands, and the two modes that decide which of its
// items are shown.
#include <QCoreApplication>
#include <QMenuBar>

#include "art/fonts.h"
#include "game/levels.h"
#include "game/texts.h"
#include "ui/main_form.h"
#include "ui/menu_bar.h"

namespace ui {

using art::programFont;

namespace {

// A key a desktop player tries out of habit (Ctrl+Q, Ctrl+Z, Ctrl+N), kept
// out of the menus so that they read exactly as before: it triggers its
// command's item, only while that item is shown and enabled, as the item's
// own shortcut would.
void addHiddenKey(QWidget& window, QAction* command, QKeySequence key) {
  auto* hidden = new QAction(&window);
  hidden->setShortcut(key);
  QObject::connect(hidden, &QAction::triggered, command, [command] {
    if (command->isVisible() && command->isEnabled()) command->trigger();
  });
  window.addAction(hidden);
}

}  // namespace

void MAIN_FORM::buildMenus() {
  setMenuBar(new MenuBar);
  QMenuBar* bar = menuBar();
  bar->setFont(programFont(9.75));
  GAME_MENU = bar->addMenu(tr("(&G)ame"));
  GAME_MENU->setFont(programFont(9.75));

  START_MENU = GAME_MENU->addAction(tr("(&S)tart"), this, [this] {
    theGame.Start();
    tellStarted(false);
  });
  START_MENU->setShortcut(Qt::Key_F2);
  RETRY_MENU = GAME_MENU->addAction(tr("(&R)etry"), this, [this] {
    theGame.Retry();
    tellStarted(true);
  });
  Answer_Menu = GAME_MENU->addAction(tr("A(&n)swer"), this, [this] {
    theGame.Answer();
    tellAnswer();
  });
  A1_MENU = GAME_MENU->addSeparator();
  for (const game::LevelInfo& level : game::kLevels) {
    const int k = level.number;
    Level_Menu[k] = GAME_MENU->addAction(QCoreApplication::translate(game::kTextContext, level.menuCaption), this,
                                         [this, k] {
                                           theGame.Level_Change(k);
                                           tellLevel();
                                         });
    Level_Menu[k]->setCheckable(true);
  }
  Level_Menu[1]->setChecked(true);
  A2_MENU = GAME_MENU->addSeparator();
  mnuGameMode = GAME_MENU->addAction(tr("(&G)ameMode"), this, [this] {
    GameMode_Start();
    tellMode();
  });
  mnuGameMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  mnuGameMode->setVisible(false);
  mnuKaisekiMode = GAME_MENU->addAction(tr("(&A)nalyzeMode"), this, [this] {
    KaisekiMode_Start();
    kaiseki.Enter();
    tellMode();
  });
  mnuKaisekiMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  A6_MENU = GAME_MENU->addSeparator();
  HiScore_MENU = GAME_MENU->addAction(tr("(&H)igh Score"), this, [this] { hiScoreCommand(); });
  A3_MENU = GAME_MENU->addSeparator();
  ABOUT_MENU = GAME_MENU->addAction(tr("About"), this, [this] { aboutCommand(); });
  A4_MENU = GAME_MENU->addSeparator();
  EXIT_MENU = GAME_MENU->addAction(tr("E(&x)it"), this, [this] { close(); });
  A5_MENU = GAME_MENU->addSeparator();
  UNINSTALL_MENU = GAME_MENU->addAction(tr("UnInstall"), this, [this] { unInstallCommand(); });

  // The other three items of the bar act at once when chosen.
  Undo_MENU = bar->addAction(tr("(&U)ndo"), this, [this] {
    const SpeechBefore before = speechBefore();
    theGame.Undo();
    tellUndone(before);
  });
  mnuClear = bar->addAction(tr("(&C)lear"), this, [this] {
    kaiseki.Clear_Pad();
    tellPadCleared();
  });
  mnuClear->setVisible(false);
  HELPMENU = bar->addAction(tr("(&H)elp"), this, [this] { helpCommand(); });

  addHiddenKey(*this, EXIT_MENU, QKeySequence(Qt::CTRL | Qt::Key_Q));
  addHiddenKey(*this, Undo_MENU, QKeySequence(Qt::CTRL | Qt::Key_Z));
  addHiddenKey(*this, START_MENU, QKeySequence(Qt::CTRL | Qt::Key_N));
}

QAction* MAIN_FORM::menuAction(game::MenuItem item) const {
  switch (item) {
    case game::MenuItem::Retry: return RETRY_MENU;
    case game::MenuItem::Undo: return Undo_MENU;
    case game::MenuItem::Answer: return Answer_Menu;
  }
  return nullptr;
}

// A hidden item keeps the enabled state it is given and takes it up when
// shown again; while hidden it is off, shortcut included.
void MAIN_FORM::Menu_Show(game::MenuItem item, bool shown) { menuAction(item)->setVisible(shown); }

void MAIN_FORM::Menu_Enable(game::MenuItem item, bool enabled) { menuAction(item)->setEnabled(enabled); }

void MAIN_FORM::Level_Menu_Check(int level, bool checked) { Level_Menu[level]->setChecked(checked); }

void MAIN_FORM::Level_Check() {
  for (const game::LevelInfo& level : game::kLevels) Level_Menu[level.number]->setChecked(level.number == state.Level);
}

void MAIN_FORM::GameMode_Start() {
  START_MENU->setVisible(true);
  RETRY_MENU->setVisible(true);
  for (const game::LevelInfo& level : game::kLevels) Level_Menu[level.number]->setVisible(true);
  mnuKaisekiMode->setVisible(true);
  mnuGameMode->setVisible(false);
  mnuClear->setVisible(false);
  A1_MENU->setVisible(true);
  A2_MENU->setVisible(true);
  for (int id : ids.FACEK) board->setControlVisible(id, false);
  board->setCaption(ids.lblCounter, tr("Counter"));
  board->setCaption(ids.lblTimer, tr("Timer"));
  for (int k = 0; k < 3; ++k) {
    board->setControlVisible(ids.LEFT[k], false);
    board->setControlVisible(ids.RIGHT[k], false);
  }
  Clock_Stop();
  Play_Mode = kGameMode;
}

void MAIN_FORM::KaisekiMode_Start() {
  board->prepareCaptionsNow();  // what an analysis shows, ready before the first one
  Undo_MENU->setVisible(false);
  START_MENU->setVisible(false);
  RETRY_MENU->setVisible(false);
  Answer_Menu->setVisible(false);
  for (const game::LevelInfo& level : game::kLevels) Level_Menu[level.number]->setVisible(false);
  mnuGameMode->setVisible(true);
  mnuKaisekiMode->setVisible(false);
  mnuClear->setVisible(true);
  A1_MENU->setVisible(false);
  A2_MENU->setVisible(false);
  board->setControlVisible(ids.FACEK[0], true);
  board->setControlVisible(ids.FACEK[1], false);
  board->setCaption(ids.lblCounter, QString());
  board->setCaption(ids.lblTimer, QString());
  for (auto* arrow : {&ids.LEFT, &ids.RIGHT}) {
    board->setControlVisible((*arrow)[0], false);
    board->setControlVisible((*arrow)[1], false);
    board->setControlVisible((*arrow)[2], true);
  }
  Clock_Stop();
  Play_Mode = kAnalysisMode;
}

}  // namespace ui
