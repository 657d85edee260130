#include "ui/popup_release.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

PopupReleaseWatch::PopupReleaseWatch(QObject& owner, std::function<void(Qt::MouseButton)> released)
    : QObject(&owner), released(std::move(released)) {}

void PopupReleaseWatch::watch(bool on) {
  if (on == watching) return;
  watching = on;
  // Every event of the program passes a filter on the application, so it is
  // there only while a press is held.
  if (on) {
    QCoreApplication::instance()->installEventFilter(this);
  } else {
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

bool PopupReleaseWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window()->windowType() != Qt::Popup) return false;
  const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  // Told after the menu has handled it: what the release finishes may open
  // a window of its own (the record table). When the item let go over opened
  // a modal window itself (the table from "High Score"), the press is
  // finished once that window has closed, as a release made in a dialog is:
  // a record the press sets then gets its own dialog, not one shown inside
  // the first.
  QTimer::singleShot(0, this, [this, button] {
    if (!QApplication::activeModalWidget()) released(button);
  });
  return false;
}

}  // namespace ui
