// The menu bar, its commands, and the two modes that decide which of its
// items are shown.
#include <QCoreApplication>
#include <QMenuBar>

#include <span>
#include <vector>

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

  const std::span<const Command> rows = commands();
  commandItems.assign(rows.size(), nullptr);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Command& command = rows[r];
    if (command.levels) {
      for (const game::LevelInfo& level : game::kLevels) {
        const int k = level.number;
        Level_Menu[k] = GAME_MENU->addAction(QCoreApplication::translate(game::kTextContext, level.menuCaption),
                                             this, [this, &command, k] { runCommand(command, k); });
        Level_Menu[k]->setCheckable(true);
      }
      Level_Menu[1]->setChecked(true);
      continue;
    }
    QAction* item = nullptr;
    if (!command.caption && command.place == Command::Place::GameList) {
      item = GAME_MENU->addSeparator();
    } else {
      const auto run = [this, &command] { runCommand(command, 0); };
      if (command.place == Command::Place::Key) {
        item = new QAction(this);
        connect(item, &QAction::triggered, this, run);
        addAction(item);
      } else {
        item = command.place == Command::Place::Bar ? bar->addAction(tr(command.caption), this, run)
                                                    : GAME_MENU->addAction(tr(command.caption), this, run);
      }
      item->setShortcut(command.key);
    }
    if (command.shown == Command::Shown::AnalysisMode) item->setVisible(false);
    if (!command.hiddenKey.isEmpty()) addHiddenKey(*this, item, command.hiddenKey);
    if (command.item) this->*command.item = item;
    commandItems[r] = item;
  }
}

QAction* MAIN_FORM::menuAction(game::MenuItem item) const {
  const std::span<const Command> rows = commands();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].ruledBy == item) return commandItems[r];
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

// The items of the mode shown and the other mode's hidden; in game mode the
// game itself shows the items it rules.
void MAIN_FORM::showCommandsOf(std::int16_t mode) {
  const bool game = mode == kGameMode;
  const std::span<const Command> rows = commands();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Command::Shown when = rows[r].shown;
    if (when == Command::Shown::Always || (game && when == Command::Shown::GameModeAsTheGameSays)) continue;
    const bool shown = when == (game ? Command::Shown::GameMode : Command::Shown::AnalysisMode);
    if (rows[r].levels) {
      for (const game::LevelInfo& level : game::kLevels) Level_Menu[level.number]->setVisible(shown);
    } else {
      commandItems[r]->setVisible(shown);
    }
  }
}

void MAIN_FORM::GameMode_Start() {
  showCommandsOf(kGameMode);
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
  showCommandsOf(kAnalysisMode);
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
