// The game itself: makes a puzzle for the level, counts and undoes moves,
// replays the puzzle, runs the clock, reveals the answer, judges the moves
// against the par and decides when a record is due.
#pragma once

#include <array>
#include <cstdint>

#include "game/app_state.h"
#include "game/board.h"
#include "game/window_requests.h"

namespace game {

constexpr std::int16_t kMaxMoves = 99;
constexpr std::int16_t kMaxTime = 999;

class Game {
 public:
  Game(AppState& state, WindowRequests& window) : state(state), window(window) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Game_Init();
  void Start();
  void Retry();
  void Cell_Play(int i, PressKind kind);  // a pointer press on cell i
  void Undo();
  void Clock_Tick();
  void Answer();
  void Level_Change(int level);  // Level_Menu(level), also the level already chosen
  void Clear_Check();            // after every release of a game press, and after Undo

  // Named for the puzzle's length, it is also the par: the presses that make
  // the puzzle at the current level and the moves within which it is cleared on par.
  int Question_Length() const { return levelInfo(state.Level).par; }

  Board board{};
  std::array<std::int16_t, kCells> Question_Cell{};  // the puzzle's presses, in drawing order
  std::array<std::int16_t, kMaxMoves + 1> Undo_Cell{};
  std::int16_t Undo_Count = 0;  // the move counter: the moves of this game, 0..99
  std::int16_t Game_Time = 0;
  // The 100th move is on the board and in Undo_Cell(99) while Undo_Count stays 99.
  bool Hundredth_Move = false;

 private:
  void setUpPuzzle(bool newPuzzle);
  void resetBoard();
  void applyPuzzle();
  void Question_Make();
  void Question_Show();

  AppState& state;
  WindowRequests& window;
};

}  // namespace game
