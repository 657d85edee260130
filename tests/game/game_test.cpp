/*
 * Drives a Game through whole games and checks the board, counters and clock it keeps, as well as
 * the requests it sends its window. The window is a RecordingWindow, which logs each request in
 * order and feeds scripted fractions to the draws, so a puzzle is known before it is made. Most
 * tests begin with startWith, act through move, tick or the game's commands, then compare the log,
 * the window's states or the board. Expected boards come from puzzleBoard, which toggles cells
 * without a Game. Parameterised suites cover how moves are judged against par and when a clear
 * offers a record.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "game/levels.h"
#include "recording_window.h"

namespace game {
namespace {

class GameFlow : public ::testing::Test {
 protected:
  // Starts a game whose puzzle presses are exactly these cells.
  void startWith(int level, const std::vector<int>& cells) {
    // The level must be set before Start, because it decides how many presses are drawn: 3 at
    // level 1, 6 at level 2, 9 at level 3. The script needs that many distinct cells, or the
    // window throws at the first draw too many. Clearing the log last leaves only what the test
    // itself causes.
    state.Level = static_cast<std::int16_t>(level);
    game.Game_Init();
    window.scriptCells(cells);
    game.Start();
    window.log.clear();
  }
  // A press and its release: the release of a game press runs the clear test.
  void move(int cell) {
    // Tests that need the effect of the press alone call Cell_Play directly and so skip the clear
    // test.
    game.Cell_Play(cell, GamePress);
    game.Clear_Check();
  }
  void tick(int seconds) {
    // Calls the game's tick directly, whether or not the window's clock is running.
    for (int s = 0; s < seconds; ++s) game.Clock_Tick();
  }
  // Builds the expected board from presses alone, independent of Game. The order of the cells does
  // not matter, since each press only flips colours.
  Board puzzleBoard(const std::vector<int>& cells) {
    Board board;
    Board_Fill_Blue(board);
    NoDisplay none;
    for (int cell : cells) Cell_Toggle(board, none, cell, false, GamePress);
    return board;
  }

  AppState state;
  testing::RecordingWindow window;
  // Must stay declared after state and window: members are built in declaration order, and the
  // game is constructed from both.
  Game game{state, window};
};

TEST_F(GameFlow, InitReadsSettingsSeedsResetsAndStopsTheClock) {
  // Every value that Game_Init must reset is first moved off its initial value, so the checks
  // below cannot pass by default.
  state.Setting_Changed = true;
  game.Undo_Count = 5;
  game.Game_Time = 7;
  game.board[3] = Red;

  game.Game_Init();

  EXPECT_EQ(window.log, (std::vector<std::string>{"Setting_Read", "Random_Seed", "Clock_Stop"}));
  EXPECT_TRUE(Board_Cleared(game.board));
  EXPECT_EQ(game.Undo_Count, 0);
  EXPECT_EQ(game.Game_Time, 0);
  EXPECT_FALSE(state.Setting_Changed);
  EXPECT_FALSE(window.clockRunning);
}

TEST_F(GameFlow, StartMakesThePuzzleInTheWrittenOrder) {
  game.Game_Init();
  window.log.clear();
  // Six draws fill three slots: 0 is taken, the next 0 is refused and 24 taken, then 0 and 24 are
  // refused and 12 taken.
  window.scriptCells({0, 0, 24, 0, 24, 12});  // repeats are drawn again for the same slot

  game.Start();

  std::vector<std::string> expected{"Cells_Enable", "Face_Reset"};
  for (int i = 0; i < kCells; ++i) expected.push_back("Cell_Show " + std::to_string(i) + " Blue Raised");
  // Each press flips the cell itself, then the ones above, below, left and right, leaving out
  // those off the board. Cell 0 thus gives 0, 5, 1, while 12 gives 12, 7, 17, 11, 13.
  for (const char* flip : {"0 Red", "5 Red", "1 Red", "24 Red", "19 Red", "23 Red", "12 Red", "7 Red",
                           "17 Red", "11 Red", "13 Red"}) {
    expected.push_back(std::string("Cell_Show ") + flip + " Raised");
  }
  for (const char* step : {"Count_Show 0", "RETRY_MENU disabled", "Undo_MENU shown", "Undo_MENU disabled",
                           "Time_Show 0", "Answer_Clear", "Answer_Menu shown", "Answer_Menu enabled",
                           "Clock_Start"}) {
    expected.push_back(step);
  }
  EXPECT_EQ(window.log, expected);
  EXPECT_EQ(game.Question_Cell[0], 0);
  EXPECT_EQ(game.Question_Cell[1], 24);
  EXPECT_EQ(game.Question_Cell[2], 12);
  EXPECT_TRUE(window.fractions.empty()) << "every scripted draw was used";
}

// A script shorter than the puzzle ends the test at its first draw too many,
// where a draw of the same cell again and again would hang it.
TEST_F(GameFlow, DiceThatRunOutStopTheTestRatherThanHangIt) {
  game.Game_Init();
  window.scriptCells({0, 1});
  EXPECT_THROW(game.Start(), std::logic_error);
}

TEST_F(GameFlow, EveryLevelDrawsItsParOfPressesAllDistinct) {
  for (const LevelInfo& level : kLevels) {
    state.Level = static_cast<std::int16_t>(level.number);
    // A poor generator that keeps repeating itself: 0.0, 0.0, 0.04, 0.0, 0.04, 0.08, ...
    for (int n = 0; n < level.par; ++n) {
      // The 0.001 keeps each fraction just above the lower edge of its cell's range, so rounding
      // cannot drop it into the cell before. For the third slot the draws are cells 0, 1 and 2,
      // and only the last is new.
      for (int back = 0; back <= n; ++back) window.fractions.push_back(back / 25.0 + 0.001);
    }
    game.Start();
    std::set<int> cells(game.Question_Cell.begin(), game.Question_Cell.begin() + level.par);
    EXPECT_EQ(static_cast<int>(cells.size()), level.par) << "level " << level.number;
    // With par distinct cells and par - 1 as the largest, the presses are exactly cells 0 to par -
    // 1.
    EXPECT_EQ(*cells.rbegin(), level.par - 1);
    // Drops unused draws so that the next level begins at the start of its own script.
    window.fractions.clear();
  }
}

TEST_F(GameFlow, StartTwiceBeginsANewGameWithTheClockFromZero) {
  startWith(1, {0, 1, 2});
  move(7);
  tick(5);
  window.scriptCells({10, 11, 12});
  game.Start();
  EXPECT_EQ(game.Undo_Count, 0);
  EXPECT_EQ(game.Game_Time, 0);
  EXPECT_EQ(game.board, puzzleBoard({10, 11, 12}));
  EXPECT_TRUE(window.clockRunning);
}

// One run of moves against the level 1 puzzle {0, 12, 24}, with the faces shown after the last
// move and whether the board ends cleared.
struct ParCase {
  const char* name;
  std::vector<int> moves;
  std::vector<bool> facesAfterLast;  // IMGFACE(0), (1), (2)
  bool cleared;
};

void PrintTo(const ParCase& c, std::ostream* os) { *os << c.name; }

class ParFaces : public GameFlow, public ::testing::WithParamInterface<ParCase> {};

TEST_P(ParFaces, FaceJudgesTheMovesAgainstTheParOfThree) {
  startWith(1, {0, 12, 24});
  for (int cell : GetParam().moves) move(cell);
  EXPECT_EQ(window.faces, GetParam().facesAfterLast);
  EXPECT_EQ(Board_Cleared(game.board), GetParam().cleared);
  EXPECT_EQ(window.cellsEnabled, !GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(
    LevelOne, ParFaces,
    ::testing::Values(ParCase{"ClearedInThreeGrins", {24, 0, 12}, {false, true, false}, true},
                      ParCase{"ClearedInFourIsOverPar", {0, 0, 0, 12, 24}, {false, false, true}, true},
                      ParCase{"ThreeMovesUnclearedIsWithinPar", {3, 3, 0}, {true, false, false}, false},
                      ParCase{"FourthMoveTurnsTheFace", {3, 3, 5, 5}, {false, false, true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlow, UndoOfTheOnlyMoveDisablesUndoAndRetry) {
  startWith(1, {0, 12, 24});
  move(6);
  EXPECT_TRUE(window.menuEnabled[MenuItem::Undo]);
  EXPECT_TRUE(window.menuEnabled[MenuItem::Retry]);

  game.Undo();

  EXPECT_EQ(game.Undo_Count, 0);
  EXPECT_EQ(game.board, puzzleBoard({0, 12, 24}));
  EXPECT_FALSE(window.menuEnabled[MenuItem::Undo]);
  EXPECT_FALSE(window.menuEnabled[MenuItem::Retry]);
  const auto before = window.log.size();
  game.Undo();
  EXPECT_EQ(window.log.size(), before) << "Undo with no moves does nothing";
}

TEST_F(GameFlow, UndoLeavesAStoppedClockStopped) {
  startWith(1, {0, 12, 24});
  move(6);
  // Answer stops the clock; the Undo that follows must not start it again.
  game.Answer();
  game.Undo();
  EXPECT_FALSE(window.clockRunning);
}

TEST_F(GameFlow, HundredthMoveEndsTheGameWithTheCounterAtNinetyNine) {
  startWith(1, {0, 12, 24});
  // Neither 6 nor 8 reaches the corners 0 and 24, which the puzzle left red, so the clear test in
  // move cannot end the game early. Cell 18 is also untouched, and therefore still blue before the
  // 100th press.
  for (int n = 0; n < 99; ++n) move(n % 2 == 0 ? 6 : 8);
  EXPECT_EQ(game.Undo_Count, 99);
  window.log.clear();

  game.Cell_Play(18, GamePress);

  EXPECT_EQ(game.board[18], Red) << "the 100th move is applied";
  EXPECT_EQ(game.Undo_Count, 99);
  EXPECT_FALSE(window.clockRunning);
  EXPECT_FALSE(window.cellsEnabled);
  EXPECT_FALSE(window.contains("Count_Show 99")) << "the display is not changed";
}

TEST_F(GameFlow, UndoAfterTheHundredthMoveTakesItBackAndLaterUndosReachThePuzzle) {
  startWith(2, {0, 12, 24, 3, 9, 20});
  const Board puzzle = game.board;
  // Uses Cell_Play without the clear test, so only the move limit can end this game.
  for (int n = 0; n < 100; ++n) game.Cell_Play(n % 25, GamePress);

  game.Undo();
  // The counter stayed at 99 on the 100th move, so taking that move back leaves it at 99 too. The
  // board shows that a move was undone.
  EXPECT_EQ(game.Undo_Count, 99);
  EXPECT_TRUE(window.cellsEnabled);
  // Now exactly 99 moves are on the board, so one more is again the 100th.
  Board expected = puzzle;
  NoDisplay none;
  for (int n = 0; n < 99; ++n) Cell_Toggle(expected, none, n % 25, false, GamePress);
  EXPECT_EQ(game.board, expected);

  while (game.Undo_Count > 0) game.Undo();
  EXPECT_EQ(game.board, puzzle);
}

// A game that ended on its 100th move leaves nothing behind: the next
// game's first Undo takes back that game's own move.
TEST_F(GameFlow, AGameAfterTheHundredthMoveUndoesItsOwnMoves) {
  const struct {
    const char* command;
    void (Game::*begin)();
    std::vector<int> puzzle;
  } kCases[] = {{"Start", &Game::Start, {10, 11, 12}}, {"Retry", &Game::Retry, {0, 12, 24}}};
  for (const auto& c : kCases) {
    startWith(1, {0, 12, 24});
    for (int n = 0; n < 100; ++n) game.Cell_Play(n % 2 == 0 ? 6 : 8, GamePress);
    ASSERT_FALSE(window.cellsEnabled) << "the 100th move ends the game";
    window.scriptCells({10, 11, 12});
    (game.*c.begin)();
    // Retry draws nothing, so its script is left over and would feed the draws of any case added
    // after it.
    window.fractions.clear();
    move(18);
    game.Undo();
    EXPECT_EQ(game.Undo_Count, 0) << c.command;
    EXPECT_EQ(game.board, puzzleBoard(c.puzzle)) << c.command;
  }
}

TEST_F(GameFlow, ClockStopsAtItsLimitAndEndsTheGame) {
  startWith(1, {0, 12, 24});
  move(6);
  // Reaching 999 does not end the game; only the tick after it does.
  tick(999);
  EXPECT_EQ(game.Game_Time, 999);
  EXPECT_TRUE(window.clockRunning);
  window.log.clear();

  game.Clock_Tick();

  EXPECT_EQ(game.Game_Time, 999);
  EXPECT_EQ(window.log, (std::vector<std::string>{"Clock_Stop", "RETRY_MENU disabled", "Undo_MENU disabled",
                                                  "Cells_Disable"}));
}

// A clear of the given level after the given seconds, and whether it should open the record
// dialog.
struct RecordCase {
  int level;
  int seconds;
  bool offered;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << "level " << c.level << " at " << c.seconds << " s";
}

class RecordDue : public GameFlow, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordDue, OnlyAStrictlyFasterClearAboveLevelOneOffersARecord) {
  const RecordCase& c = GetParam();
  std::vector<int> cells;
  // Even cells, 3 per level: level 4 uses 0 to 22, still on the board.
  for (int n = 0; n < 3 * c.level; ++n) cells.push_back(n * 2);
  startWith(c.level, cells);
  tick(c.seconds);
  for (int cell : cells) move(cell);

  EXPECT_TRUE(Board_Cleared(game.board));
  EXPECT_FALSE(window.clockRunning);
  EXPECT_EQ(window.hiScoreOpened, c.offered ? 1 : 0);
  EXPECT_EQ(state.Entry_Level, c.offered ? c.level : 0);
}

INSTANTIATE_TEST_SUITE_P(AgainstAnEmptyTable, RecordDue,
                         ::testing::Values(RecordCase{2, 998, true}, RecordCase{2, 999, false},
                                           RecordCase{1, 5, false}, RecordCase{3, 57, true},
                                           RecordCase{4, 0, true}),
                         [](const auto& info) {
                           // Test names may not contain spaces, so the text from PrintTo cannot
                           // serve here; this gives names like level2at998.
                           return "level" + std::to_string(info.param.level) + "at" +
                                  std::to_string(info.param.seconds);
                         });

TEST_F(GameFlow, ARecordMustBeatTheStoredTime) {
  // Survives startWith because the recording window only logs Setting_Read and loads nothing. The
  // clear at 40 s then ties the stored time and offers no record.
  state.HiScore_Data[3] = 40;
  startWith(3, {0, 2, 4, 6, 8, 10, 12, 14, 16});
  tick(40);
  for (int cell : {0, 2, 4, 6, 8, 10, 12, 14, 16}) move(cell);
  EXPECT_EQ(window.hiScoreOpened, 0);
}

TEST_F(GameFlow, NoRecordAfterAnswerOrAfterRetryWithTheClockStopped) {
  startWith(2, {0, 2, 4, 6, 8, 10});
  game.Answer();
  // The puzzle's own presses clear the board, but with the clock stopped by Answer the clear
  // offers no record.
  for (int cell : {0, 2, 4, 6, 8, 10}) move(cell);
  EXPECT_EQ(window.hiScoreOpened, 0);

  game.Retry();
  EXPECT_FALSE(window.clockRunning) << "Retry leaves the clock as it was";
  for (int cell : {10, 8, 6, 4, 2, 0}) move(cell);
  EXPECT_TRUE(Board_Cleared(game.board));
  EXPECT_EQ(window.hiScoreOpened, 0);
}

TEST_F(GameFlow, RetryReplaysThePuzzleAndKeepsClockAndNumbers) {
  startWith(1, {3, 7, 11});
  tick(12);
  move(4);
  game.Answer();
  window.log.clear();

  game.Retry();

  EXPECT_EQ(game.board, puzzleBoard({3, 7, 11}));
  EXPECT_EQ(game.Undo_Count, 0);
  EXPECT_EQ(game.Game_Time, 12);
  EXPECT_FALSE(window.contains("Answer_Clear"));
  EXPECT_FALSE(window.contains("Answer_Menu enabled")) << "Answer keeps its enabled state";
  EXPECT_TRUE(window.contains("Answer_Menu shown"));
}

TEST_F(GameFlow, AnswerNumbersThePressesInDrawingOrder) {
  startWith(1, {17, 2, 9});
  window.log.clear();
  game.Answer();
  // Labels are written from the last press to the first, so when a cell occurs twice its lower
  // number is written last and stays.
  EXPECT_EQ(window.log, (std::vector<std::string>{"Answer_Label 9 3", "Answer_Label 2 2", "Answer_Label 17 1",
                                                  "Clock_Stop"}));
}

TEST_F(GameFlow, AnswerAfterARaiseOfLevelNumbersUnfilledEntriesAndKeepsTheLowerNumber) {
  startWith(1, {17, 2, 9});
  // Level 2 makes Answer number six entries although only three were drawn. Cell 0 is labelled 6,
  // then 5, then 4, and keeps 4, which makes four labelled cells in all.
  game.Level_Change(2);
  game.Answer();
  // Entries 3..5 were never drawn and still hold cell 0.
  EXPECT_EQ(window.labels[17], "1");
  EXPECT_EQ(window.labels[2], "2");
  EXPECT_EQ(window.labels[9], "3");
  EXPECT_EQ(window.labels[0], "4");
  EXPECT_EQ(window.labels.size(), 4u);
}

TEST_F(GameFlow, ChoosingTheLevelAlreadyChosenStillDisablesAndMarksTheSettings) {
  startWith(3, {0, 2, 4, 6, 8, 10, 12, 14, 16});
  const Board before = game.board;

  // Choosing the same level runs the full change: menu marks, disabled cells and a stopped clock.
  // The board is left as it was.
  game.Level_Change(3);

  EXPECT_EQ(window.log,
            (std::vector<std::string>{"Level_Menu(1) unchecked", "Level_Menu(2) unchecked", "Level_Menu(3) checked",
                                      "Level_Menu(4) unchecked", "Cells_Disable", "Clock_Stop",
                                      "RETRY_MENU disabled", "Undo_MENU disabled"}));
  EXPECT_EQ(state.Level, 3);
  EXPECT_TRUE(state.Setting_Changed);
  EXPECT_EQ(game.board, before);
}

TEST_F(GameFlow, AnalysisPressesAreNotMoves) {
  startWith(1, {0, 12, 24});
  // Only GamePress counts as a move; these two kinds of press must leave the counter and the Undo
  // menu alone.
  game.Cell_Play(6, SingleFlip);
  game.Cell_Play(6, Cross);
  EXPECT_EQ(game.Undo_Count, 0);
  EXPECT_FALSE(window.contains("Undo_MENU enabled"));
}

}  // namespace
}  // namespace game
