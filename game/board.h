// The 5 x 5 board and the press rule: a press flips a cell and its
// orthogonal neighbours, clipped at the board's edges.
#pragma once

#include <array>
#include <cstdint>

namespace game {

constexpr int kCells = 25;
constexpr int kColumns = 5;

// Stored as the program has always stored them: Blue is true (-1).
enum CellColour : std::int16_t { Red = 0, Blue = -1 };

enum class CellLook { Raised, Pressed };

// Decided by the mode and the pointer button.
enum PressKind : int { GamePress = 0, SingleFlip = 1, Cross = 2 };

using Board = std::array<std::int16_t, kCells>;  // CellColour values

// Whoever shows the board; the window in the program, a recorder in tests.
class CellDisplay {
 public:
  virtual ~CellDisplay() = default;
  virtual void Cell_Show(int i, CellColour colour, CellLook look) = 0;
};

// A display that shows nothing, for replaying presses on a scratch board.
class NoDisplay final : public CellDisplay {
 public:
  void Cell_Show(int, CellColour, CellLook) override {}
};

void Board_Fill_Blue(Board& board);

void Cell_Flip(Board& board, CellDisplay& display, int i);
void Cell_Flip_Down(Board& board, CellDisplay& display, int i);

// One press on cell i. The pointer's presses show the cell itself pressed;
// the program's own replays (puzzle, Retry, Undo) leave it raised.
void Cell_Toggle(Board& board, CellDisplay& display, int i, bool pressedLook, PressKind kind);

// True when no cell is Red.
bool Board_Cleared(const Board& board);

}  // namespace game
