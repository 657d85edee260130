// The constraint rows of every cell for both target bits, built once, and
// for each cell which of its rows agree with a partly fixed cross: the walk
// looks that up instead of trying the rows one by one.
#pragma once

#include <array>
#include <cstdint>

#include "solver/solver.h"

namespace solver {

// The cells of N's cross in set as five bits: above, left, the cell, right,
// below (0 where the board ends). set must hold no cell outside the cross.
inline int crossBits(Press_Set set, int N) {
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

RowTables buildRowTables();

inline const RowTables& rowTables() {
  static const RowTables tables = buildRowTables();
  return tables;
}

}  // namespace solver
