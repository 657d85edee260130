#include "ui/main_form.h"

#include <QLayout>
#include <QMessageBox>

#include <chrono>
#include <utility>

#include "art/fonts.h"
#include "art/pictures.h"
#include "ui/analysis_captions.h"
#include "ui/announcer.h"
#include "ui/surface_accessible.h"

namespace ui {

using art::programFont;
using art::programIcon;

namespace {

constexpr QSize kClientTwips{2910, 3540};
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

MAIN_FORM::MAIN_FORM(game::AppState& state, store::Settings& settings)
    : state(state), settings(settings), theGame(state, *this),
      kaiseki(theGame.board, *this) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(programIcon());
  setFont(programFont(9.75));
  // Menus and message boxes are windows of their own; they take the font too.
  setAttribute(Qt::WA_WindowPropagation);

  board = new Surface(kClientTwips, this);
  setCentralWidget(board);
  buildControls();
  keys = new BoardKeys(*board);
  announcer = new Announcer(*board);
  installSurfaceAccessibility();
  buildMenus();
  armStartHint();
  // The window is exactly its menu bar over the client area, never resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Time.setInterval(1000);
  connect(&Time, &QTimer::timeout, this, [this] {
    theGame.Clock_Tick();
    if (!Time.isActive()) tellTimeUp();
  });
  connect(board, &Surface::pressed, this, &MAIN_FORM::controlPressed);
  connect(board, &Surface::released, this, &MAIN_FORM::controlReleased);
}

// The board lets go of the focus while the window's widgets are taken down,
// after this window has stopped being one: the start hint must not hear it.
MAIN_FORM::~MAIN_FORM() { disconnect(startHintWatch); }

void MAIN_FORM::Form_Load() {
  if (loaded) return;
  loaded = true;
  settings.Position_Read(*this, "Main_Left", "Main_Top");
  setWindowTitle(tr("TAVI for Win32"));
  Picture_Copy();
  Count_Show(theGame.Undo_Count);
  show();
  Cells_Disable();
  Level_Check();
  for (const Command& command : commands()) {
    if (!command.ruledBy) continue;
    QAction* item = menuAction(*command.ruledBy);
    item->setEnabled(false);
    if (command.shown == Command::Shown::GameModeAsTheGameSays) item->setVisible(true);
  }
  Play_Mode = kGameMode;
  GameMode_Start();
}

void MAIN_FORM::Picture_Copy() {
  for (auto& position : ids.digits) {
    for (int k = 0; k < 10; ++k) board->setPicture(position[k], board->control(ids.digits[0][k]).picture);
  }
  for (auto* cells : {&ids.B_ON, &ids.B_OFF, &ids.R_ON, &ids.R_OFF}) {
    for (int i = 1; i < game::kCells; ++i) board->setPicture((*cells)[i], board->control((*cells)[0]).picture);
  }
}

// Cells ---------------------------------------------------------------------

void MAIN_FORM::Cell_Show(int i, game::CellColour colour, game::CellLook look) {
  // Exactly one of the four images: a pressed look never lingers under a
  // raised one, even when a reset runs while the cell is held down.
  const bool blue = colour == game::Blue;
  const bool raised = look == game::CellLook::Raised;
  board->setControlVisible(ids.B_ON[i], blue && raised);
  board->setControlVisible(ids.B_OFF[i], blue && !raised);
  board->setControlVisible(ids.R_ON[i], !blue && raised);
  board->setControlVisible(ids.R_OFF[i], !blue && !raised);
}

void MAIN_FORM::Cells_Enable() {
  for (int i = 0; i < game::kCells; ++i) {
    board->setControlEnabled(ids.R_ON[i], true);
    board->setControlEnabled(ids.B_ON[i], true);
  }
}

void MAIN_FORM::Cells_Disable() {
  for (int i = 0; i < game::kCells; ++i) {
    board->setControlEnabled(ids.R_ON[i], false);
    board->setControlEnabled(ids.B_ON[i], false);
  }
}

// Digits and faces ------------------------------------------------------------

void MAIN_FORM::Digits_Show(int first, std::span<const int> digits) {
  for (int p = first; p < first + static_cast<int>(digits.size()); ++p) {
    const int d = digits[static_cast<std::size_t>(p - first)];
    if (d == Digit_Shown[p]) continue;
    board->setControlVisible(ids.digits[p][Digit_Shown[p]], false);
    board->setControlVisible(ids.digits[p][d], true);
    Digit_Shown[p] = static_cast<std::int16_t>(d);
  }
}

void MAIN_FORM::Count_Show(std::int16_t undoCount) {
  const int tens = undoCount / 10;
  const int digits[] = {tens, undoCount - 10 * tens};
  Digits_Show(0, digits);
}

void MAIN_FORM::Time_Show(std::int16_t gameTime) {
  const int hundreds = gameTime / 100;
  const int tens = (gameTime - 100 * hundreds) / 10;
  const int digits[] = {hundreds, tens, gameTime - 100 * hundreds - 10 * tens};
  Digits_Show(2, digits);
}

void MAIN_FORM::Face_Reset() {
  board->setControlVisible(ids.FACE[0], true);
  for (int f = 1; f <= 3; ++f) board->setControlVisible(ids.FACE[f], false);
}

void MAIN_FORM::Face_Show(int face, bool shown) { board->setControlVisible(ids.FACE[face], shown); }

void MAIN_FORM::FaceK_Show(int image, bool shown) { board->setControlVisible(ids.FACEK[image], shown); }

void MAIN_FORM::Arrow_Show(solver::Arrow arrow, int image, bool shown) {
  board->setControlVisible((arrow == solver::Arrow::Left ? ids.LEFT : ids.RIGHT)[image], shown);
}

void MAIN_FORM::Arrow_Enable(solver::Arrow arrow, int image, bool enabled) {
  board->setControlEnabled((arrow == solver::Arrow::Left ? ids.LEFT : ids.RIGHT)[image], enabled);
}

// Numbers and captions ----------------------------------------------------------

void MAIN_FORM::Answer_Clear() {
  for (int id : ids.Answer_Label) {
    board->setControlVisible(id, false);
    board->setCaption(id, QString());
  }
}

void MAIN_FORM::Answer_Label(int i, const std::string& caption) {
  board->setCaption(ids.Answer_Label[i], text(caption));
  board->setControlVisible(ids.Answer_Label[i], true);
}

void MAIN_FORM::Answer_Number(const solver::Press_Pattern& pattern) {
  int n = 0;
  for (int j = 0; j < game::kCells; ++j) {
    const int id = ids.Answer_Label[j];
    if (pattern[j] == 0) {
      ++n;
      board->setCaption(id, QString::number(n));
      board->setControlVisible(id, true);
    } else {
      board->setCaption(id, QString());
      board->setControlVisible(id, false);
    }
  }
}

void MAIN_FORM::Result_Show(int fewestPresses, int answers) {
  board->setCaption(ids.lblCounter, fewestPressesCaption(fewestPresses));
  board->setCaption(ids.lblTimer, answerCountCaption(answers));
}

void MAIN_FORM::Result_Clear() {
  board->setCaption(ids.lblCounter, QString());
  board->setCaption(ids.lblTimer, QString());
}

// Only an OK button and no icon, under the program's title.
void MAIN_FORM::NoAnswer_Tell() {
  QMessageBox box(QMessageBox::NoIcon, tr("TAVI"), tr("解答がありませんでした"),
                  QMessageBox::Ok, this);
  box.exec();
  takeBackTheKeys();
}

// The clock, the store and the dice -------------------------------------------

void MAIN_FORM::Clock_Start() { Time.start(); }

void MAIN_FORM::Clock_Stop() { Time.stop(); }

bool MAIN_FORM::Clock_Running() const { return Time.isActive(); }

void MAIN_FORM::Setting_Read() { settings.Setting_Read(); }

void MAIN_FORM::Random_Seed() {
  random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

double MAIN_FORM::Random_Next() {
  // The distribution may round up to 1 itself, which would pick a cell
  // beyond the board.
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  double r = fraction(random);
  while (r >= 1.0) r = fraction(random);
  return r;
}

// Pointer input -----------------------------------------------------------------

void MAIN_FORM::controlPressed(int id, int button) {
  const PressTarget target = pressTarget(id);
  if (target == PressTarget::Cell) {
    Cell_MouseDown(board->control(id).index, button);
  } else if (target == PressTarget::Face) {
    if (button != kLeftButton || Play_Mode != kGameMode) return;
    for (int f = 0; f <= 2; ++f) board->setControlVisible(ids.FACE[f], false);
    board->setControlVisible(ids.FACE[3], true);
  } else if (Play_Mode != kAnalysisMode) {
    // Another button on the analysis face or an arrow held since before a
    // switch to game mode: they are hidden now.
  } else if (target == PressTarget::AnalysisFace) {
    kaiseki.FaceK_MouseDown(button);
  } else if (target == PressTarget::LeftArrow || target == PressTarget::RightArrow) {
    kaiseki.Arrow_MouseDown(target == PressTarget::LeftArrow ? solver::Arrow::Left : solver::Arrow::Right, button);
  }
}

void MAIN_FORM::controlReleased(int id, int button) {
  const PressTarget target = pressTarget(id);
  if (target == PressTarget::Cell) {
    Cell_MouseUp(board->control(id).index, button);
  } else if (target == PressTarget::Face) {
    if (button != kLeftButton) return;
    // A mode switch from the keyboard while the face was held cancels the
    // Start: only the face comes back up.
    const bool start = Play_Mode == kGameMode;
    if (start) theGame.Start();
    Face_Reset();
    if (start) tellStarted(false);
  } else if (Play_Mode != kAnalysisMode) {
    // The analysis face or an arrow held across a switch to game mode: they
    // are hidden now, and their release does nothing.
  } else if (target == PressTarget::AnalysisFace) {
    kaiseki.FaceK_MouseUp(button);
    if (button == kLeftButton) tellAnalysed();
  } else if (target == PressTarget::LeftArrow || target == PressTarget::RightArrow) {
    const SpeechBefore before = speechBefore();
    kaiseki.Arrow_MouseUp(target == PressTarget::LeftArrow ? solver::Arrow::Left : solver::Arrow::Right, button);
    tellStepped(before);
  }
}

MAIN_FORM::PressTarget MAIN_FORM::pressTarget(int id) const {
  const auto k = static_cast<std::size_t>(id);
  return k < pressTargets.size() ? pressTargets[k] : PressTarget::None;
}

namespace {

// The press kind for a mode and a button, or -1 when the button does nothing.
int pressKind(std::int16_t playMode, int button) {
  if (playMode == MAIN_FORM::kGameMode) return button == kLeftButton ? game::GamePress : -1;
  if (playMode == MAIN_FORM::kAnalysisMode) {
    if (button == kLeftButton) return game::SingleFlip;
    if (button == kRightButton) return game::Cross;
  }
  return -1;
}

}  // namespace

void MAIN_FORM::Cell_MouseDown(int i, int button) {
  const int kind = pressKind(Play_Mode, button);
  if (button == kLeftButton || button == kRightButton) pressKinds[button] = kind;
  if (kind < 0) return;
  const SpeechBefore before = speechBefore();
  theGame.Cell_Play(i, static_cast<game::PressKind>(kind));
  tellPressed(i, static_cast<game::PressKind>(kind), before);
}

void MAIN_FORM::Cell_MouseUp(int i, int button) {
  if (button != kLeftButton && button != kRightButton) return;
  const int pressedAs = std::exchange(pressKinds[button], -1);
  // The mode at the release gives the kind. Where it gives none (a right
  // press held across a switch to game mode), the release still finishes
  // what the press began, or the cell would stay down.
  int kind = pressKind(Play_Mode, button);
  if (kind < 0) kind = pressedAs;
  if (kind >= 0) Cell_Release(i, static_cast<game::PressKind>(kind));
}

void MAIN_FORM::Cell_Release(int i, game::PressKind kind) {
  Cell_Show(i, static_cast<game::CellColour>(theGame.board[i]), game::CellLook::Raised);
  // Not in analysis mode: a clear there would disable the pad.
  if (kind == game::GamePress && Play_Mode == kGameMode) {
    theGame.Clear_Check();
    tellClearedIfSo();
  }
}

}  // namespace ui
