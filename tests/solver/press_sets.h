// A Press_Set written as its cells, for tests that read like the board.
#pragma once

#include <initializer_list>

#include "solver/solver.h"

namespace solver::testing {

inline Press_Set cells(std::initializer_list<int> list) {
  Press_Set set = 0;
  for (int i : list) set |= Press_Set{1} << i;
  return set;
}

}  // namespace solver::testing
