// Finds every set of presses that clears a pattern, ranks the sets by the
// number of presses and keeps a cursor on the one being shown.
#pragma once

#include <array>
#include <cstdint>

#include "game/board.h"
#include "solver/constraint_rows.h"

namespace solver {

constexpr int kAnswers = 99;  // room in the solution list

// One entry per cell: 0 = press this cell, -1 = do not.
using Press_Pattern = std::array<std::int16_t, game::kCells>;

// The analysis as one value: its fixed tables, the walk's state and the
// ranked results. Nothing is allocated while it works.
class Solver {
 public:
  // The constraint rows of every cell for a target (bit i set = cell i red).
  void Row_Table_Make(Press_Set target);

  // Finds and ranks every way to clear the board; true when there is one.
  bool Answer_Search(const game::Board& board);
  // One step of the walk over the last Row_Table_Make's rows: takes each row
  // of cell N that agrees with the presses fixed so far, in row order, and
  // goes on with cell N + 1. False when a solution finds the list full.
  bool Row_Try(int N);
  void Answer_Sort();

  int Answer_Total() const { return Answer_Last + 1; }
  int Answer_Best() const { return Answer_Count[0]; }
  bool Answer_IsFirst() const { return Answer_Now <= 0; }
  bool Answer_IsLast() const { return Answer_Now >= Answer_Last; }
  bool Answer_Prev();
  bool Answer_Next();
  // Fills pattern for solution Answer_Now and returns its press count.
  int Answer_Pattern(Press_Pattern& pattern) const;

  // Row k of cell N is Row_Press[N][k], Row_Mask[N][k].
  std::array<std::array<std::int32_t, kRows>, game::kCells> Row_Press{};
  std::array<std::array<std::int32_t, kRows>, game::kCells> Row_Mask{};
  std::array<std::int16_t, game::kCells> Row_Last{};

  std::int32_t Search_Press = 0;
  std::int32_t Search_Mask = 0;

  std::array<std::int32_t, kAnswers> Answer_Bits{};
  std::array<std::int16_t, kAnswers> Answer_Count{};
  std::int16_t Answer_Last = -1;
  std::int16_t Answer_Now = 0;

  Press_Set target = 0;  // of the last Row_Table_Make, for the walk's lookup
};

}  // namespace solver
