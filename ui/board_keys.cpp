#include "ui/board_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "game/board.h"

namespace ui {

namespace {

// The cursor: a black ring with a white line inside it, drawn over the cell.
// Black stands out on the cyan and the red key tops alike, raised or pressed,
// and the white line keeps it apart from the dark bevels. It is drawn in whole
// device pixels, so it stays crisp at any device pixel ratio.
class CursorRing : public QWidget {
 public:
  explicit CursorRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const auto device = [ratio](qreal logical) { return std::max(1, static_cast<int>(std::lround(logical * ratio))); };
    const QRect whole(0, 0, device(width()), device(height()));
    const int inset = device(2), black = device(2), white = device(1);
    frame(painter, whole.adjusted(inset, inset, -inset, -inset), black, Qt::black);
    const int inner = inset + black;
    frame(painter, whole.adjusted(inner, inner, -inner, -inner), white, Qt::white);
  }

 private:
  static void frame(QPainter& painter, const QRect& r, int thickness, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), colour);
    painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), colour);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), colour);
  }
};

// Keys that carry no modifier but the keypad's.
bool plain(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

int controlUnder(const Surface& surface, const QString& name, int index) {
  const int id = surface.find(name, index);
  return id == Surface::kNone ? id : surface.controlAt(surface.pixelRect(id).center());
}

bool clickWithoutPointer(Surface& surface, int id, int button) {
  if (!surface.pressControl(id, button)) return false;
  surface.releaseControl();
  return true;
}

BoardKeys::BoardKeys(Surface& surface) : QObject(&surface), surface(surface) {
  surface.setFocusPolicy(Qt::StrongFocus);
  surface.installEventFilter(this);
  ring = new CursorRing(&surface);
  ring->hide();
  placeRing();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &surface) return false;
  switch (event->type()) {
    case QEvent::KeyPress: return keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::KeyRelease: return keyReleased(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      showCursor(false);
      return false;
    case QEvent::FocusOut:
      // A menu, a dialog or another window took the keys while Space was
      // down: its release will never come here.
      if (spaceHeld) {
        spaceHeld = false;
        QTimer::singleShot(0, this, [this] { surface.releaseControl(); });
      }
      return false;
    default: return false;
  }
}

bool BoardKeys::keyPressed(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!plain(key)) return false;
      showCursor(true);
      moveCursor(key.key() == Qt::Key_Up ? -1 : key.key() == Qt::Key_Down ? 1 : 0,
                 key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0);
      return true;
    case Qt::Key_Space: {
      const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
      if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
      showCursor(true);
      // Held down, Space repeats; a repeat plays nothing more.
      if (repeated(key) || spaceHeld) return true;
      const int button = modifiers == Qt::ShiftModifier ? Surface::kRightButton : Surface::kLeftButton;
      spaceHeld = surface.pressControl(controlUnder(surface, QStringLiteral("IMG_B_ON"), cursor), button);
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain(key)) return false;
      // Only the analysis face: a stray Enter never throws a game away.
      if (!repeated(key)) click("IMGFACEK", 0);
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!plain(key)) return false;
      if (!repeated(key)) click(key.key() == Qt::Key_PageUp ? "IMG_LEFT" : "IMG_RIGHT", 0);
      return true;
    default: return false;
  }
}

bool BoardKeys::keyReleased(const QKeyEvent& key) {
  releasedCode = key.nativeScanCode();
  releasedAt = key.timestamp();
  if (key.key() != Qt::Key_Space) return false;
  if (!key.isAutoRepeat()) endSpacePress();
  return true;
}

// X repeats a held key as a release and a press at one and the same time.
// Qt marks them as repeats only when it finds the press already waiting as
// it reads the release, which on a busy machine it often does not; the
// press then comes unmarked, later, and is told by its time. The release
// before it has ended a held Space by then, which keeps it one press.
// Events made without the window system carry no key code and are taken
// as they are marked.
bool BoardKeys::repeated(const QKeyEvent& press) const {
  return press.isAutoRepeat() ||
         (press.nativeScanCode() != 0 && press.nativeScanCode() == releasedCode && press.timestamp() == releasedAt);
}

void BoardKeys::endSpacePress() {
  if (!spaceHeld) return;
  spaceHeld = false;
  surface.releaseControl();
}

void BoardKeys::moveCursor(int rows, int columns) {
  // The cursor stops at the edges of the board; it never wraps.
  const int row = std::clamp(cursor / game::kColumns + rows, 0, game::kColumns - 1);
  const int column = std::clamp(cursor % game::kColumns + columns, 0, game::kColumns - 1);
  const int cell = row * game::kColumns + column;
  if (cell == cursor) return;
  cursor = cell;
  placeRing();
  emit cursorMoved(cursor);
}

void BoardKeys::showCursor(bool show) {
  if (show == shown) return;
  shown = show;
  ring->setVisible(show);
}

void BoardKeys::placeRing() { ring->setGeometry(surface.pixelRect(surface.find(QStringLiteral("IMG_B_ON"), cursor))); }

void BoardKeys::click(const char* name, int index) {
  const int id = controlUnder(surface, QString::fromLatin1(name), index);
  // Another control in the same place (the game face under the analysis
  // face's place, the digits under an arrow's) is not this one.
  if (id != Surface::kNone && surface.control(id).name == QLatin1String(name))
    clickWithoutPointer(surface, id, Surface::kLeftButton);
}

}  // namespace ui
