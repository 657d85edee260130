// The constraint rows: for every cell, each press assignment of its cross
// that leaves the cell blue, in the fixed order the search relies on.
#include <bit>

#include "solver/row_tables.h"
#include "solver/solver.h"

namespace solver {

namespace {

// The cells of N's cross, the fixing cell first. The order decides the order
// of the rows and so which of two equally short solutions is found first.
struct Cross {
  std::array<int, 5> cells;
  int size;
};

Cross crossOrder(int N) {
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

}  // namespace

int Target_Bit(Press_Set set, Press_Set mask, int i) {
  const Press_Set bit = Press_Set{1} << i;
  if ((mask & bit) == 0) return -1;
  return (set & bit) != 0 ? 1 : 0;
}

int Cell_Rows(int M, int N, Work_Grid& grid) {
  for (auto& row : grid) row.fill(-1);
  const Cross cross = crossOrder(N);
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

void Solver::Row_Table_Make(Press_Set target) {
  const RowTables& tables = rowTables();
  this->target = target;
  for (int N = 0; N < game::kCells; ++N) {
    const int M = Target_Bit(target, -1, N);
    Row_Press[N] = tables.press[M][N];
    Row_Mask[N] = tables.mask[M][N];
    Row_Last[N] = tables.last[N];
  }
}

}  // namespace solver
