#include "solver/row_tables.h"

namespace solver {

RowTables buildRowTables() {
  RowTables tables;
  Work_Grid grid;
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
      for (int known = 0; known < 32; ++known) {
        for (int pressed = 0; pressed < 32; ++pressed) {
          std::uint16_t rows = 0;
          for (int k = 0; k <= tables.last[N]; ++k) {
            const int clash =
                (crossBits(tables.press[M][N][k], N) ^ pressed) & crossBits(tables.mask[M][N][k], N) & known;
            if (clash == 0) rows |= static_cast<std::uint16_t>(1u << k);
          }
          tables.agreeing[M][N][known << 5 | pressed] = rows;
        }
      }
    }
  }
  return tables;
}

}  // namespace solver
