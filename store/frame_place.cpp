#include "store/frame_place.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QTimer>

namespace store {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

bool framed(const QWidget& window) { return window.frameGeometry().topLeft() != window.geometry().topLeft(); }

// Once the window is shown, looks a few times a second for the frame a
// window manager puts around it (Qt learns of it only some time after the
// window is mapped), mends the place once, and waits for the window manager
// to have moved it there. Without a window manager the frame never comes
// and the looking stops after a while. The place has settled then; until
// it has, the place asked for is the one to save. Hiding the window pauses
// the looking.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget& window, QPoint place, bool standsIn)
      : QObject(&window), window(&window), place(place), standsIn(standsIn) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, &FramePlacer::tick);
  }

  std::optional<QPoint> placeToStore() const {
    // Until the place has settled, Qt reports passing states of a window
    // manager's, not a place anyone chose: before the window is on the
    // screen, the frame's corner where the manager made the frame; then the
    // frame around the client area at the place, until the mend is done.
    // A move the program makes itself is a place chosen.
    const bool passing = !settledAt && !movedByProgram &&
                         ((window->isVisible() && !window->testAttribute(Qt::WA_Mapped)) ||
                          (framed(*window) && window->geometry().topLeft() == place));
    const QPoint now = passing ? place : window->pos();
    if (standsIn && now == settledAt.value_or(place)) return std::nullopt;
    return now;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window || settledAt) return false;
    // Qt's own move events (the one a show sends) report the place itself.
    if (event->type() == QEvent::Move && !event->spontaneous() && !mending && window->pos() != place)
      movedByProgram = true;
    if (event->type() == QEvent::Show) {
      looks = 0;
      look.start();
    }
    if (event->type() == QEvent::Hide) look.stop();
    return false;
  }

 private:
  static constexpr int kLooks = 250;  // five seconds, for a slow or busy display

  void tick() {
    if (++looks > kLooks) return settle();
    if (mended) {
      if (window->frameGeometry().topLeft() == place) settle();
      return;
    }
    // Before the window is on the screen Qt may report a frame at a passing
    // place (around the screen's corner), which is no choice to judge by.
    if (!framed(*window) || !window->testAttribute(Qt::WA_Mapped)) return;  // no frame yet
    // Only the window manager's own choice is mended: the client area
    // exactly at the place. A window moved meanwhile stays where it is.
    if (window->geometry().topLeft() != place || window->frameGeometry().topLeft() == place) return settle();
    mending = true;
    window->move(place);
    mending = false;
    mended = true;
  }

  void settle() {
    look.stop();
    window->removeEventFilter(this);
    settledAt = window->pos();
  }

  QWidget* window;  // the placer's parent
  QPoint place;
  bool standsIn;
  QTimer look;
  int looks = 0;
  bool mended = false;
  bool mending = false;  // within the mend's own move
  bool movedByProgram = false;
  std::optional<QPoint> settledAt;
};

FramePlacer* placerOf(const QWidget& window) {
  return static_cast<FramePlacer*>(window.findChild<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void placeFrameAt(QWidget& window, QPoint place, bool standsIn) {
  // Only one placer per window: the latest place wins.
  delete placerOf(window);
  window.move(place);
  if (!window.isWindow() || window.isVisible()) return;
  new FramePlacer(window, place, standsIn);
}

std::optional<QPoint> placeToStore(const QWidget& window) {
  const FramePlacer* placer = placerOf(window);
  return placer ? placer->placeToStore() : std::optional<QPoint>(window.pos());
}

}  // namespace store
