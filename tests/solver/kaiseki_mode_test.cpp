/*
 * Drives the analysis mode through its pointer handlers and checks what it asks of the window,
 * using a recorder that logs each request. Most tests compare the log exactly, so the order of
 * requests counts as well as their content. Typically a test paints the board, clicks the face to
 * run the analysis, then steps through the ranked answers with the arrows.
 */
#include "solver/kaiseki_mode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "recording_kaiseki.h"

namespace solver {
namespace {

constexpr int kRightButton = 2;

class KaisekiModeTest : public ::testing::Test {
 protected:
  KaisekiModeTest() { game::Board_Fill_Blue(board); }

  void paintRed(std::initializer_list<int> cells) {
    for (int i : cells) board[i] = game::Red;
  }
  // A click on the analysis face, as the pointer reports it.
  void clickFace() {
    mode.FaceK_MouseDown(kLeftButton);
    mode.FaceK_MouseUp(kLeftButton);
  }
  void clickArrow(Arrow arrow) {
    mode.Arrow_MouseDown(arrow, kLeftButton);
    mode.Arrow_MouseUp(arrow, kLeftButton);
  }
  // Gives the captions expected for these cells, numbered from 1 in list order. The list must be
  // ascending because the recorder numbers in cell order: {0, 2, 4} gives cell 4 the caption "3".
  std::map<int, std::string> numbered(std::initializer_list<int> cells) {
    std::map<int, std::string> numbers;
    int n = 0;
    for (int i : cells) numbers[i] = std::to_string(++n);
    return numbers;
  }

  game::Board board;
  testing::RecordingKaiseki window;
  // Declared after board and window, which must exist before they are passed in. Later changes to
  // board are seen by the mode, so tests can paint after construction.
  KaisekiMode mode{board, window};
};

TEST_F(KaisekiModeTest, EnteringClearsTheNumbersAndEnablesTheCells) {
  paintRed({3});
  mode.Enter();
  EXPECT_EQ(window.log, (std::vector<std::string>{"Answer_Clear", "Cells_Enable"}));
  EXPECT_EQ(board[3], game::Red) << "the board keeps its colours";
}

TEST_F(KaisekiModeTest, AllBlueBoardHasFourAnswersTheBestWithNoPress) {
  mode.Enter();
  window.log.clear();
  clickFace();
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "IMGFACEK(0) hidden", "IMGFACEK(1) shown",
                            "Answer_Clear", "Answer_Number",
                            "IMG_LEFT(0) disabled", "IMG_LEFT(0) hidden", "IMG_LEFT(2) shown",
                            "IMG_RIGHT(0) enabled", "IMG_RIGHT(0) shown", "IMG_RIGHT(2) hidden",
                            "Result_Show 0 4",
                            "IMGFACEK(0) shown", "IMGFACEK(1) hidden"}));
  EXPECT_TRUE(window.numbers.empty());
  EXPECT_TRUE(window.arrowDead(Arrow::Left));
  EXPECT_TRUE(window.arrowLive(Arrow::Right));
  // A fewest count of 0 is still an answer here; the message depends on the number of answers, not
  // on the presses.
  EXPECT_EQ(window.noAnswerTold, 0);
}

// Kaiseki_Run is called directly, so no face pictures appear in the log. Without an answer no
// Answer_Number is sent, and the message comes last, after the captions and arrows are up to date.
TEST_F(KaisekiModeTest, UnsolvablePatternSaysSoAndDisablesBothArrows) {
  paintRed({0});
  mode.Kaiseki_Run();
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "Answer_Clear",
                            "IMG_LEFT(0) disabled", "IMG_LEFT(0) hidden", "IMG_LEFT(2) shown",
                            "IMG_RIGHT(0) disabled", "IMG_RIGHT(0) hidden", "IMG_RIGHT(2) shown",
                            "Result_Show 0 0", "NoAnswer_Tell"}));
}

TEST_F(KaisekiModeTest, OnlyFiveSingleRedCellsCanBeCleared) {
  for (int red = 0; red < game::kCells; ++red) {
    game::Board_Fill_Blue(board);
    paintRed({red});
    // The recorder only counts upwards, so each pass starts again from zero.
    window.noAnswerTold = 0;
    mode.Kaiseki_Run();
    // A lone red cell can be cleared only if it lies outside every press set that changes nothing.
    // These five do; a corner, for example, does not.
    const bool solvable = red == 6 || red == 8 || red == 12 || red == 16 || red == 18;
    EXPECT_EQ(window.noAnswerTold, solvable ? 0 : 1) << "cell " << red;
    EXPECT_EQ(window.answers, solvable ? 4 : 0) << "cell " << red;
    if (red == 12) {
      EXPECT_EQ(window.fewestPresses, 11);
      EXPECT_EQ(window.numbers.size(), 11u);
    }
    if (!solvable) {
      EXPECT_EQ(window.fewestPresses, 0) << "cell " << red;
      EXPECT_TRUE(window.arrowDead(Arrow::Left) && window.arrowDead(Arrow::Right)) << "cell " << red;
    }
  }
}

