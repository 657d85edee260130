// The state that outlives a game and is shared by the game, the settings
// store and the high-score dialog. main() owns the one instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

constexpr std::int16_t kEmptyScore = 999;
inline const std::string kEmptyName = "名前無し";

struct AppState {
  std::int16_t Level = 1;  // 1..4: 3 x Level presses make the puzzle and its par
  // Indexed by level; only 2..4 hold records, level 1 has none.
  std::array<std::string, 5> HiScore_Name{"", "", kEmptyName, kEmptyName, kEmptyName};
  std::array<std::int16_t, 5> HiScore_Data{0, 0, kEmptyScore, kEmptyScore, kEmptyScore};
  // True: the records or the level may differ from the store and are written at exit.
  bool Setting_Changed = false;
  // The high-score dialog's Clear was used this run: a save then empties the
  // stored table, whatever another copy of the game put there meanwhile.
  bool recordsCleared = false;
  // The level whose new record the high-score dialog takes, or 0 to only show the table.
  std::int16_t Entry_Level = 0;
};

}  // namespace game
