// The search against elimination over GF(2) and against the walk tried row
// by row, on a large fixed sample of patterns: half made by presses (always
// solvable), half random bits (solvable about one time in four).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "pattern_check.h"

namespace solver {
namespace {

// Shards run side by side under ctest; 300000 patterns in all.
constexpr int kShards = 15;
constexpr int kPatternsPerShard = 20000;
// The row-by-row walk is the slowest check; the exhaustive check makes it on every pattern.
constexpr int kLiteralWalkEvery = 32;

// Presses of a random set on an all-blue board: a pattern known to be solvable.
Press_Set pressed(std::uint32_t presses) { return static_cast<Press_Set>(gf2::patternOf(presses)); }

class SearchProperty : public ::testing::TestWithParam<int> {};

TEST_P(SearchProperty, FindsWhatEliminationFindsInTheLiteralWalksRankOrder) {
  std::mt19937 random(20261220u + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<std::uint32_t> bits(0, (1u << game::kCells) - 1);
  Solver solver;
  int solvable = 0;
  for (int n = 0; n < kPatternsPerShard; ++n) {
    const Press_Set red = n % 2 == 0 ? pressed(bits(random)) : static_cast<Press_Set>(bits(random));
    ASSERT_EQ(testing::patternFault(solver, red, n % kLiteralWalkEvery < 2), "") << "pattern " << red;
    solvable += solver.Answer_Total() > 0;
  }
  EXPECT_GT(solvable, kPatternsPerShard / 2);
  EXPECT_LT(solvable, kPatternsPerShard * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Shards, SearchProperty, ::testing::Range(0, kShards));

TEST(Clearable, TheQuietPressSetsChangeNothingAndLeaveOnePatternInFour) {
  for (std::uint32_t quiet : kQuietPressSets) {
    EXPECT_NE(quiet, 0u);
    EXPECT_EQ(quiet >> game::kCells, 0u);
    EXPECT_EQ(gf2::patternOf(quiet), 0u) << quiet;
  }
  EXPECT_NE(kQuietPressSets[0], kQuietPressSets[1]);
  std::int64_t clearablePatterns = 0;
  for (Press_Set red = 0; red < Press_Set{1} << game::kCells; ++red) clearablePatterns += clearable(red);
  EXPECT_EQ(clearablePatterns, std::int64_t{1} << (game::kCells - 2));
  // Every pattern made by presses can be cleared; a lone corner cannot.
  std::mt19937 random(25);
  for (int n = 0; n < 1000; ++n) EXPECT_TRUE(clearable(pressed(random() & ((1u << game::kCells) - 1))));
  EXPECT_FALSE(clearable(1));
}

TEST(GF2Reference, KnowsTheAllBlueKernelAndALoneCorner) {
  EXPECT_EQ(gf2::referenceSolutions(0).size(), 4u);
  EXPECT_TRUE(gf2::referenceSolutions(1).empty());
  // Every way it gives makes its pattern, and the ways differ from each other.
  for (const std::uint32_t presses : {0u, 1u << 12, 0x1555555u, 0x0f0f0f0u}) {
    const std::uint32_t red = gf2::patternOf(presses);
    const std::vector<Press_Set> ways = gf2::referenceSolutions(static_cast<Press_Set>(red));
    ASSERT_EQ(ways.size(), 4u) << "presses " << presses;
    EXPECT_TRUE(std::adjacent_find(ways.begin(), ways.end()) == ways.end()) << "presses " << presses;
    for (Press_Set way : ways) EXPECT_EQ(gf2::patternOf(static_cast<std::uint32_t>(way)), red) << "presses " << presses;
  }
}

}  // namespace
}  // namespace solver
