#include "game/game.h"

#include <string>

namespace game {

namespace {

constexpr bool everyParFitsTheBoard() {
  for (const LevelInfo& level : kLevels)
    if (level.par < 1 || level.par > kCells) return false;
  return true;
}
// A puzzle presses distinct cells, one per press of the par.
static_assert(everyParFitsTheBoard(), "a level's par is between 1 and the number of cells");

}  // namespace

void Game::Game_Init() {
  window.Setting_Read();
  window.Random_Seed();
  Board_Fill_Blue(board);
  Undo_Count = 0;
  Game_Time = 0;
  Hundredth_Move = false;
  state.Setting_Changed = false;
  window.Clock_Stop();
}

void Game::resetBoard() {
  for (int i = 0; i < kCells; ++i) {
    board[i] = Blue;
    window.Cell_Show(i, Blue, CellLook::Raised);
  }
}

void Game::applyPuzzle() {
  for (int n = 0; n < Question_Length(); ++n) {
    Cell_Toggle(board, window, Question_Cell[n], false, GamePress);
  }
}

// Start and Retry begin alike: the cells up and taking presses, the face at
// rest, the puzzle (a new one for Start) pressed into an all-blue board, no moves.
void Game::setUpPuzzle(bool newPuzzle) {
  window.Cells_Enable();
  window.Face_Reset();
  resetBoard();
  if (newPuzzle) Question_Make();
  applyPuzzle();
  Undo_Count = 0;
  Hundredth_Move = false;
  window.Count_Show(Undo_Count);
}

void Game::Start() {
  setUpPuzzle(true);
  window.Menu_Enable(MenuItem::Retry, false);
  window.Menu_Show(MenuItem::Undo, true);
  window.Menu_Enable(MenuItem::Undo, false);
  Game_Time = 0;
  window.Time_Show(Game_Time);
  window.Answer_Clear();
  window.Menu_Show(MenuItem::Answer, true);
  window.Menu_Enable(MenuItem::Answer, true);
  window.Clock_Start();
}

void Game::Question_Make() {
  for (int n = 0; n < Question_Length();) {
    const auto cell = static_cast<std::int16_t>(25.0 * window.Random_Next());
    bool repeated = false;
    for (int earlier = 0; earlier < n; ++earlier) {
      if (Question_Cell[earlier] == cell) repeated = true;
    }
    // A repeat is drawn again for the same slot, so the presses are distinct.
    if (repeated) continue;
    Question_Cell[n] = cell;
    ++n;
  }
}

void Game::Retry() {
  setUpPuzzle(false);
  window.Menu_Show(MenuItem::Answer, true);
  window.Menu_Show(MenuItem::Undo, true);
  window.Menu_Enable(MenuItem::Undo, false);
  window.Menu_Enable(MenuItem::Retry, false);
}

void Game::Cell_Play(int i, PressKind kind) {
  Cell_Toggle(board, window, i, true, kind);
  if (kind != GamePress) return;  // painting in analysis mode is not a move

  if (Undo_Count == 0) {
    window.Menu_Enable(MenuItem::Undo, true);
    window.Menu_Enable(MenuItem::Retry, true);
  }
  Undo_Cell[Undo_Count] = static_cast<std::int16_t>(i);
  if (Undo_Count == kMaxMoves) {
    // The 100th move ends the game; the counter stays at 99.
    Hundredth_Move = true;
    window.Clock_Stop();
    window.Cells_Disable();
    return;
  }
  ++Undo_Count;
  window.Count_Show(Undo_Count);
}

void Game::Undo() {
  if (Undo_Count <= 0) return;
  window.Cells_Enable();
  if (Hundredth_Move) {
    // The 100th move sits in Undo_Cell(99) beyond the count: take it back
    // first and leave the count at 99, which again equals the moves on the board.
    Hundredth_Move = false;
    Cell_Toggle(board, window, Undo_Cell[kMaxMoves], false, GamePress);
  } else {
    --Undo_Count;
    Cell_Toggle(board, window, Undo_Cell[Undo_Count], false, GamePress);
  }
  window.Count_Show(Undo_Count);
  Clear_Check();
  if (Undo_Count == 0) {
    window.Menu_Enable(MenuItem::Undo, false);
    window.Menu_Enable(MenuItem::Retry, false);
  }
}

void Game::Clock_Tick() {
  if (Game_Time == kMaxTime) {
    window.Clock_Stop();
    window.Menu_Enable(MenuItem::Retry, false);
    window.Menu_Enable(MenuItem::Undo, false);
    window.Cells_Disable();
    return;
  }
  ++Game_Time;
  window.Time_Show(Game_Time);
}

void Game::Answer() {
  Question_Show();
  // A game whose answer was shown can no longer set a record.
  window.Clock_Stop();
}

void Game::Question_Show() {
  // From the last press down, so where a cell occurs twice the lower number stays.
  for (int n = Question_Length() - 1; n >= 0; --n) {
    window.Answer_Label(Question_Cell[n], std::to_string(n + 1));
  }
}

void Game::Level_Change(int level) {
  for (const LevelInfo& each : kLevels) window.Level_Menu_Check(each.number, each.number == level);
  state.Level = static_cast<std::int16_t>(level);
  window.Cells_Disable();
  state.Setting_Changed = true;
  window.Clock_Stop();
  window.Menu_Enable(MenuItem::Retry, false);
  window.Menu_Enable(MenuItem::Undo, false);
}

void Game::Clear_Check() {
  const bool over = Undo_Count > Question_Length();
  if (Board_Cleared(board)) {
    window.Face_Show(0, false);
    window.Face_Show(1, !over);
    window.Face_Show(2, over);
    window.Cells_Disable();
    if (!window.Clock_Running()) return;
    window.Clock_Stop();
    if (hasRecord(state.Level) && Game_Time < state.HiScore_Data[state.Level]) {
      state.Entry_Level = state.Level;
      window.HiScore_Open();
    }
  } else {
    window.Face_Show(0, !over);
    window.Face_Show(1, false);
    window.Face_Show(2, over);
  }
}

}  // namespace game
