#include "store/frame_place.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace store {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// The frame as the window system last told it: the window's own margins,
// which Qt asks for again after each of the window system's reports,
// rather than the widget's copy of them.
QMargins frameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

bool framed(const QWidget& window) {
  const QMargins frame = frameOf(window);
  return frame.left() != 0 || frame.top() != 0;
}

QPoint frameCorner(const QWidget& window) {
  const QMargins frame = frameOf(window);
  return window.geometry().topLeft() - QPoint(frame.left(), frame.top());
}

// Once the window is shown, looks a few times a second for the frame a
// window manager puts around it (Qt learns of it only some time after the
// window is mapped), moves the window once so that the frame's corner is at
// the place, and gives the window manager a moment to answer the move (it
// may keep the window on the screen). Without a window manager the frame
// never comes and the looking stops after a while. The place has settled
// then, and only a move away from where it settled is one somebody chose.
// Hiding the window pauses the looking.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget& window, QPoint place) : QObject(&window), window(&window), place(place) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, &FramePlacer::tick);
  }

  WindowPlace placeToStore() const {
    // Until the place has settled, Qt reports passing states of a window
    // manager's, not a place anyone chose: before the window is on the
    // screen, the frame's corner where the manager made the frame; then,
    // once framed, the frame around the client area at the place, and the
    // mend until the window manager has answered it. A move the program
    // makes itself is a place chosen.
    const bool passing = !settledAt && !movedByProgram && window->isVisible() &&
                         (!window->testAttribute(Qt::WA_Mapped) || framed(*window));
    const QPoint now = passing ? place : window->pos();
    return {now, now != settledAt.value_or(place)};
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window || settledAt) return false;
    // Qt's own move events (the one a show sends) report the place itself.
    if (event->type() == QEvent::Move && !event->spontaneous() && !mending && window->pos() != place)
      movedByProgram = true;
    // The window manager's answer to the mend.
    if (event->type() == QEvent::Move && event->spontaneous() && mended) answered = true;
    if (event->type() == QEvent::Show) {
      looks = 0;
      look.start();
    }
    if (event->type() == QEvent::Hide) look.stop();
    return false;
  }

 private:
  static constexpr int kLooks = 250;  // five seconds, for a slow or busy display
  static constexpr int kAnswerLooks = 50;  // a second for the window manager to answer the mend

  void tick() {
    if (++looks > kLooks) return settle();
    if (mended) {
      if (answered || looks - mendedAt > kAnswerLooks) settle();
      return;
    }
    // Before the window is on the screen Qt may report a frame at a passing
    // place (around the screen's corner), which is no choice to judge by.
    if (!window->testAttribute(Qt::WA_Mapped) || !framed(*window)) return;  // no frame yet
    // A window the program moved meanwhile stays where it is. Any other
    // frame away from the place is the window manager's: around the client
    // area at the place, or pulled onto the screen, or seen while Qt still
    // passes through a place of its own (the screen's corner) on a busy
    // machine; each is mended alike.
    if (movedByProgram || frameCorner(*window) == place) return settle();
    mending = true;
    window->move(place);
    mending = false;
    mended = true;
    mendedAt = looks;
  }

  void settle() {
    look.stop();
    window->removeEventFilter(this);
    settledAt = window->pos();
  }

  QWidget* window;  // the placer's parent
  QPoint place;
  QTimer look;
  int looks = 0;
  bool mended = false;
  int mendedAt = 0;
  bool answered = false;
  bool mending = false;  // within the mend's own move
  bool movedByProgram = false;
  std::optional<QPoint> settledAt;
};

FramePlacer* placerOf(const QWidget& window) {
  return static_cast<FramePlacer*>(window.findChild<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void placeFrameAt(QWidget& window, QPoint place) {
  // Only one placer per window: the latest place wins.
  delete placerOf(window);
  window.move(place);
  if (!window.isWindow() || window.isVisible()) return;
  new FramePlacer(window, place);
}

WindowPlace placeToStore(const QWidget& window) {
  const FramePlacer* placer = placerOf(window);
  return placer ? placer->placeToStore() : WindowPlace{window.pos(), true};
}

}  // namespace store
