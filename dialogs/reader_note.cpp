#include "dialogs/reader_note.h"

namespace dialogs {

void ReaderNote::show() {
  QAccessibleEvent event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace dialogs
