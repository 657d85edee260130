/*
 * Checks which cells a press flips on the 5 by 5 board, how the flips are drawn, and when the
 * board counts as cleared. One hand-written table gives the cross of each of the 25 cells, and its
 * rows drive the checks of Cell_Toggle in its three modes. The checks fill a board with blue,
 * press, and then compare the board itself, the calls noted by the recording window, or both.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <vector>

#include "recording_window.h"

namespace game {
namespace {

struct PressCase {
  int cell;
  std::vector<int> flips;  // the pressed cell first, then above, below, left, right
};

// Written out by hand: a reader can check each row against the board.
const PressCase kPressCases[] = {
    {0, {0, 5, 1}},          {1, {1, 6, 0, 2}},       {2, {2, 7, 1, 3}},
    {3, {3, 8, 2, 4}},       {4, {4, 9, 3}},          {5, {5, 0, 10, 6}},
    {6, {6, 1, 11, 5, 7}},   {7, {7, 2, 12, 6, 8}},   {8, {8, 3, 13, 7, 9}},
    {9, {9, 4, 14, 8}},      {10, {10, 5, 15, 11}},   {11, {11, 6, 16, 10, 12}},
    {12, {12, 7, 17, 11, 13}}, {13, {13, 8, 18, 12, 14}}, {14, {14, 9, 19, 13}},
    {15, {15, 10, 20, 16}},  {16, {16, 11, 21, 15, 17}}, {17, {17, 12, 22, 16, 18}},
    {18, {18, 13, 23, 17, 19}}, {19, {19, 14, 24, 18}}, {20, {20, 15, 21}},
    {21, {21, 16, 20, 22}},  {22, {22, 17, 21, 23}},  {23, {23, 18, 22, 24}},
    {24, {24, 19, 23}},
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << "cell " << c.cell; }

class PressRule : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressRule, PointerPressFlipsTheCrossInOrderWithThePressedCellDown) {
  const PressCase& press = GetParam();
  Board board;
  Board_Fill_Blue(board);
  testing::RecordingWindow window;

  Cell_Toggle(board, window, press.cell, true, GamePress);

  // For cell 0 the expected log is Cell_Show 0 Red Pressed, then 5 and 1, both Raised: only the
  // pressed cell is drawn down, and the order of the calls counts too.
  std::vector<std::string> expected;
  for (std::size_t n = 0; n < press.flips.size(); ++n) {
    expected.push_back("Cell_Show " + std::to_string(press.flips[n]) + " Red" +
                       (n == 0 ? " Pressed" : " Raised"));
  }
  EXPECT_EQ(window.log, expected);
  // The log tells only what was drawn, so the board is counted as well: cell 0 must leave 3 red
  // cells, cell 12 must leave 5.
  int red = 0;
  for (std::int16_t colour : board) red += colour == Red;
  EXPECT_EQ(red, static_cast<int>(press.flips.size())) << "nothing outside the cross changes";
}

TEST_P(PressRule, ReplayedPressLeavesEveryCellRaisedAndACrossPressesTheSame) {
  const PressCase& press = GetParam();
  Board replayed, crossed;
  Board_Fill_Blue(replayed);
  Board_Fill_Blue(crossed);
  testing::RecordingWindow window;
  NoDisplay none;

  // The two calls differ in display, down flag and mode, yet must leave the same colours.
  Cell_Toggle(replayed, window, press.cell, false, GamePress);
  Cell_Toggle(crossed, none, press.cell, true, Cross);

  EXPECT_EQ(window.log.front(), "Cell_Show " + std::to_string(press.cell) + " Red Raised");
  EXPECT_EQ(replayed, crossed);
}

TEST_P(PressRule, TwoPressesRestoreTheBoard) {
  const PressCase& press = GetParam();
  Board board;
  Board_Fill_Blue(board);
  // With red cells present, a press must also turn red to blue: pressing cell 12 here clears its
  // own red first and brings it back on the second press.
  board[12] = Red;  // any starting pattern
  board[3] = Red;
  const Board before = board;
  NoDisplay none;

  Cell_Toggle(board, none, press.cell, true, GamePress);
  EXPECT_NE(board, before);
  Cell_Toggle(board, none, press.cell, false, GamePress);
  EXPECT_EQ(board, before);
}

TEST_P(PressRule, SingleFlipChangesOnlyThatCell) {
  const PressCase& press = GetParam();
  Board board;
  Board_Fill_Blue(board);
  testing::RecordingWindow window;

  Cell_Toggle(board, window, press.cell, true, SingleFlip);

  for (int i = 0; i < kCells; ++i) EXPECT_EQ(board[i], i == press.cell ? Red : Blue) << "cell " << i;
  EXPECT_EQ(window.log, std::vector<std::string>{"Cell_Show " + std::to_string(press.cell) + " Red Pressed"});
}

INSTANTIATE_TEST_SUITE_P(AllCells, PressRule, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return "cell" + std::to_string(info.param.cell); });

TEST(ClearTest, OnlyAnAllBlueBoardIsCleared) {
  Board board;
  Board_Fill_Blue(board);
  EXPECT_TRUE(Board_Cleared(board));
  // The last and the first cell are tried in turn, so a scan that stops short at either end would
  // be caught.
  board[24] = Red;
  EXPECT_FALSE(Board_Cleared(board));
  board[24] = Blue;
  board[0] = Red;
  EXPECT_FALSE(Board_Cleared(board));
}

}  // namespace
}  // namespace game
