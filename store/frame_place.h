// Puts a top-level window's outer frame, not its client area, at a place, as
// the place is read back when the window is saved.
#pragma once

#include <QPoint>

class QWidget;

namespace store {

// Moves the window there now and, should a window manager frame it when it
// is first shown and keep the client area at the place instead, moves it
// once more so that the frame's top-left corner is there.
void placeFrameAt(QWidget& window, QPoint place);

}  // namespace store
