// The search against elimination over GF(2) and against the walk tried row
// by row, on a large fixed sample of patterns: half made by presses (always
// solvable), half random bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "gf2_reference.h"
#include "solver/solver.h"

namespace solver {
namespace {

constexpr int kShards = 8;
constexpr int kPatternsPerShard = 40000;

game::Board boardOf(Press_Set red) {
  game::Board board;
  for (int i = 0; i < game::kCells; ++i) board[i] = (red >> i & 1) ? game::Red : game::Blue;
  return board;
}

// Presses of a random set on an all-blue board: a pattern known to be solvable.
Press_Set pressed(std::uint32_t presses) {
  Press_Set red = 0;
  for (int i = 0; i < game::kCells; ++i) {
    if (presses >> i & 1) red ^= static_cast<Press_Set>(testing::crossOf(i));
  }
  return red;
}

bool clears(Press_Set red, Press_Set solution) {
  game::Board board = boardOf(red);
  game::NoDisplay none;
  for (int i = 0; i < game::kCells; ++i) {
    if (solution >> i & 1) game::Cell_Toggle(board, none, i, false, game::GamePress);
  }
  return game::Board_Cleared(board);
}

// The walk and the ranking tried row by row, exactly as first written, over
// the solver's own tables: the order of equally short solutions must match.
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

class SearchProperty : public ::testing::TestWithParam<int> {};

TEST_P(SearchProperty, FindsWhatEliminationFindsInTheLiteralWalksRankOrder) {
  std::mt19937 random(20261220u + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<std::uint32_t> bits(0, (1u << game::kCells) - 1);
  Solver solver;
  int solvable = 0;
  for (int n = 0; n < kPatternsPerShard; ++n) {
    const Press_Set red = n % 2 == 0 ? pressed(bits(random)) : static_cast<Press_Set>(bits(random));
    const std::vector<Press_Set> expected = testing::referenceSolutions(red);

    const bool found = solver.Answer_Search(boardOf(red));
    ASSERT_EQ(found, !expected.empty()) << "pattern " << red;
    ASSERT_EQ(solver.Answer_Total(), static_cast<int>(expected.size())) << "pattern " << red;
    ASSERT_EQ(solver.Search_Press, 0);
    ASSERT_EQ(solver.Search_Mask, 0);
    if (!found) continue;
    ++solvable;

    std::vector<Press_Set> got(solver.Answer_Bits.begin(), solver.Answer_Bits.begin() + solver.Answer_Total());
    for (int s = 0; s < solver.Answer_Total(); ++s) {
      ASSERT_EQ(solver.Answer_Count[s], std::popcount(static_cast<std::uint32_t>(got[s]))) << "pattern " << red;
      if (s > 0) {
        ASSERT_LE(solver.Answer_Count[s - 1], solver.Answer_Count[s]) << "pattern " << red;
      }
      ASSERT_TRUE(clears(red, got[s])) << "pattern " << red << " solution " << got[s];
    }
    ASSERT_EQ(got, LiteralWalk{solver}.ranked()) << "pattern " << red;
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got, expected) << "pattern " << red;
  }
  // Press-made patterns are always solvable, a random one about a time in four.
  EXPECT_GT(solvable, kPatternsPerShard / 2);
  EXPECT_LT(solvable, kPatternsPerShard * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Shards, SearchProperty, ::testing::Range(0, kShards));

TEST(GF2Reference, KnowsTheAllBlueKernel) {
  EXPECT_EQ(testing::referenceSolutions(0).size(), 4u);
  EXPECT_TRUE(testing::referenceSolutions(1).empty());
}

}  // namespace
}  // namespace solver
