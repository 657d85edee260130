// The main window: the board, the move counter, the faces and the clock below
// a menu bar, in game mode or analysis mode. It carries out every request of
// the game and of the analysis mode, and turns pointer presses and menu
// commands into theirs.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "game/app_state.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/window_requests.h"
#include "solver/kaiseki_mode.h"
#include "solver/kaiseki_requests.h"
#include "store/settings.h"
#include "ui/board_keys.h"
#include "ui/surface.h"

class QMessageBox;

namespace dialogs {
class ABOUT_FORM;
class HISCORE_FORM;
}  // namespace dialogs

namespace ui {

class Announcer;

class MAIN_FORM : public QMainWindow, public game::WindowRequests, public solver::KaisekiRequests {
  Q_OBJECT

 public:
  MAIN_FORM(game::AppState& state, store::Settings& settings);
  ~MAIN_FORM() override;

  game::Game& game() { return theGame; }
  solver::KaisekiMode& kaisekiMode() { return kaiseki; }
  Surface& surface() { return *board; }
  BoardKeys& boardKeys() { return *keys; }
  Announcer& announcements() { return *announcer; }
  const QTimer& clock() const { return Time; }
  std::int16_t playMode() const { return Play_Mode; }

  // The values of Play_Mode.
  static constexpr std::int16_t kGameMode = 0;
  static constexpr std::int16_t kAnalysisMode = 1;

  // Runs once, after Game_Init, so that the level menu shows the stored level.
  void Form_Load();
  void GameMode_Start();
  void KaisekiMode_Start();
  void Level_Check();
  // The closing steps, run once whatever ends the window: its place, the
  // dialogs' places, then the records and level when they changed.
  void Form_Unload();
  // UnInstall's last step, which ends the program by leaving the
  // application's event loop. A test that must keep the application running
  // gives its own.
  void setProgramEnd(std::function<void()> end) { programEnd = std::move(end); }
  // Closes the window as its close box does, for a signal or the session
  // ending: nobody may be there to answer a message box, so a save that
  // failed is told on standard error instead, and a box already telling it
  // is taken away.
  void closeFromOutside();

  // The menu items, for whoever wires the dialogs and for tests.
  QMenu* GAME_MENU = nullptr;
  QAction* START_MENU = nullptr;
  QAction* RETRY_MENU = nullptr;
  QAction* Answer_Menu = nullptr;
  QAction* A1_MENU = nullptr;
  std::array<QAction*, game::kLevelSlots> Level_Menu{};  // by level number
  QAction* A2_MENU = nullptr;
  QAction* mnuGameMode = nullptr;
  QAction* mnuKaisekiMode = nullptr;
  QAction* A6_MENU = nullptr;
  QAction* HiScore_MENU = nullptr;
  QAction* A3_MENU = nullptr;
  QAction* ABOUT_MENU = nullptr;
  QAction* A4_MENU = nullptr;
  QAction* EXIT_MENU = nullptr;
  QAction* A5_MENU = nullptr;
  QAction* UNINSTALL_MENU = nullptr;
  QAction* Undo_MENU = nullptr;
  QAction* mnuClear = nullptr;
  QAction* HELPMENU = nullptr;

  struct Command;
  // The window's commands in the order of the menus (main_form_commands.cpp).
  static std::span<const Command> commands();
  static QKeySequence commandKey(QAction* MAIN_FORM::*item);  // the key shown on that item

  // game::WindowRequests and solver::KaisekiRequests
  void Cell_Show(int i, game::CellColour colour, game::CellLook look) override;
  void Cells_Enable() override;
  void Cells_Disable() override;
  void Count_Show(std::int16_t undoCount) override;
  void Time_Show(std::int16_t gameTime) override;
  void Face_Reset() override;
  void Face_Show(int face, bool shown) override;
  void Answer_Clear() override;
  void Answer_Label(int i, const std::string& caption) override;
  void Menu_Show(game::MenuItem item, bool shown) override;
  void Menu_Enable(game::MenuItem item, bool enabled) override;
  void Level_Menu_Check(int level, bool checked) override;
  void Clock_Start() override;
  void Clock_Stop() override;
  bool Clock_Running() const override;
  void Setting_Read() override;
  void HiScore_Open() override;
  void Random_Seed() override;
  double Random_Next() override;
  void Answer_Number(const solver::Press_Pattern& pattern) override;
  void Result_Show(int fewestPresses, int answers) override;
  void Result_Clear() override;
  void Arrow_Show(solver::Arrow arrow, int image, bool shown) override;
  void Arrow_Enable(solver::Arrow arrow, int image, bool enabled) override;
  void FaceK_Show(int image, bool shown) override;
  void NoAnswer_Tell() override;

  void Picture_Copy();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr std::size_t kDigitPositions = 5;

  QString lostSaveText() const;
  void tellLostSaveOnStandardError() const;
  // The controls' ids on the surface, by array and element.
  struct Ids {
    std::array<int, game::kCells> B_ON{}, B_OFF{}, R_ON{}, R_OFF{}, Answer_Label{};
    std::array<std::array<int, 10>, kDigitPositions> digits{};  // by Digit_Shown position
    std::array<int, 4> FACE{};
    std::array<int, 2> FACEK{};
    std::array<int, 3> LEFT{}, RIGHT{};
    int lblCounter = Surface::kNone;
    // Named for the clock above which it stands; in analysis mode it shows the number of answers.
    int lblTimer = Surface::kNone;
  };
  // What a press on a control is for; every other control takes none.
  enum class PressTarget { None, Cell, Face, AnalysisFace, LeftArrow, RightArrow };

