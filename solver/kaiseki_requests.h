// What the analysis mode asks of the main window: the cells, the numbers on
// them, the two captions, the arrows, the analysis face and the message box.
// The mode passes numbers only; every word the player reads is the window's.
#pragma once

#include "game/board.h"
#include "solver/solver.h"

namespace solver {

enum class Arrow { Left, Right };  // IMG_LEFT, IMG_RIGHT

class KaisekiRequests : public game::CellDisplay {
 public:
  virtual void Cells_Enable() = 0;
  virtual void Answer_Clear() = 0;
  virtual void Answer_Number(const Press_Pattern& pattern) = 0;  // numbers the 0 entries 1, 2, ...
  // An analysis's outcome in the two captions: the presses of the best way
  // on lblCounter, the number of ways on lblTimer (0 and 0 when there is none).
  virtual void Result_Show(int fewestPresses, int answers) = 0;
  virtual void Result_Clear() = 0;  // both captions empty
  virtual void Arrow_Show(Arrow arrow, int image, bool shown) = 0;      // IMG_LEFT(0..2), IMG_RIGHT(0..2)
  virtual void Arrow_Enable(Arrow arrow, int image, bool enabled) = 0;
  virtual void FaceK_Show(int image, bool shown) = 0;                  // IMGFACEK(0..1)
  // Tells the player that nothing clears the pattern, in a modal box the
  // player must close.
  virtual void NoAnswer_Tell() = 0;
};

}  // namespace solver
