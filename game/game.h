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

  // The moves and presses of the puzzle at the current level.
  int Question_Length() const { return 3 * state.Level; }

  Board board{};
  std::array<std::int16_t, kCells> Question_Cell{};  // the puzzle's presses, in drawing order
  std::array<std::int16_t, kMaxMoves + 1> Undo_Cell{};
  std::int16_t Undo_Count = 0;
  std::int16_t Game_Time = 0;
  // The 100th move is on the board and in Undo_Cell(99) while Undo_Count stays 99.
  bool Hundredth_Move = false;

 private:
  void Board_Reset();
  void Puzzle_Apply();
  void Question_Make();
  void Question_Show();

  AppState& state;
  WindowRequests& window;
};

}  // namespace game
