// What a screen-reader player hears: after each step of the game or the
// analysis, the window says in one utterance what the step changed, from what
// its requests showed; two keys read the board and repeat the status. None of
// it runs while no screen reader listens.
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "ui/announcer.h"
#include "ui/main_form.h"
#include "ui/narration.h"
#include "ui/surface_accessible.h"

namespace ui {

namespace {

int redCount(const game::Board& board) {
  return static_cast<int>(std::count(board.begin(), board.end(), static_cast<std::int16_t>(game::Red)));
}

}  // namespace

void MAIN_FORM::armStartHint() {
  // How to begin, said once, the first time the board has the keys while a
  // screen reader listens: after the reader has read where the keys are.
  startHintWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == board && !startHintTold && Announcer::listening())
      QTimer::singleShot(0, this, [this] { tellStartHint(); });
  });
}

void MAIN_FORM::ReaderArrival::accessibilityActiveChanged(bool active) {
  if (active) QTimer::singleShot(0, &form, [f = &form] { f->tellWhatALateReaderMissed(); });
}

// A screen reader whose bus connects only once the window is up and has the
// keys (on a busy machine Qt's bridge can take that long) missed the
// window's activation and the board's first focus, which Qt told nobody:
// the window's activation is told now, and the start hint after it. A reader
// that was there first has heard both already, and nothing is told again.
void MAIN_FORM::tellWhatALateReaderMissed() {
  if (!isActiveWindow() || !Announcer::listening() || startHintTold) return;
  QAccessible::State activated;
  activated.active = true;
  QAccessibleStateChangeEvent event(this, activated);
  sendAccessibleEvent(event);
  if (board->hasFocus()) tellStartHint();
}

void MAIN_FORM::tellStartHint() {
  if (startHintTold || !Announcer::listening()) return;
  startHintTold = true;
  announcer->say(Narration::startHint());
}

MAIN_FORM::SpeechBefore MAIN_FORM::speechBefore() const {
  if (!Announcer::listening()) return {};
  return {theGame.board, theGame.Undo_Count, theGame.Hundredth_Move, kaiseki.results().Answer_Now};
}

std::vector<int> MAIN_FORM::numberedCells() const {
  std::vector<int> cells;
  for (int i = 0; i < game::kCells; ++i) {
    const Control& number = board->control(ids.Answer_Label[i]);
    if (number.visible && !number.caption.isEmpty()) cells.push_back(i);
  }
  return cells;
}

int MAIN_FORM::shownNumber(int i) const {
  const Control& number = board->control(ids.Answer_Label[i]);
  return number.visible ? number.caption.toInt() : 0;
}

void MAIN_FORM::tellStarted(bool retry) {
  if (!Announcer::listening()) return;
  const int par = theGame.Question_Length();
  const int red = redCount(theGame.board);
  announcer->say(retry ? Narration::retried(state.Level, par, red) : Narration::started(state.Level, par, red));
}

void MAIN_FORM::tellPressed(int i, game::PressKind kind, const SpeechBefore& before) {
  if (!Announcer::listening()) return;
  const int redCells = redCount(theGame.board);
  switch (kind) {
    case game::GamePress: {
      if (theGame.Hundredth_Move && !before.hundredth) {
        announcer->say(Narration::hundredthMove(i, redCells));
        return;
      }
      // A press that leaves the board blue is told by its release, as the
      // clear it makes (or by the record dialog the clear opens): one
      // utterance for the step, where a reader that announces each of two
      // would say both, and the press's words after the dialog's.
      if (redCells == 0) return;
      const int par = theGame.Question_Length();
      const bool passedPar = before.moves == par && theGame.Undo_Count == par + 1;
      announcer->say(Narration::pressed(i, redCells, theGame.Undo_Count, passedPar));
      return;
    }
    case game::SingleFlip: announcer->say(Narration::flipped(i, theGame.board[i] == game::Red, redCells)); return;
    case game::Cross: announcer->say(Narration::crossed(i, redCells)); return;
  }
}

void MAIN_FORM::tellClearedIfSo() {
  // Told already when the record dialog followed the clear.
  const bool told = std::exchange(clearTold, false);
  if (told || !Announcer::listening() || !game::Board_Cleared(theGame.board)) return;
  tellCleared();
}

