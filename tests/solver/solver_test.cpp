/*
 * Checks the solver for the red and blue board: which press sets it finds, how it ranks them, and
 * how a caller steps through them or gets one as a pattern. A press set is a bit mask with bit i
 * for cell i. Answer_Search comes first, because browsing and Answer_Pattern work on the list and
 * position it leaves in the solver.
 */
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <vector>

#include "press_sets.h"

namespace solver {
namespace {

using testing::cells;

game::Board boardWithRed(std::initializer_list<int> red) {
  game::Board board;
  game::Board_Fill_Blue(board);
  for (int i : red) board[i] = game::Red;
  return board;
}

// Only the first Answer_Total() slots hold answers, so the rest of Answer_Bits is not compared.
std::vector<Press_Set> ranked(const Solver& solver) {
  return {solver.Answer_Bits.begin(), solver.Answer_Bits.begin() + solver.Answer_Total()};
}

// Pressing a quiet pattern changes no cell, so adding one to a solution gives another solution.
// kQuietC is kQuietA XOR kQuietB, which makes four with the empty set.
const Press_Set kQuietA = cells({0, 1, 3, 4, 10, 11, 13, 14, 20, 21, 23, 24});
const Press_Set kQuietB = cells({0, 2, 4, 5, 7, 9, 15, 17, 19, 20, 22, 24});
const Press_Set kQuietC = cells({1, 2, 3, 5, 7, 9, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23});

// A solvable board shares an even number of red cells with each quiet pattern; cell 0 alone shares
// one with kQuietA.
TEST(AnswerSearch, SingleRedCornerHasNoSolution) {
  Solver solver;
  EXPECT_FALSE(solver.Answer_Search(boardWithRed({0})));
  EXPECT_EQ(solver.Answer_Last, -1);
  EXPECT_EQ(solver.Answer_Total(), 0);
  EXPECT_TRUE(solver.Answer_IsFirst());
  EXPECT_TRUE(solver.Answer_IsLast());
  EXPECT_FALSE(solver.Answer_Next());
  EXPECT_FALSE(solver.Answer_Prev());
  EXPECT_EQ(solver.Search_Press, 0);
  EXPECT_EQ(solver.Search_Mask, 0);
}

TEST(AnswerSearch, AllBlueRanksTheEmptySetFirstThenTheQuietPatterns) {
  Solver solver;
  ASSERT_TRUE(solver.Answer_Search(boardWithRed({})));
  EXPECT_EQ(ranked(solver), (std::vector<Press_Set>{0, kQuietA, kQuietB, kQuietC}));
  EXPECT_EQ(solver.Answer_Best(), 0);
  EXPECT_EQ(solver.Answer_Total(), 4);
  EXPECT_EQ(std::vector<int>(solver.Answer_Count.begin(), solver.Answer_Count.begin() + 4),
            (std::vector<int>{0, 12, 12, 16}));
  EXPECT_EQ(solver.Search_Press, 0) << "the walk restores its state";
  EXPECT_EQ(solver.Search_Mask, 0);
}

TEST(AnswerSearch, CrossAtTheCentreIsSolvedByOnePress) {
  Solver solver;
  ASSERT_TRUE(solver.Answer_Search(boardWithRed({7, 11, 12, 13, 17})));
  // Cell 12 is in no quiet pattern, so OR equals XOR here and the press counts are 1, 13, 13 and
  // 17.
  const Press_Set centre = cells({12});
  EXPECT_EQ(ranked(solver),
            (std::vector<Press_Set>{centre, kQuietA | centre, kQuietB | centre, kQuietC | centre}));
  EXPECT_EQ(solver.Answer_Best(), 1);
}

TEST(AnswerSearch, ExchangeSortDecidesBetweenEquallyShortSolutions) {
  const game::Board board = boardWithRed({0, 3, 5, 6, 7, 17, 18, 19, 21, 24});
  const Press_Set a = cells({0, 3, 6, 7, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22});
  const Press_Set b = cells({1, 4, 6, 7, 9, 12, 18, 19, 22, 23, 24});
  const Press_Set c = cells({2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 17, 18, 21, 24});
  const Press_Set d = cells({0, 1, 2, 5, 6, 12, 15, 17, 18, 20, 23});

  Solver walk;
  Press_Set target = 0;
  for (int i = 0; i < game::kCells; ++i) target |= board[i] == game::Red ? Press_Set{1} << i : 0;
  // These two steps, table first, fill the list without the ranking that Answer_Search adds.
  walk.Row_Table_Make(target);
  walk.Row_Try(0);
  EXPECT_EQ(ranked(walk), (std::vector<Press_Set>{a, b, c, d})) << "discovery order";

  Solver solver;
  ASSERT_TRUE(solver.Answer_Search(board));
  // The sets have 15, 11, 15 and 11 presses. Exchanging on strictly fewer presses gives b, a, c, d
  // and then b, d, c, a; a stable sort would end in a, c.
  EXPECT_EQ(ranked(solver), (std::vector<Press_Set>{b, d, c, a}));
  EXPECT_EQ(solver.Answer_Best(), 11);
}

TEST(AnswerBrowse, StepsThroughFourSolutionsAndStopsAtBothEnds) {
  Solver solver;
  ASSERT_TRUE(solver.Answer_Search(boardWithRed({})));
  EXPECT_TRUE(solver.Answer_IsFirst());
  EXPECT_FALSE(solver.Answer_IsLast());
  EXPECT_FALSE(solver.Answer_Prev());
  for (int step = 1; step <= 3; ++step) {
    EXPECT_TRUE(solver.Answer_Next()) << step;
    EXPECT_EQ(solver.Answer_Now, step);
  }
  EXPECT_TRUE(solver.Answer_IsLast());
  EXPECT_FALSE(solver.Answer_Next());
  EXPECT_EQ(solver.Answer_Now, 3);
  for (int step = 1; step <= 3; ++step) EXPECT_TRUE(solver.Answer_Prev()) << step;
  EXPECT_TRUE(solver.Answer_IsFirst());
  EXPECT_FALSE(solver.Answer_Prev());

  // A new search starts again at the best solution.
  ASSERT_TRUE(solver.Answer_Next());
  // Answer_Now is 1 before this search, so the 0 below shows a reset.
  ASSERT_TRUE(solver.Answer_Search(boardWithRed({7, 11, 12, 13, 17})));
  EXPECT_EQ(solver.Answer_Now, 0);
}

TEST(AnswerPattern, MarksThePressedCellsOfTheSolutionOnDisplay) {
  Solver solver;
  ASSERT_TRUE(solver.Answer_Search(boardWithRed({})));
  Press_Pattern pattern;
  EXPECT_EQ(solver.Answer_Pattern(pattern), 0);
  for (std::int16_t entry : pattern) EXPECT_EQ(entry, -1);

  ASSERT_TRUE(solver.Answer_Next());
  EXPECT_EQ(solver.Answer_Pattern(pattern), 12);
  for (int i = 0; i < game::kCells; ++i) {
    // The shift binds before the &: cell 3 is pressed and gives 0, cell 2 is not and gives -1.
    EXPECT_EQ(pattern[i], (kQuietA >> i & 1) ? 0 : -1) << "cell " << i;
  }
}

}  // namespace
}  // namespace solver
