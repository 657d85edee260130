#include "dialogs/reader_note.h"

namespace dialogs {

void ReaderNote::show(void (*send)(QAccessibleEvent* event)) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Made by the notification, though it is not in the tree: a reader keeps
  // every word a notification announces, where it may drop the second of
  // two announcements of one window that come close together (Orca 48
  // drops those less than 0.1 s apart).
  QAccessibleAnnouncementEvent event(this, words());
#else
  QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
  send(&event);
}

}  // namespace dialogs
