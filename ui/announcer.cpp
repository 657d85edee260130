/*
 * Stores and counts each utterance before emitting said(), so a directly connected slot already
 * reads the new one; empty text is dropped.
 */
#include "ui/announcer.h"

#include <QWidget>

#include "ui/surface_accessible.h"

namespace ui {

Announcer::Announcer(QWidget& surface) : QObject(&surface) {}

bool Announcer::listening() { return screenReaderListens(); }

void Announcer::say(const QString& utterance) {
  if (!listening() || utterance.isEmpty()) return;
  last = utterance;
  ++count;
  emit said();
}

}  // namespace ui