  void buildControls();  // main_form_controls.cpp
  void buildMenus();     // main_form_menus.cpp
  void runCommand(const Command& command, int level);
  void showCommandsOf(std::int16_t mode);
  QAction* menuAction(game::MenuItem item) const;
  void Digits_Show(int first, std::span<const int> digits);  // from position first on

  void Cell_MouseDown(int i, int button);
  void Cell_MouseUp(int i, int button);
  void Cell_Release(int i, game::PressKind kind);
  PressTarget pressTarget(int id) const;
  void controlPressed(int id, int button);
  void controlReleased(int id, int button);

  // Commands whose windows are built elsewhere; each is wired in one line.
  void hiScoreCommand();
  void aboutCommand();
  void helpCommand();
  void unInstallCommand();
  void takeBackTheKeys();  // after a modal dialog

  // What a screen-reader player hears after a step (main_form_speech.cpp).
  struct SpeechBefore {  // what a step's words measure its changes against
    game::Board board{};
    std::int16_t moves = 0;
    bool hundredth = false;
    int answerNow = 0;
  };
  SpeechBefore speechBefore() const;
  std::vector<int> numberedCells() const;  // in cell order
  int shownNumber(int i) const;            // 0 when cell i shows none
  void armStartHint();  // the start hint, told at the board's first focus
  void tellStartHint();
  void tellWhatALateReaderMissed();
  void tellStarted(bool retry);
  void tellPressed(int i, game::PressKind kind, const SpeechBefore& before);
  void tellClearedIfSo();  // after a release or an Undo
  void tellCleared();
  QString clearWords() const;
  void tellUndone(const SpeechBefore& before);
  void tellRecord(int level, std::int16_t seconds);  // after the record dialog took a new record's name
  void tellRecordsCleared();  // by the record table's Clear, while the table is up
  void tellAnswer();
  void tellLevel();
  void tellMode();
  void tellPadCleared();
  void tellTimeUp();
  void tellAnalysed();
  void tellStepped(const SpeechBefore& before);
  void tellBoard();
  void tellStatus();

  game::AppState& state;
  store::Settings& settings;
  Surface* board = nullptr;  // the central widget
  BoardKeys* keys = nullptr;  // owned by the board
  Announcer* announcer = nullptr;  // owned by the board
  bool clearTold = false;  // this step's clear was told by the record dialog
  bool startHintTold = false;
  QMetaObject::Connection startHintWatch;  // on the application's focus changes
  // Hears of a screen reader coming while the window is up.
  struct ReaderArrival : QAccessible::ActivationObserver {
    explicit ReaderArrival(MAIN_FORM& form) : form(form) { QAccessible::installActivationObserver(this); }
    ~ReaderArrival() override { QAccessible::removeActivationObserver(this); }
    ReaderArrival(const ReaderArrival&) = delete;
    ReaderArrival& operator=(const ReaderArrival&) = delete;
    void accessibilityActiveChanged(bool active) override;
    MAIN_FORM& form;
  };
  ReaderArrival readerArrival{*this};
  Ids ids;
  QTimer Time;
  std::mt19937 random;
  std::int16_t Play_Mode = kGameMode;
  // The digit each position shows: the move counter's two, then the clock's three.
  std::array<std::int16_t, kDigitPositions> Digit_Shown{};
  std::vector<PressTarget> pressTargets;  // by control id
  std::vector<QAction*> commandItems;     // by row of commands(); none for the level list
  std::array<int, 3> pressKinds{-1, -1, -1};  // by button 1 and 2: the kind of its last press on a cell
  bool loaded = false;
  bool unloaded = false;  // closed, or uninstalled: nothing more is saved
  std::function<void()> programEnd;  // none: QCoreApplication::exit(0)
  bool closedFromOutside = false;
  QMessageBox* lostSaveBox = nullptr;  // while the close waits on the box that tells a lost save
  dialogs::HISCORE_FORM* hiScoreForm = nullptr;  // made on first use, owned here
  dialogs::ABOUT_FORM* aboutForm = nullptr;
  game::Game theGame;
  solver::KaisekiMode kaiseki;
};

// One command of the window: an item of the game list or of the bar, or a key
// alone, with when it is offered, what it does and what a screen reader hears
// after it. Its item is made and kept up from this row alone.
struct MAIN_FORM::Command {
  enum class Place { GameList, Bar, Key };
  // The game shows and hides the items it rules within game mode itself;
  // analysis mode shows none of them.
  enum class Shown { Always, GameMode, AnalysisMode, GameModeAsTheGameSays };

  QAction* MAIN_FORM::*item = nullptr;  // the member naming it, if any
  Place place = Place::GameList;
  const char* caption = nullptr;  // translated in MAIN_FORM's context; none: a separator
  bool levels = false;            // one checkable item per level, captioned by the level
  QKeySequence key{};             // shown on its item
  QKeySequence hiddenKey{};       // shown on no item; acts only while the item is shown and enabled
  Shown shown = Shown::Always;
  std::optional<game::MenuItem> ruledBy{};  // shown and enabled by the game's requests, off at load
  void (*call)(MAIN_FORM& window, int level) = nullptr;  // level: a level item's number
  void (*tell)(MAIN_FORM& window, const SpeechBefore& before) = nullptr;
};

}  // namespace ui