// One press on cell 12 makes the pattern, so it is the best answer. The others combine that press
// with the press sets that change nothing, giving 13, 13 and 17 presses.
TEST_F(KaisekiModeTest, CrossOnAClearPadIsOnePressAndTheArrowsStepThroughTheRest) {
  mode.Clear_Pad();
  game::Cell_Toggle(board, window, 12, true, game::Cross);
  clickFace();
  EXPECT_EQ(window.numbers, numbered({12}));
  EXPECT_EQ(window.fewestPresses, 1);
  EXPECT_TRUE(window.arrowDead(Arrow::Left));

  window.log.clear();
  clickArrow(Arrow::Right);
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "IMG_RIGHT(0) hidden", "IMG_RIGHT(1) shown", "IMG_RIGHT(1) hidden",
                            "Answer_Number 0 1 3 4 10 11 12 13 14 20 21 23 24",
                            "IMG_LEFT(0) enabled", "IMG_LEFT(0) shown", "IMG_LEFT(2) hidden",
                            "IMG_RIGHT(0) enabled", "IMG_RIGHT(0) shown", "IMG_RIGHT(2) hidden"}));
  EXPECT_EQ(window.numbers, numbered({0, 1, 3, 4, 10, 11, 12, 13, 14, 20, 21, 23, 24}));
  EXPECT_EQ(window.numbers[24], "13");
  EXPECT_EQ(window.fewestPresses, 1) << "stepping leaves the captions";

  // Two more steps take the cursor from answer 1 to answer 3, the last, where the right arrow goes
  // dead.
  clickArrow(Arrow::Right);
  clickArrow(Arrow::Right);
  EXPECT_EQ(window.numbers.size(), 17u) << "the fourth answer";
  EXPECT_TRUE(window.arrowDead(Arrow::Right));
  EXPECT_TRUE(window.arrowLive(Arrow::Left));

  // Back to the third answer, which also has 13 presses but is ranked after the one starting 0, 1,
  // 3.
  clickArrow(Arrow::Left);
  EXPECT_EQ(window.numbers, numbered({0, 2, 4, 5, 7, 9, 12, 15, 17, 19, 20, 22, 24}));
  EXPECT_TRUE(window.arrowLive(Arrow::Right));
}

// The handlers are called directly although the left arrow is disabled, so the mode itself has to
// hold the cursor at 0. The missing Answer_Number in the log shows that nothing was stepped.
TEST_F(KaisekiModeTest, ArrowAtItsEndRestoresItsPicturesWithoutStepping) {
  clickFace();
  window.log.clear();
  clickArrow(Arrow::Left);  // already at the best answer
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "IMG_LEFT(0) hidden", "IMG_LEFT(1) shown", "IMG_LEFT(1) hidden",
                            "IMG_LEFT(0) disabled", "IMG_LEFT(0) hidden", "IMG_LEFT(2) shown",
                            "IMG_RIGHT(0) enabled", "IMG_RIGHT(0) shown", "IMG_RIGHT(2) hidden"}));
  EXPECT_EQ(mode.results().Answer_Now, 0);
}

// The cursor is at the first of four answers, so a right arrow click that got through would move
// it to 1.
TEST_F(KaisekiModeTest, OnlyTheLeftButtonWorksTheFaceAndTheArrows) {
  clickFace();
  window.log.clear();
  mode.FaceK_MouseDown(kRightButton);
  mode.FaceK_MouseUp(kRightButton);
  mode.Arrow_MouseDown(Arrow::Right, kRightButton);
  mode.Arrow_MouseUp(Arrow::Right, kRightButton);
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(mode.results().Answer_Now, 0);
}

TEST_F(KaisekiModeTest, ClearPadWipesTheDisplayButKeepsTheResults) {
  paintRed({7, 11, 12, 13, 17});
  clickFace();
  clickArrow(Arrow::Right);
  window.log.clear();

  mode.Clear_Pad();

  // All 25 cells are redrawn first, in cell order, before the numbers, captions and arrows are
  // reset.
  std::vector<std::string> expected;
  for (int i = 0; i < game::kCells; ++i) expected.push_back("Cell_Show " + std::to_string(i) + " Blue Raised");
  // Picture 1 of each arrow is hidden here as well, which the arrow update after an analysis does
  // not do.
  for (const char* entry : {"Cells_Enable", "Answer_Clear", "Result_Clear",
                            "IMG_LEFT(0) disabled", "IMG_LEFT(0) hidden", "IMG_LEFT(1) hidden", "IMG_LEFT(2) shown",
                            "IMG_RIGHT(0) disabled", "IMG_RIGHT(0) hidden", "IMG_RIGHT(1) hidden",
                            "IMG_RIGHT(2) shown"}) {
    expected.push_back(entry);
  }
  EXPECT_EQ(window.log, expected);
  for (std::int16_t colour : board) EXPECT_EQ(colour, game::Blue);
  // The total and the cursor survive: still four answers, with the cursor on the one reached by
  // the single step. Only the board and the display are wiped.
  EXPECT_EQ(mode.results().Answer_Total(), 4);
  EXPECT_EQ(mode.results().Answer_Now, 1);
  EXPECT_FALSE(window.fewestPresses.has_value());
}

}  // namespace
}  // namespace solver
