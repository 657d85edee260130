/*
 * Keeps a dialog's place across showings: loadPlace reads it and sets loaded, Unload saves only
 * while loaded is set and then clears it, so a second Unload saves nothing.
 */
#include "dialogs/placed_dialog.h"

#include <QCloseEvent>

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

}  // namespace dialogs
