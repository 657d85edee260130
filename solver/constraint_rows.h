// The constraint rows: for every cell, each press assignment of its cross
// that leaves the cell blue, in the fixed order the search relies on. All of
// it can run at compile time, so the tables built from it cost nothing when
// the program runs.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/board.h"

namespace solver {

// A set of cells: bit i stands for cell i, bits 0..24 only.
using Press_Set = std::int32_t;

constexpr int kRows = 16;  // rows per cell at most (an inner cell)

// Per row and cell: -1 no condition, 0 not pressed, 1 pressed.
using Work_Grid = std::array<std::array<std::int8_t, game::kCells>, kRows>;

// 1 or 0 for bit i of set when mask has bit i, -1 when it has not.
constexpr int Target_Bit(Press_Set set, Press_Set mask, int i) {
  const Press_Set bit = Press_Set{1} << i;
  if ((mask & bit) == 0) return -1;
  return (set & bit) != 0 ? 1 : 0;
}

namespace detail {

// The cells of N's cross, the fixing cell first. The order decides the order
// of the rows and so which of two equally short solutions is found first.
struct Cross {
  std::array<int, 5> cells;
  int size;
};

constexpr Cross crossOrder(int N) {
  const int row = N / game::kColumns;
  const int column = N % game::kColumns;
  const bool top = row == 0;
  const bool bottom = row == game::kColumns - 1;
  const bool left = column == 0;
  const bool right = column == game::kColumns - 1;
  if (top && left) return {{N, N + 1, N + 5}, 3};
  if (top && right) return {{N - 1, N, N + 5}, 3};
  if (bottom && left) return {{N - 5, N, N + 1}, 3};
  if (bottom && right) return {{N - 5, N - 1, N}, 3};
  if (top) return {{N - 1, N, N + 1, N + 5}, 4};
  if (bottom) return {{N - 5, N - 1, N, N + 1}, 4};
  if (left) return {{N - 5, N, N + 1, N + 5}, 4};
  // On the right edge the cell itself comes before its left neighbour.
  if (right) return {{N - 5, N, N - 1, N + 5}, 4};
  return {{N - 5, N - 1, N, N + 1, N + 5}, 5};
}

}  // namespace detail

// Writes every press assignment of cell N's cross that leaves cell N blue
// for target bit M into a grid of -1, and returns the last row written.
constexpr int Cell_Rows(int M, int N, Work_Grid& grid) {
  for (auto& row : grid) row.fill(-1);
  const detail::Cross cross = detail::crossOrder(N);
  const int freeCount = cross.size - 1;
  int k = 0;
  for (int size = 0; size <= freeCount; ++size) {
    // With the first free cell as the top bit, counting the subsets down
    // gives the subsets of one size in lexicographic order.
    for (unsigned subset = (1u << freeCount); subset-- > 0;) {
      if (std::popcount(subset) != size) continue;
      for (int f = 0; f < freeCount; ++f) {
        grid[k][cross.cells[f + 1]] = static_cast<std::int8_t>((subset >> (freeCount - 1 - f)) & 1);
      }
      // The fixing cell makes the cross's parity come out right.
      grid[k][cross.cells[0]] = static_cast<std::int8_t>(size % 2 == 0 ? M : 1 - M);
      ++k;
    }
  }
  return k - 1;
}

}  // namespace solver
