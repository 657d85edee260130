// The texts of the game that a player reads (the levels' captions, the empty
// record's name) are written here in their source language, and translated
// by the windows. game/ has no Qt, so it marks them with a macro of its own:
// lupdate takes TAVI_TEXT for QT_TRANSLATE_NOOP, and the windows look them up
// with QCoreApplication::translate(game::kTextContext, text).
#pragma once

// The text itself; context names the translations' context, always "game".
#define TAVI_TEXT(context, text) text

namespace game {

inline constexpr const char* kTextContext = "game";

}  // namespace game
