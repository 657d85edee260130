/*
 * Applies presses to the cell array; each flip stores the new colour before showing it, so array
 * and display agree, while Board_Fill_Blue changes the array without showing it.
 */
#include "game/board.h"

namespace game {

namespace {

CellColour flipped(std::int16_t colour) { return colour == Blue ? Red : Blue; }

}  // namespace

void Board_Fill_Blue(Board& board) { board.fill(Blue); }

void Cell_Flip(Board& board, CellDisplay& display, int i) {
  board[i] = flipped(board[i]);
  display.Cell_Show(i, static_cast<CellColour>(board[i]), CellLook::Raised);
}

void Cell_Flip_Down(Board& board, CellDisplay& display, int i) {
  board[i] = flipped(board[i]);
  display.Cell_Show(i, static_cast<CellColour>(board[i]), CellLook::Pressed);
}

void Cell_Toggle(Board& board, CellDisplay& display, int i, bool pressedLook, PressKind kind) {
  if (pressedLook) {
    Cell_Flip_Down(board, display, i);
  } else {
    Cell_Flip(board, display, i);
  }
  // Cross goes on to the neighbours just as GamePress does.
  if (kind == SingleFlip) return;

  if (i - 5 >= 0) Cell_Flip(board, display, i - 5);
  if (i + 5 < kCells) Cell_Flip(board, display, i + 5);
  // A press never wraps: the cell left of column 0 is the last cell of the row above.
  if (i - 1 >= 0 && (i - 1) % kColumns != kColumns - 1) Cell_Flip(board, display, i - 1);
  // On the right edge the remainder is 0: cell 4 gives 5 % 5, so cell 5 in the next row stays
  // untouched, and cell 24 never reaches index 25.
  if ((i + 1) % kColumns > 0) Cell_Flip(board, display, i + 1);
}

bool Board_Cleared(const Board& board) {
  for (std::int16_t colour : board) {
    if (colour == Red) return false;
  }
  return true;
}

}  // namespace game
