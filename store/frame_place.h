// Puts a top-level window's outer frame, not its client area, at a place, as
// the place is read back when the window is saved, and tells which place of
// the window may be saved.
#pragma once

#include <QPoint>

class QWidget;

namespace store {

// Moves the window there now and, should a window manager frame it when it
// is first shown and put the frame elsewhere (around the client area at the
// place, or pulled onto the screen), moves it once more so that the frame's
// top-left corner is there, as far as the window manager lets it.
void placeFrameAt(QWidget& window, QPoint place);

// The place to store for a window, and whether it was moved from where it
// settled (by the player, or by the program itself). Where it was not, the
// place is one the window manager chose, or one that stood in for a stored
// place out of reach, which no player chose: a stored place is to stay as
// it is, byte for byte.
struct WindowPlace {
  QPoint place;
  bool moved = true;
};
WindowPlace placeToStore(const QWidget& window);

}  // namespace store
