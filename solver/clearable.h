// Whether a pattern can be cleared at all, told at once. Pressing every cell
// once changes a board by the 25 x 25 press matrix over GF(2), which is
// symmetric and has rank 23: a pattern can be cleared exactly when it has an
// even number of red cells in each of the two press sets that change
// nothing (and so three patterns in four cannot be). Both sets are found at
// compile time by elimination.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "game/board.h"
#include "solver/constraint_rows.h"

namespace solver {

namespace detail {

constexpr std::uint32_t cellCross(int i) {
  const int row = i / game::kColumns;
  const int column = i % game::kColumns;
  std::uint32_t cross = 1u << i;
  if (row > 0) cross |= 1u << (i - game::kColumns);
  if (row < game::kColumns - 1) cross |= 1u << (i + game::kColumns);
  if (column > 0) cross |= 1u << (i - 1);
  if (column < game::kColumns - 1) cross |= 1u << (i + 1);
  return cross;
}

struct QuietPresses {
  int rank = 0;
  std::array<std::uint32_t, 2> sets{};
};

// Eliminates the crosses, keeping for each row which crosses were added up
// into it; the rows that end empty are the press sets that change nothing.
constexpr QuietPresses quietPresses() {
  std::array<std::uint32_t, game::kCells> row{};
  std::array<std::uint32_t, game::kCells> made{};
  for (int i = 0; i < game::kCells; ++i) {
    row[i] = cellCross(i);
    made[i] = 1u << i;
  }
  QuietPresses quiet;
  for (int bit = 0; bit < game::kCells; ++bit) {
    int pivot = quiet.rank;
    while (pivot < game::kCells && (row[pivot] >> bit & 1) == 0) ++pivot;
    if (pivot == game::kCells) continue;
    std::swap(row[quiet.rank], row[pivot]);
    std::swap(made[quiet.rank], made[pivot]);
    for (int r = 0; r < game::kCells; ++r) {
      if (r != quiet.rank && (row[r] >> bit & 1) != 0) {
        row[r] ^= row[quiet.rank];
        made[r] ^= made[quiet.rank];
      }
    }
    ++quiet.rank;
  }
  for (std::size_t k = 0; k < quiet.sets.size(); ++k) quiet.sets[k] = made[static_cast<std::size_t>(quiet.rank) + k];
  return quiet;
}

inline constexpr QuietPresses kQuietPresses = quietPresses();
static_assert(kQuietPresses.rank == 23, "the press matrix of the 5 x 5 board has rank 23");

}  // namespace detail

// The two press sets that leave every board as it was.
inline constexpr std::array<std::uint32_t, 2> kQuietPressSets = detail::kQuietPresses.sets;

// Whether some set of presses clears the red cells of target.
constexpr bool clearable(Press_Set target) {
  const auto red = static_cast<std::uint32_t>(target);
  for (std::uint32_t quiet : kQuietPressSets) {
    if (std::popcount(red & quiet) % 2 != 0) return false;
  }
  return true;
}

}  // namespace solver
