#include "dialogs/placed_dialog.h"

#include <QCloseEvent>
#include <QTimer>

namespace dialogs {

PlacedDialog::PlacedDialog(store::Settings& settings, const char* leftKey, const char* topKey, QWidget* owner)
    : QDialog(owner), settings(settings), leftKey(leftKey), topKey(topKey) {}

void PlacedDialog::loadPlace() {
  settings.Position_Read(*this, leftKey, topKey);
  loaded = true;
}

void PlacedDialog::Unload() {
  if (loaded) {
    settings.Position_Save(*this, leftKey, topKey);
    loaded = false;
  }
  if (isVisible()) done(QDialog::Rejected);
}

void PlacedDialog::closeEvent(QCloseEvent* event) {
  Unload();
  event->accept();
}

// A dialog has no minimise box, but some window managers (openbox) offer
// one whatever the window says, and minimise its owner with it: the modal
// dialog and the window it blocks would both be gone, with nothing left on
// the screen to bring them back. Both come back at once instead.
void PlacedDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || !isVisible()) return;
  QTimer::singleShot(0, this, [this] {
    for (QWidget* window : {parentWidget() ? parentWidget()->window() : nullptr, static_cast<QWidget*>(this)}) {
      if (window && window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    activateWindow();
  });
}

}  // namespace dialogs
