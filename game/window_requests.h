// Everything the game asks of the world around it: the window's displays and
// menus, the clock, the settings, the high-score dialog and the dice. The main
// window implements it; tests implement it with a recorder, because the order
// of the requests is part of the behaviour. Each request has done its work when
// it returns.
#pragma once

#include <cstdint>
#include <string>

#include "game/board.h"

namespace game {

enum class MenuItem { Retry, Undo, Answer };  // RETRY_MENU, Undo_MENU, Answer_Menu

class WindowRequests : public CellDisplay {
 public:
  // Cell_Show (from CellDisplay): cell i drawn in that colour and look from now on.
  virtual void Cells_Enable() = 0;
  virtual void Cells_Disable() = 0;
  virtual void Count_Show(std::int16_t undoCount) = 0;  // 0..99 as two digits
  virtual void Time_Show(std::int16_t gameTime) = 0;    // 0..999 as three digits
  virtual void Face_Reset() = 0;                        // IMGFACE(0) alone
  virtual void Face_Show(int face, bool shown) = 0;     // IMGFACE(0..2) one by one
  virtual void Answer_Clear() = 0;
  virtual void Answer_Label(int i, const std::string& caption) = 0;  // caption set, then shown

  virtual void Menu_Show(MenuItem item, bool shown) = 0;
  virtual void Menu_Enable(MenuItem item, bool enabled) = 0;
  virtual void Level_Menu_Check(int level, bool checked) = 0;

  virtual void Clock_Start() = 0;
  virtual void Clock_Stop() = 0;
  virtual bool Clock_Running() const = 0;

  virtual void Setting_Read() = 0;  // fills Level and the records of the AppState
  // Opens the high-score dialog modally for AppState::Entry_Level, taking the
  // new time from the game; returns when the dialog is hidden or closed.
  virtual void HiScore_Open() = 0;

  virtual void Random_Seed() = 0;      // once, from the system clock
  virtual double Random_Next() = 0;    // 0 <= r < 1
};

}  // namespace game
