// The main window's surface as the desktop's screen readers see it: one
// accessible child per thing a player uses, only while it is shown, with the
// board's cursor as the accessible focus, the events that tell a reader what
// changed, and a notification that speaks the window's utterances.
#pragma once

class QAccessibleEvent;

namespace ui {

// Makes Qt's accessibility build the surface's tree; by each main window.
// Qt builds it when the window is shown; it tells of changes only while a
// screen reader listens.
void installSurfaceAccessibility();

// Where the tree's events go: to Qt, which hands them to the desktop's
// bridge while a screen reader runs. Qt drops them on a platform without
// one, so a test listens here instead, set before the window's tree is
// built (a tree built without a listener hears of changes only once a
// screen reader starts); nullptr restores Qt.
using AccessibleEventSink = void (*)(QAccessibleEvent* event);
void setAccessibleEventSink(AccessibleEventSink sink);

// True while a screen reader, or a test's sink, hears the tree's events.
bool screenReaderListens();

// Hands EVENT on as the tree's own events go: to Qt, or to the test's sink.
void sendAccessibleEvent(QAccessibleEvent& event);

}  // namespace ui
