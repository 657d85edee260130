#include "store/frame_place.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QTimer>

namespace store {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// Once the window is shown, looks a few times a second for the frame a
// window manager puts around it (Qt learns of it only some time after the
// window is mapped) and then mends the place once. Without a window manager
// the frame never comes and the looking stops after a while; hiding the
// window stops it too.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget& window, QPoint place) : QObject(&window), window(&window), place(place) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, &FramePlacer::tick);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window || done) return false;
    if (event->type() == QEvent::Show) look.start();
    if (event->type() == QEvent::Hide) finish();
    return false;
  }

 private:
  static constexpr int kLooks = 250;  // five seconds, for a slow or busy display

  void tick() {
    if (!window || ++looks > kLooks) return finish();
    const QRect client = window->geometry();
    if (window->frameGeometry().topLeft() == client.topLeft()) return;  // no frame yet
    // Only the window manager's own choice is mended: the client area
    // exactly at the place. A window moved meanwhile stays where it is.
    if (client.topLeft() == place) window->move(place);
    finish();
  }

  void finish() {
    done = true;
    look.stop();
    deleteLater();
  }

  QPointer<QWidget> window;
  QPoint place;
  QTimer look;
  int looks = 0;
  bool done = false;
};

}  // namespace

void placeFrameAt(QWidget& window, QPoint place) {
  window.move(place);
  if (!window.isWindow() || window.isVisible()) return;
  // Only one pending mend per window: the latest place wins.
  delete window.findChild<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly);
  new FramePlacer(window, place);
}

}  // namespace store
