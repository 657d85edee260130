// Each analysis starts by taking its target's rows from the fixed tables.
#include "solver/row_tables.h"
#include "solver/solver.h"

namespace solver {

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
