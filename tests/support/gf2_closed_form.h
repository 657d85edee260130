// Every way to clear a pattern, found without the solver: the 25 x 25 press
// matrix is eliminated over GF(2) once, and each pattern is then solved by
// replaying that elimination on it and combining the kernel. The solver
// tests check the analysis against it; the solver benchmark times it as the
// floor. Patterns and press sets are 25-bit sets, cell i as bit i.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace gf2 {

// The presses that change cell i: i and its neighbours on the grid, which are
// also the cells a press on i changes.
inline std::uint32_t crossOf(int i) {
  std::uint32_t cross = 0;
  for (int j = 0; j < 25; ++j) {
    if (std::abs(i / 5 - j / 5) + std::abs(i % 5 - j % 5) <= 1) cross |= 1u << j;
  }
  return cross;
}

// The pattern a set of presses makes on an all-blue board.
inline std::uint32_t patternOf(std::uint32_t presses) {
  std::uint32_t red = 0;
  for (int i = 0; i < 25; ++i) {
    if (presses >> i & 1) red ^= crossOf(i);
  }
  return red;
}

class ClosedForm {
 public:
  // The matrix has rank 23: two parity checks and a kernel of two press sets,
  // so a solvable pattern has exactly four ways.
  static constexpr int kWays = 4;

  ClosedForm();

  // Writes every press set that clears target into ways (in no particular
  // order) and returns how many there are; 0 when none does.
  int solve(std::uint32_t target, std::array<std::uint32_t, kWays>& ways) const {
    for (std::uint32_t check : checks) {
      if (std::popcount(target & check) & 1) return 0;
    }
    std::uint32_t particular = 0;
    for (int cell = 0; cell < 25; ++cell) {
      particular |= static_cast<std::uint32_t>(std::popcount(target & inverse[cell]) & 1) << cell;
    }
    ways = {particular, particular ^ kernel[0], particular ^ kernel[1], particular ^ kernel[0] ^ kernel[1]};
    return kWays;
  }

 private:
  std::array<std::uint32_t, 25> inverse{};  // press of cell j = parity of target & inverse[j]
  std::array<std::uint32_t, 2> checks{};    // a solvable target is even on both
  std::array<std::uint32_t, 2> kernel{};    // the press sets that change nothing
};

inline ClosedForm::ClosedForm() {
  // Rows are the cells' equations; each keeps the combination of original
  // equations it came from, so that the reduction can be replayed on a target.
  std::array<std::uint32_t, 25> rows{}, from{};
  for (int i = 0; i < 25; ++i) {
    rows[i] = crossOf(i);
    from[i] = 1u << i;
  }
  std::vector<int> pivotColumn;
  std::uint32_t pivots = 0;
  for (int column = 0; column < 25; ++column) {
    const int rank = static_cast<int>(pivotColumn.size());
    int pivot = rank;
    while (pivot < 25 && !(rows[pivot] >> column & 1)) ++pivot;
    if (pivot == 25) continue;
    std::swap(rows[pivot], rows[rank]);
    std::swap(from[pivot], from[rank]);
    for (int r = 0; r < 25; ++r) {
      if (r != rank && (rows[r] >> column & 1)) {
        rows[r] ^= rows[rank];
        from[r] ^= from[rank];
      }
    }
    pivotColumn.push_back(column);
    pivots |= 1u << column;
  }
  const int rank = static_cast<int>(pivotColumn.size());
  for (int r = 0; r < rank; ++r) inverse[pivotColumn[r]] = from[r];
  for (int r = rank, c = 0; r < 25 && c < 2; ++r, ++c) checks[c] = from[r];
  int k = 0;
  for (int free = 0; free < 25 && k < 2; ++free) {
    if (pivots >> free & 1) continue;
    std::uint32_t vector = 1u << free;
    for (int r = 0; r < rank; ++r) {
      if (rows[r] >> free & 1) vector |= 1u << pivotColumn[r];
    }
    kernel[k++] = vector;
  }
}

// Every press set that clears target, in increasing numeric order; empty when none does.
inline std::vector<std::int32_t> referenceSolutions(std::int32_t target) {
  static const ClosedForm form;
  std::array<std::uint32_t, ClosedForm::kWays> ways;
  const int count = form.solve(static_cast<std::uint32_t>(target), ways);
  std::vector<std::int32_t> solutions(ways.begin(), ways.begin() + count);
  std::sort(solutions.begin(), solutions.end());
  return solutions;
}

}  // namespace gf2
