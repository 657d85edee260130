// What the analysis mode asks of the main window: the cells, the numbers on
// them, the two captions, the arrows, the analysis face and the message box.
#pragma once

#include <string>

#include "game/board.h"
#include "solver/solver.h"

namespace solver {

enum class Arrow { Left, Right };  // IMG_LEFT, IMG_RIGHT

class KaisekiRequests : public game::CellDisplay {
 public:
  virtual void Cells_Enable() = 0;
  virtual void Answer_Clear() = 0;
  virtual void Answer_Number(const Press_Pattern& pattern) = 0;  // numbers the 0 entries 1, 2, ...
  virtual void Counter_Caption(const std::string& caption) = 0;  // lblCounter
  virtual void Timer_Caption(const std::string& caption) = 0;    // lblTimer
  virtual void Arrow_Show(Arrow arrow, int image, bool shown) = 0;      // IMG_LEFT(0..2), IMG_RIGHT(0..2)
  virtual void Arrow_Enable(Arrow arrow, int image, bool enabled) = 0;
  virtual void FaceK_Show(int image, bool shown) = 0;                  // IMGFACEK(0..1)
  // A modal box with only an OK button and no icon, titled with the program's title.
  virtual void Message_Box(const std::string& text) = 0;
};

}  // namespace solver
