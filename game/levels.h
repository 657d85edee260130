// The game's levels, once. The game, the store, the menus and the record
// dialog all read this table; adding a level is adding a row.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/texts.h"

namespace game {

struct LevelInfo {
  int number;  // as stored under Level and as Level_Menu's index, 1 up
  // The menu's and the record dialog's captions are the source texts; the
  // windows translate them (game/texts.h). A level without a record row has
  // no record caption.
  const char* menuCaption;
  const char* recordCaption;
  // The level's name as a screen reader says it. Its source text is English:
  // an English voice reading the written captions' Japanese says nothing of
  // use, and the C locale, which shows the written texts, still speaks.
  const char* spokenName;
  int par;  // the presses that make the puzzle, and the moves within which it is cleared on par
  bool hasRecord;  // a clear faster than the stored time asks for a name
};

inline constexpr auto kLevels = std::to_array<LevelInfo>({
    {1, TAVI_TEXT("game", "練習(3手)(&T)"), nullptr, TAVI_TEXT("game", "Practice"), 3, false},
    {2, TAVI_TEXT("game", "初級(6手)(&B)"), TAVI_TEXT("game", "初級："), TAVI_TEXT("game", "Easy"), 6, true},
    {3, TAVI_TEXT("game", "中級(9手)(&I)"), TAVI_TEXT("game", "中級："), TAVI_TEXT("game", "Mid"), 9, true},
    {4, TAVI_TEXT("game", "上級(12手)(&E)"), TAVI_TEXT("game", "上級："), TAVI_TEXT("game", "Hard"), 12, true},
});

inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

// Arrays indexed by level number; index 0 is never used.
inline constexpr std::size_t kLevelSlots = kLevels.size() + 1;

constexpr bool wellFormed() {
  for (int k = 1; k <= kLevelCount; ++k) {
    const LevelInfo& level = kLevels[static_cast<std::size_t>(k - 1)];
    if (level.number != k || level.hasRecord != (level.recordCaption != nullptr)) return false;
  }
  return true;
}
static_assert(wellFormed(), "the levels are numbered 1, 2, 3, ... in order, and exactly those with a record have its caption");

constexpr bool isLevel(int level) { return level >= 1 && level <= kLevelCount; }

// Not for numbers outside 1..kLevelCount.
constexpr const LevelInfo& levelInfo(int level) { return kLevels[static_cast<std::size_t>(level - 1)]; }

constexpr bool hasRecord(int level) { return isLevel(level) && levelInfo(level).hasRecord; }

// The numbers of the levels with a record row, in order.
inline std::vector<int> recordLevels() {
  std::vector<int> levels;
  for (const LevelInfo& level : kLevels)
    if (level.hasRecord) levels.push_back(level.number);
  return levels;
}

}  // namespace game
