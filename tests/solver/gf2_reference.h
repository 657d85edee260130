// An independent way to every solution: Gaussian elimination over GF(2) of
// the 25 parity equations, then every combination of the kernel.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace solver::testing {

// The presses that change cell i: i and its neighbours on the grid.
inline std::uint32_t crossOf(int i) {
  std::uint32_t cross = 0;
  for (int j = 0; j < 25; ++j) {
    const int distance = std::abs(i / 5 - j / 5) + std::abs(i % 5 - j % 5);
    if (distance <= 1) cross |= 1u << j;
  }
  return cross;
}

// Every press set that clears target, in increasing numeric order; empty when none does.
inline std::vector<std::int32_t> referenceSolutions(std::int32_t target) {
  std::array<std::uint32_t, 25> rows;
  std::array<int, 25> rhs;
  for (int i = 0; i < 25; ++i) {
    rows[i] = crossOf(i);
    rhs[i] = target >> i & 1;
  }
  std::vector<int> pivotColumn;
  std::uint32_t pivots = 0;
  for (int column = 0; column < 25; ++column) {
    const int rank = static_cast<int>(pivotColumn.size());
    int pivot = rank;
    while (pivot < 25 && !(rows[pivot] >> column & 1)) ++pivot;
    if (pivot == 25) continue;
    std::swap(rows[pivot], rows[rank]);
    std::swap(rhs[pivot], rhs[rank]);
    for (int r = 0; r < 25; ++r) {
      if (r != rank && (rows[r] >> column & 1)) {
        rows[r] ^= rows[rank];
        rhs[r] ^= rhs[rank];
      }
    }
    pivotColumn.push_back(column);
    pivots |= 1u << column;
  }
  const int rank = static_cast<int>(pivotColumn.size());
  for (int r = rank; r < 25; ++r) {
    if (rhs[r] != 0) return {};
  }
  std::uint32_t particular = 0;
  for (int r = 0; r < rank; ++r) {
    if (rhs[r] != 0) particular |= 1u << pivotColumn[r];
  }
  std::vector<std::uint32_t> kernel;
  for (int free = 0; free < 25; ++free) {
    if (pivots >> free & 1) continue;
    std::uint32_t vector = 1u << free;
    for (int r = 0; r < rank; ++r) {
      if (rows[r] >> free & 1) vector |= 1u << pivotColumn[r];
    }
    kernel.push_back(vector);
  }
  std::vector<std::int32_t> solutions;
  for (std::uint32_t combination = 0; combination < (1u << kernel.size()); ++combination) {
    std::uint32_t solution = particular;
    for (std::size_t k = 0; k < kernel.size(); ++k) {
      if (combination >> k & 1) solution ^= kernel[k];
    }
    solutions.push_back(static_cast<std::int32_t>(solution));
  }
  std::sort(solutions.begin(), solutions.end());
  return solutions;
}

}  // namespace solver::testing
