/*
 * Runs the solver on the painted board and shows one solution at a time. A left release on the
 * face searches, then shows the current solution, the arrows' state and the totals. A left release
 * on an arrow steps the same solver, which holds the place among the solutions, and redraws from
 * it.
 */
#include "solver/kaiseki_mode.h"

namespace solver {

void KaisekiMode::Enter() {
  window.Answer_Clear();
  window.Cells_Enable();
}

void KaisekiMode::Clear_Pad() {
  for (int i = 0; i < game::kCells; ++i) {
    board[i] = game::Blue;
    window.Cell_Show(i, game::Blue, game::CellLook::Raised);
  }
  window.Cells_Enable();
  window.Answer_Clear();
  window.Result_Clear();
  // Set directly, because Arrow_Update would follow the solver's old solutions and could enable an
  // arrow beside an empty pad.
  for (Arrow arrow : {Arrow::Left, Arrow::Right}) {
    window.Arrow_Enable(arrow, 0, false);
    window.Arrow_Show(arrow, 0, false);
    window.Arrow_Show(arrow, 1, false);
    window.Arrow_Show(arrow, 2, true);
  }
  // The solver keeps the last analysis; only what the window shows is cleared.
}

void KaisekiMode::FaceK_MouseDown(int button) {
  if (button != kLeftButton) return;
  window.FaceK_Show(0, false);
  window.FaceK_Show(1, true);
}

void KaisekiMode::FaceK_MouseUp(int button) {
  if (button != kLeftButton) return;
  Kaiseki_Run();
  window.FaceK_Show(0, true);
  window.FaceK_Show(1, false);
}

void KaisekiMode::Arrow_MouseDown(Arrow arrow, int button) {
  if (button != kLeftButton) return;
  window.Arrow_Show(arrow, 0, false);
  window.Arrow_Show(arrow, 1, true);
}

void KaisekiMode::Arrow_MouseUp(Arrow arrow, int button) {
  if (button != kLeftButton) return;
  window.Arrow_Show(arrow, 1, false);
  const bool stepped = arrow == Arrow::Left ? solver.Answer_Prev() : solver.Answer_Next();
  if (stepped) Answer_Show();
  // Needed even when no step was made: the press hid picture 0, and this brings back picture 0 or
  // 2.
  Arrow_Update();
}

void KaisekiMode::Kaiseki_Run() {
  // Cleared before the search, so a board without a solution keeps no old numbers.
  window.Answer_Clear();
  if (solver.Answer_Search(board)) {
    Answer_Show();
    Arrow_Update();
    window.Result_Show(solver.Answer_Best(), solver.Answer_Total());
  } else {
    Arrow_Update();
    window.Result_Show(0, 0);
    window.NoAnswer_Tell();
  }
}

void KaisekiMode::Answer_Show() {
  Press_Pattern pattern;
  solver.Answer_Pattern(pattern);
  window.Answer_Number(pattern);
}

void KaisekiMode::Arrow_Update() {
  const auto update = [this](Arrow arrow, bool atEnd) {
    window.Arrow_Enable(arrow, 0, !atEnd);
    window.Arrow_Show(arrow, 0, !atEnd);
    window.Arrow_Show(arrow, 2, atEnd);
  };
  update(Arrow::Left, solver.Answer_IsFirst());
  update(Arrow::Right, solver.Answer_IsLast());
}

}  // namespace solver
