// The constraint rows of every cell for both target bits, and for each cell
// which of its rows agree with a partly fixed cross: the walk looks that up
// instead of trying the rows one by one. Built at compile time, so the first
// analysis in a process costs no more than any other.
#pragma once

#include <array>
#include <cstdint>

#include "solver/constraint_rows.h"

namespace solver {

// The cells of N's cross in set as five bits: above, left, the cell, right,
// below (0 where the board ends). set must hold no cell outside the cross.
constexpr int crossBits(Press_Set set, int N) {
  const std::uint64_t shifted = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(set)) << 5) >> N;
  return static_cast<int>((shifted & 1) | (shifted >> 3 & 0xE) | (shifted >> 6 & 0x10));
}

struct RowTables {
  using Column = std::array<std::int32_t, kRows>;
  std::array<std::array<Column, game::kCells>, 2> press{};  // [M][N][k]
  std::array<std::array<Column, game::kCells>, 2> mask{};
  std::array<std::int16_t, game::kCells> last{};
  std::array<Press_Set, game::kCells> cross{};
  // [M][N][known << 5 | pressed]: bit k set when row k of cell N leaves every
  // known cell of the cross as it is fixed (both indices in crossBits form).
  std::array<std::array<std::array<std::uint16_t, 1024>, game::kCells>, 2> agreeing{};
};

constexpr RowTables buildRowTables() {
  RowTables tables;
  Work_Grid grid{};
  for (int M = 0; M <= 1; ++M) {
    for (int N = 0; N < game::kCells; ++N) {
      tables.last[N] = static_cast<std::int16_t>(Cell_Rows(M, N, grid));
      for (int k = 0; k <= tables.last[N]; ++k) {
        for (int j = 0; j < game::kCells; ++j) {
          const Press_Set bit = Press_Set{1} << j;
          if (grid[k][j] == 1) {
            tables.press[M][N][k] |= bit;
            tables.mask[M][N][k] |= bit;
          } else if (grid[k][j] == 0) {
            tables.mask[M][N][k] |= bit;
          }
        }
        tables.cross[N] |= tables.mask[M][N][k];
      }
    }
  }
  for (int M = 0; M <= 1; ++M) {
    for (int N = 0; N < game::kCells; ++N) {
      auto& agreeing = tables.agreeing[M][N];
      for (int k = 0; k <= tables.last[N]; ++k) {
        const int rowPressed = crossBits(tables.press[M][N][k], N);
        const int rowMask = crossBits(tables.mask[M][N][k], N);
        const auto bit = static_cast<std::uint16_t>(1u << k);
        for (int known = 0; known < 32; ++known) {
          const int fixed = rowMask & known;
          for (int pressed = 0; pressed < 32; ++pressed) {
            if (((rowPressed ^ pressed) & fixed) == 0) agreeing[known << 5 | pressed] |= bit;
          }
        }
      }
    }
  }
  return tables;
}

// The tables, a constant of the program (row_tables.cpp).
extern const RowTables kRowTables;

inline const RowTables& rowTables() { return kRowTables; }

}  // namespace solver
