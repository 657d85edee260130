// Everything that must hold for the analysis of one pattern, checked
// against independent answers; shared by the property test and the
// exhaustive check over every pattern.
#pragma once

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "literal_walk.h"
#include "solver/clearable.h"
#include "solver/solver.h"
#include "tests/support/gf2_closed_form.h"

namespace solver::testing {

inline game::Board boardOf(Press_Set red) {
  game::Board board;
  for (int i = 0; i < game::kCells; ++i) board[i] = (red >> i & 1) ? game::Red : game::Blue;
  return board;
}

inline bool clears(Press_Set red, Press_Set presses) {
  game::Board board = boardOf(red);
  game::NoDisplay none;
  for (int i = 0; i < game::kCells; ++i) {
    if (presses >> i & 1) game::Cell_Toggle(board, none, i, false, game::GamePress);
  }
  return game::Board_Cleared(board);
}

// Analyses red and says what is wrong with the result, or "" when nothing is.
// The row-by-row walk is slow, so a caller may leave that comparison out.
inline std::string patternFault(Solver& solver, Press_Set red, bool againstLiteralWalk = true) {
  const std::vector<Press_Set> expected = gf2::referenceSolutions(red);
  const bool found = solver.Answer_Search(boardOf(red));
  if (found != !expected.empty()) return found ? "solved an unsolvable pattern" : "missed every solution";
  if (clearable(red) != !expected.empty()) return "the quick parity check disagrees with elimination";
  if (solver.Answer_Total() != static_cast<int>(expected.size())) return "wrong number of solutions";
  if (solver.Search_Press != 0 || solver.Search_Mask != 0) return "search state not restored";
  if (solver.Answer_Now != 0) return "cursor not on the best solution";

  std::vector<Press_Set> got(solver.Answer_Bits.begin(), solver.Answer_Bits.begin() + solver.Answer_Total());
  for (int s = 0; s < solver.Answer_Total(); ++s) {
    if (solver.Answer_Count[s] != std::popcount(static_cast<std::uint32_t>(got[s]))) return "wrong press count";
    if (s > 0 && solver.Answer_Count[s - 1] > solver.Answer_Count[s]) return "counts out of order";
    if (!clears(red, got[s])) return "a solution does not clear the pattern";
  }
  if (againstLiteralWalk && got != LiteralWalk(solver).ranked()) return "ranked differently from the row-by-row walk";
  std::sort(got.begin(), got.end());
  if (got != expected) return "solutions differ from elimination";
  return "";
}

}  // namespace solver::testing
