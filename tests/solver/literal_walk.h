// The walk and the ranking tried row by row, exactly as first written, over
// a solver's own tables: the order of equally short solutions must match.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/solver.h"

namespace solver::testing {

struct LiteralWalk {
  explicit LiteralWalk(const Solver& solver) : tables(solver) {}

  const Solver& tables;
  std::int32_t press = 0;
  std::int32_t mask = 0;
  std::vector<Press_Set> found;

  void rowTry(int N) {
    const std::int32_t savedPress = press, savedMask = mask;
    for (int k = 0; k <= tables.Row_Last[N]; ++k) {
      const std::int32_t common = tables.Row_Mask[N][k] & mask;
      if (common != 0 && (common & (tables.Row_Press[N][k] ^ press)) != 0) continue;
      mask |= tables.Row_Mask[N][k];
      press |= tables.Row_Press[N][k];
      if (N == 24) {
        found.push_back(press);
      } else {
        rowTry(N + 1);
      }
      press = savedPress;
      mask = savedMask;
    }
  }

  std::vector<Press_Set> ranked() {
    rowTry(0);
    for (std::size_t d = 0; d + 1 < found.size(); ++d) {
      for (std::size_t f = d + 1; f < found.size(); ++f) {
        if (std::popcount(static_cast<std::uint32_t>(found[f])) < std::popcount(static_cast<std::uint32_t>(found[d]))) {
          std::swap(found[f], found[d]);
        }
      }
    }
    return found;
  }
};

}  // namespace solver::testing
