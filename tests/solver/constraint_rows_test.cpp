/*
 * Checks the table of rows the solver searches, where each row is one way to press a cell's cross
 * that gives the cell its target colour. Cell_Rows writes one cell's rows into a grid of 1
 * (press), 0 (leave) and -1 (not cared for); Row_Table_Make fills presses, masks and last indexes
 * for a whole target. Row order matters as well as content, since the search meets solutions in
 * that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "press_sets.h"
#include "solver/solver.h"

namespace solver {
namespace {

using testing::cells;

TEST(TargetBit, ReadsTheBitOnlyWhereTheMaskCares) {
  const Press_Set set = cells({0, 7, 24});
  // A mask of -1 has every bit set, so each cell is cared for and its plain bit comes back.
  EXPECT_EQ(Target_Bit(set, -1, 0), 1);
  EXPECT_EQ(Target_Bit(set, -1, 24), 1);
  EXPECT_EQ(Target_Bit(set, -1, 8), 0);
  EXPECT_EQ(Target_Bit(set, cells({8}), 7), -1);
  EXPECT_EQ(Target_Bit(set, cells({7}), 7), 1);
}

TEST(ConstraintRows, RowLastFollowsTheSizeOfTheCross) {
  Solver solver;
  solver.Row_Table_Make(0);
  for (int N = 0; N < game::kCells; ++N) {
    const int row = N / 5, column = N % 5;
    const int edges = (row == 0 || row == 4) + (column == 0 || column == 4);
    // Half of a cross's subsets have the right parity, so 5 - edges cells give 2^(4 - edges) rows:
    // 4 at a corner, 8 on a side, 16 inside. The last index is one less.
    const int expected = edges == 2 ? 3 : edges == 1 ? 7 : 15;
    EXPECT_EQ(solver.Row_Last[N], expected) << "cell " << N;
  }
}

TEST(ConstraintRows, AllBlueTargetCaresForTheWholeCrossAndRowZeroPressesNothing) {
  Solver solver;
  solver.Row_Table_Make(0);
  EXPECT_EQ(solver.Row_Mask[0][0], cells({0, 1, 5}));
  for (int k = 0; k <= 15; ++k) EXPECT_EQ(solver.Row_Mask[12][k], cells({7, 11, 12, 13, 17})) << k;
  for (int N = 0; N < game::kCells; ++N) {
    EXPECT_EQ(solver.Row_Press[N][0], 0) << "cell " << N;
    for (int k = 1; k <= solver.Row_Last[N]; ++k) EXPECT_EQ(solver.Row_Mask[N][k], solver.Row_Mask[N][0]);
  }
}

TEST(ConstraintRows, RowsAboveTheLastStayEmpty) {
  Solver solver;
  solver.Row_Table_Make(cells({0, 3, 5, 6, 7, 17, 18, 19, 21, 24}));
  for (int N = 0; N < game::kCells; ++N) {
    for (int k = solver.Row_Last[N] + 1; k < kRows; ++k) {
      EXPECT_EQ(solver.Row_Press[N][k], 0) << "cell " << N << " row " << k;
      EXPECT_EQ(solver.Row_Mask[N][k], 0) << "cell " << N << " row " << k;
    }
  }
}

TEST(ConstraintRows, RedCornerCellHasItsFourRowsInOrder) {
  Solver solver;
  solver.Row_Table_Make(cells({0}));
  // A red cell needs an odd number of presses: three single ones, then all three together.
  const std::vector<Press_Set> expected = {cells({0}), cells({1}), cells({5}), cells({0, 1, 5})};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(solver.Row_Press[0][k], expected[k]) << "row " << k;
    EXPECT_EQ(solver.Row_Mask[0][k], cells({0, 1, 5})) << "row " << k;
  }
}

// A blue cell needs an even number. Cell 4 is pressed just when an odd number of free cells are,
// so {9} gives {4, 9} while {9, 8} leaves 4 out.
TEST(ConstraintRows, RightEdgeCellTakesItselfBeforeItsLeftNeighbour) {
  Solver solver;
  solver.Row_Table_Make(0);
  // Fixing cell 4, free cells 9, 8, 14 in that order.
  const std::vector<Press_Set> expected = {
      0,
      cells({4, 9}),
      cells({4, 8}),
      cells({4, 14}),
      cells({9, 8}),
      cells({9, 14}),
      cells({8, 14}),
      cells({4, 9, 8, 14}),
  };
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(solver.Row_Press[9][k], expected[k]) << "row " << k;
    EXPECT_EQ(solver.Row_Mask[9][k], cells({4, 8, 9, 14})) << "row " << k;
  }
}

// The sixteen rows of an inner cell as (fixing, a, b, c, d); P is 1 - M.
constexpr int P = 2;
// A 0 in the first column stands for M, not for unpressed. With M = 1, {P, 1, 0, 0, 0} presses a
// alone and {0, 1, 1, 0, 0} presses fixing, a and b: an odd count both times.
const int kInnerRows[16][5] = {
    {0, 0, 0, 0, 0}, {P, 1, 0, 0, 0}, {P, 0, 1, 0, 0}, {P, 0, 0, 1, 0},
    {P, 0, 0, 0, 1}, {0, 1, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 1, 0, 0, 1},
    {0, 0, 1, 1, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}, {P, 1, 1, 1, 0},
    {P, 1, 1, 0, 1}, {P, 1, 0, 1, 1}, {P, 0, 1, 1, 1}, {0, 1, 1, 1, 1},
};

TEST(ConstraintRows, InnerCellRowsRunThroughTheSubsetsBySizeThenLexicographically) {
  const int order[5] = {7, 11, 12, 13, 17};  // cell 12: above, left, itself, right, below
  for (int M : {0, 1}) {
    Work_Grid grid;
    ASSERT_EQ(Cell_Rows(M, 12, grid), 15);
    for (int k = 0; k < 16; ++k) {
      for (int c = 0; c < 5; ++c) {
        const int want = c == 0 ? (kInnerRows[k][0] == P ? 1 - M : M) : kInnerRows[k][c];
        EXPECT_EQ(grid[k][order[c]], want) << "M " << M << " row " << k << " cell " << order[c];
      }
      for (int j = 0; j < game::kCells; ++j) {
        if (j == 7 || j == 11 || j == 12 || j == 13 || j == 17) continue;
        EXPECT_EQ(grid[k][j], -1) << "row " << k << " cell " << j;
      }
    }
  }
}

TEST(ConstraintRows, EveryRowKeepsItsCellsParity) {
  for (int M : {0, 1}) {
    for (int N = 0; N < game::kCells; ++N) {
      Work_Grid grid;
      const int last = Cell_Rows(M, N, grid);
      for (int k = 0; k <= last; ++k) {
        int pressed = 0;
        // Comparing with 1 keeps the -1 cells out of the count.
        for (int j = 0; j < game::kCells; ++j) pressed += grid[k][j] == 1;
        EXPECT_EQ(pressed % 2, M) << "cell " << N << " row " << k;
      }
      for (int k = last + 1; k < kRows; ++k) {
        for (int j = 0; j < game::kCells; ++j) EXPECT_EQ(grid[k][j], -1);
      }
    }
  }
}

}  // namespace
}  // namespace solver
