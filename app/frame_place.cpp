#include "app/frame_place.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// Waits for the window's first exposure: by then a window manager has put
// its frame around it, and Qt knows the frame, so the place can be mended.
// Whatever happens first, that exposure or a hide, ends the wait.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget& window, QPoint place) : QObject(&window), window(&window), place(place) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done || !window) return false;
    if (watched == window && event->type() == QEvent::Show && window->windowHandle()) {
      window->windowHandle()->installEventFilter(this);
    } else if (watched == window && event->type() == QEvent::Hide) {
      finish();
    } else if (watched != window && event->type() == QEvent::Expose && window->windowHandle()->isExposed()) {
      mend();
      finish();
    }
    return false;
  }

 private:
  // Only the window manager's own mistake is mended: the client area sits
  // exactly at the place while a frame is around it. A window already moved,
  // or one placed right, stays as it is.
  void mend() {
    const QRect client = window->geometry();
    if (client.topLeft() == place && window->frameGeometry().topLeft() != client.topLeft()) window->move(place);
  }

  void finish() {
    done = true;
    deleteLater();
  }

  QPointer<QWidget> window;
  QPoint place;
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

}  // namespace app