QString MAIN_FORM::clearWords() const {
  const int moves = theGame.Undo_Count + (theGame.Hundredth_Move ? 1 : 0);
  return Narration::cleared(moves, theGame.Game_Time, moves <= theGame.Question_Length());
}

void MAIN_FORM::tellCleared() {
  if (Announcer::listening()) announcer->say(clearWords());
}

void MAIN_FORM::tellUndone(const SpeechBefore& before) {
  if (!Announcer::listening() || before.moves <= 0) return;
  if (game::Board_Cleared(theGame.board)) {
    tellClearedIfSo();
    return;
  }
  const int cell = theGame.Undo_Cell[before.hundredth ? game::kMaxMoves : before.moves - 1];
  announcer->say(Narration::undone(cell, redCount(theGame.board), theGame.Undo_Count));
}

void MAIN_FORM::tellRecord(int level, std::int16_t seconds) {
  if (!Announcer::listening()) return;
  // A record goes into the table only with a name typed: OK without one
  // leaves the table as it was.
  if (state.HiScore_Data[level] != seconds) {
    announcer->say(Narration::recordNotStored());
    return;
  }
  announcer->say(Narration::recordStored(level, seconds, state.HiScore_Name[level]));
}

void MAIN_FORM::tellRecordsCleared() {
  if (Announcer::listening()) announcer->say(Narration::recordsCleared());
}

void MAIN_FORM::tellAnswer() {
  if (!Announcer::listening()) return;
  std::vector<NumberedCell> numbered;
  for (int i : numberedCells()) numbered.push_back({i, shownNumber(i)});
  std::sort(numbered.begin(), numbered.end(),
            [](const NumberedCell& a, const NumberedCell& b) { return a.number < b.number; });
  announcer->say(Narration::answer(numbered));
}

void MAIN_FORM::tellLevel() {
  if (Announcer::listening()) announcer->say(Narration::levelChosen(state.Level, theGame.Question_Length()));
}

void MAIN_FORM::tellMode() {
  if (!Announcer::listening()) return;
  announcer->say(Play_Mode == kAnalysisMode ? Narration::analysisMode() : Narration::gameMode());
}

void MAIN_FORM::tellPadCleared() {
  if (Announcer::listening()) announcer->say(Narration::padCleared());
}

void MAIN_FORM::tellTimeUp() {
  if (Announcer::listening()) announcer->say(Narration::timeUp());
}

void MAIN_FORM::tellAnalysed() {
  // With no answer the message box, an alert, says so itself.
  const solver::Solver& results = kaiseki.results();
  if (!Announcer::listening() || results.Answer_Last < 0) return;
  announcer->say(Narration::analysed(results.Answer_Best(), results.Answer_Total(), numberedCells()));
}

void MAIN_FORM::tellStepped(const SpeechBefore& before) {
  const solver::Solver& results = kaiseki.results();
  if (!Announcer::listening() || results.Answer_Now == before.answerNow) return;
  announcer->say(Narration::answerShown(results.Answer_Now + 1, results.Answer_Total(), numberedCells()));
}

void MAIN_FORM::tellBoard() {
  if (!Announcer::listening()) return;
  std::vector<bool> red(game::kCells);
  std::vector<int> numbers(game::kCells);
  for (int i = 0; i < game::kCells; ++i) {
    red[static_cast<std::size_t>(i)] = theGame.board[i] == game::Red;
    numbers[static_cast<std::size_t>(i)] = shownNumber(i);
  }
  announcer->say(Narration::board(red, numbers));
}

void MAIN_FORM::tellStatus() {
  if (!Announcer::listening()) return;
  if (Play_Mode == kGameMode) {
    announcer->say(Narration::gameStatus(state.Level, theGame.Question_Length(),
                                         theGame.Undo_Count + (theGame.Hundredth_Move ? 1 : 0), theGame.Game_Time,
                                         redCount(theGame.board)));
    return;
  }
  const solver::Solver& results = kaiseki.results();
  // The captions say whether an analysis is on show: Clear pad empties them.
  if (board->control(ids.lblCounter).caption.isEmpty()) {
    announcer->say(Narration::noAnalysisStatus());
  } else if (results.Answer_Last < 0) {
    announcer->say(Narration::noAnswerStatus());
  } else {
    announcer->say(Narration::analysisStatus(results.Answer_Now + 1, results.Answer_Total(),
                                             results.Answer_Count[results.Answer_Now]));
  }
}

}  // namespace ui
