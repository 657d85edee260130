#include "dialogs/reader_note.h"

namespace dialogs {

void ReaderNote::show(void (*send)(QAccessibleEvent* event)) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(&owner, words());
#else
  QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
  send(&event);
}

}  // namespace dialogs
