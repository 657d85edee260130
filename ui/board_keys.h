// Keyboard play of the main window: a cursor on the board that the arrow keys
// move, Space as a press and release of the cursor cell, Return as a click of
// the analysis face, Page Up and Page Down as its arrows. Every key becomes a
// press and release the pointer could make, through the surface's own
// pressControl, so the rules stay where the pointer's are.
#pragma once

#include <QObject>

#include "ui/surface.h"

namespace ui {

// What a pointer press at the middle of control (name, index) would take, or
// Surface::kNone: the topmost shown, enabled picture there.
int controlUnder(const Surface& surface, const QString& name, int index);
// A press and release of control id with a button, made without the pointer;
// false when another press holds a control.
bool clickWithoutPointer(Surface& surface, int id, int button);

class BoardKeys : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStartCell = 12;  // the centre of the board

  // Lives as a child of the surface and takes the keyboard focus for it.
  explicit BoardKeys(Surface& surface);

  int cursorCell() const { return cursor; }
  // Drawn once an arrow key or Space has been used, until the next pointer
  // press: a player who only uses the mouse never sees it.
  bool cursorShown() const { return shown; }

 signals:
  void cursorMoved(int cell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(const QKeyEvent& key);
  bool keyReleased(const QKeyEvent& key);
  // A press the window system sends for a key held down.
  bool repeated(const QKeyEvent& press) const;
  void moveCursor(int rows, int columns);
  void showCursor(bool show);
  void placeRing();
  void click(const char* name, int index);  // a left click, if that control takes it
  void endSpacePress();

  Surface& surface;
  QWidget* ring = nullptr;
  int cursor = kStartCell;
  bool shown = false;
  bool spaceHeld = false;  // the surface holds the press Space made
  // The window system's code and time of the last key let go.
  quint32 releasedCode = 0;
  quint64 releasedAt = 0;
};

}  // namespace ui
