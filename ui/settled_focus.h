// A reader hears of a focus only once it has settled. A menu chosen by a key
// hands the focus back to the window it came from and then runs its command
// at once; a command that opens a dialog takes the focus on again. Orca 48
// and 51 read the new dialog as soon as the key is let go, then the focus
// changes queued before it, and the dialog once more when its control takes
// the focus: the table read, the window, the table again. Each focus is told
// on the next turn of the event loop instead, and not at all where its
// control was hidden by then or stands behind a modal dialog.
#pragma once

class QAccessibleEvent;

namespace ui {

// Between Qt's accessibility and the desktop's bridge, for the whole
// program; installed once however often it is called. A test hands the
// events that go on to deliver instead of the bridge (nullptr: the bridge).
using SettledFocusDelivery = void (*)(QAccessibleEvent* event);
void installSettledFocus(SettledFocusDelivery deliver = nullptr);

}  // namespace ui
