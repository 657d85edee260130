// The floor to measure the search against: the ways to clear a pattern
// straight from a precomputed elimination of the 25 x 25 press matrix
// over GF(2), then the combinations of its kernel.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bench {

class ClosedForm {
 public:
  ClosedForm();

  // Writes every press set that clears target into solutions (in no
  // particular order) and returns how many there are; 0 when none does.
  int solve(std::uint32_t target, std::array<std::uint32_t, 4>& solutions) const {
    for (std::uint32_t check : checks) {
      if (std::popcount(target & check) & 1) return 0;
    }
    std::uint32_t particular = 0;
    for (int cell = 0; cell < 25; ++cell) {
      particular |= static_cast<std::uint32_t>(std::popcount(target & inverse[cell]) & 1) << cell;
    }
    solutions = {particular, particular ^ kernel[0], particular ^ kernel[1], particular ^ kernel[0] ^ kernel[1]};
    return 4;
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
    for (int j = 0; j < 25; ++j) {
      if (std::abs(i / 5 - j / 5) + std::abs(i % 5 - j % 5) <= 1) rows[i] |= 1u << j;
    }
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

}  // namespace bench
