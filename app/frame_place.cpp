#include "app/frame_place.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

const QString kPlacerName = QStringLiteral("framePlacer");

// Waits for the window's first exposure: by then a window manager has put
// its frame around it, and Qt knows the frame, so the place can be mended.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget& window, QPoint place) : QObject(&window), window(&window), place(place) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window && event->type() == QEvent::Show && window->windowHandle()) {
      window->windowHandle()->installEventFilter(this);
    } else if (watched != window && event->type() == QEvent::Expose) {
      mend();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void mend() {
    if (!window || !window->windowHandle()->isExposed()) return;
    // Without a frame the window already is where it was asked to be.
    if (window->frameGeometry().topLeft() != window->geometry().topLeft() && window->pos() != place) {
      window->move(place);
    }
    deleteLater();
  }

  QPointer<QWidget> window;
  QPoint place;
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
