#include "ui/settled_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

void settleFocus(QAccessibleEvent* event);

SettledFocusDelivery delivery = nullptr;

// Hands an event to the bridge as Qt would without this handler.
void forward(QAccessibleEvent* event) {
  if (delivery) {
    delivery(event);
    return;
  }
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(settleFocus);
}

// The widget that owns an interface: an item of the board or of a menu has
// no object of its own.
QWidget* owningWidget(QAccessibleInterface* iface) {
  for (; iface; iface = iface->parent()) {
    if (auto* widget = qobject_cast<QWidget*>(iface->object())) return widget;
  }
  return nullptr;
}

// Whether a reader may still take the control for the focus.
bool stillReachable(QWidget* widget) {
  if (!widget->isVisible()) return false;
  QWidget* modal = QApplication::activeModalWidget();
  return !modal || widget->window() == modal;
}

void settleFocus(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (event->type() != QAccessible::Focus || !iface) {
    forward(event);
    return;
  }
  const QAccessible::Id id = QAccessible::uniqueId(iface);
  QTimer::singleShot(0, qApp, [id] {
    QAccessibleInterface* now = QAccessible::accessibleInterface(id);
    if (!now || !now->isValid()) return;
    if (QWidget* widget = owningWidget(now); widget && !stillReachable(widget)) return;
    QAccessibleEvent told(now, QAccessible::Focus);
    forward(&told);
  });
}

}  // namespace

void installSettledFocus(SettledFocusDelivery deliver) {
  delivery = deliver;
  QAccessible::installUpdateHandler(settleFocus);
}

}  // namespace ui
