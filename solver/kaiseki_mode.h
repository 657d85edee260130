// The analysis mode: the board as a scratch pad, the analysis face that finds
// every way to clear it, and the two arrows that step through the ways.
// Painting goes through the game's Cell_Play; this class does the rest.
#pragma once

#include "game/board.h"
#include "solver/kaiseki_requests.h"
#include "solver/solver.h"

namespace solver {

constexpr int kLeftButton = 1;

class KaisekiMode {
 public:
  KaisekiMode(game::Board& board, KaisekiRequests& window) : board(board), window(window) {}

  void Enter();      // after the window's KaisekiMode_Start: numbers cleared, cells enabled
  void Clear_Pad();  // the "(&C)lear" command

  // Pointer buttons as the window reports them: 1 left, 2 right.
  void FaceK_MouseDown(int button);
  void FaceK_MouseUp(int button);  // runs the analysis
  void Arrow_MouseDown(Arrow arrow, int button);
  void Arrow_MouseUp(Arrow arrow, int button);  // steps to the previous or next solution

  void Kaiseki_Run();
  void Answer_Show();
  void Arrow_Update();

  const Solver& results() const { return solver; }

 private:
  game::Board& board;
  KaisekiRequests& window;
  Solver solver;
};

}  // namespace solver
