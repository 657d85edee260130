// Puts a top-level window's outer frame, not its client area, at a place, as
// the place is read back when the window is saved, and tells which place of
// the window may be saved.
#pragma once

#include <QPoint>

#include <optional>

class QWidget;

namespace store {

// Moves the window there now and, should a window manager frame it when it
// is first shown and keep the client area at the place instead, moves it
// once more so that the frame's top-left corner is there. standsIn: the
// place stands in for a stored one the window could not be reached at.
void placeFrameAt(QWidget& window, QPoint place, bool standsIn = false);

// The place to store for the window: where it is, or the place it was put
// at until the window system has settled it there (a window manager's frame
// mended, or none come). nullopt while a window put at a
// stand-in place has not been moved from where it settled: the stored place
// is to stay, so that it comes back when a screen that reaches it does.
std::optional<QPoint> placeToStore(const QWidget& window);

}  // namespace store
