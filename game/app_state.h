// The state that outlives a game and is shared by the game, the settings
// store and the high-score dialog. main() owns the one instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/levels.h"
#include "game/texts.h"

namespace game {

constexpr std::int16_t kEmptyScore = 999;
// As stored in every language; the record dialog shows it translated.
inline const std::string kEmptyName = TAVI_TEXT("game", "名前無し");
// The empty record's name as a screen reader says it, in English words for
// the same reason as a level's spoken name.
inline constexpr const char* kEmptyNameSpoken = TAVI_TEXT("game", "No name");
// A name left empty (a record stored with nothing typed), as a screen reader
// says it: a bare comma would say nothing at all.
inline constexpr const char* kBlankNameSpoken = TAVI_TEXT("game", "blank name");

// The words a screen reader says for a stored name, to be translated in the
// text context, where the name has no words of its own to say; otherwise null.
inline const char* spokenNameText(const std::string& stored) {
  if (stored == kEmptyName) return kEmptyNameSpoken;
  if (stored.empty()) return kBlankNameSpoken;
  return nullptr;
}

// The record table before anything is stored: the empty record in every row.
inline std::array<std::string, kLevelSlots> emptyRecordNames() {
  std::array<std::string, kLevelSlots> names{};
  for (const LevelInfo& level : kLevels)
    if (level.hasRecord) names[static_cast<std::size_t>(level.number)] = kEmptyName;
  return names;
}

constexpr std::array<std::int16_t, kLevelSlots> emptyRecordTimes() {
  std::array<std::int16_t, kLevelSlots> times{};
  for (const LevelInfo& level : kLevels)
    if (level.hasRecord) times[static_cast<std::size_t>(level.number)] = kEmptyScore;
  return times;
}

struct AppState {
  std::int16_t Level = 1;  // a number of kLevels
  // Indexed by level; only the levels with a record row hold one.
  std::array<std::string, kLevelSlots> HiScore_Name = emptyRecordNames();
  std::array<std::int16_t, kLevelSlots> HiScore_Data = emptyRecordTimes();  // the record times, in seconds
  // True: the records or the level may differ from the store and are written at exit.
  bool Setting_Changed = false;
  // The high-score dialog's Clear was used this run: a save then empties the
  // stored table, whatever another copy of the game put there meanwhile.
  bool recordsCleared = false;
  // The level whose new record the high-score dialog takes, or 0 to only show the table.
  std::int16_t Entry_Level = 0;
};

}  // namespace game
