// File descriptors at start-up: the soft limit raised to the hard one, and a
// program that refuses to start with one line where even that leaves too few
// for Qt, whose window system connection, event loop threads and dialogs
// otherwise hang or crash part way (an X reply never read, a help viewer
// that fails in GLib).
#pragma once

#include <optional>

namespace app {

// How many descriptors the game must be able to open besides those it was
// started with. Measured on a session with the accessibility bus on, the
// game opened at most 18 of its own (12 of them the event loops' wake-ups,
// one per thread), with the help, the record table and the About box each
// opened once; this is over twice that, for input methods, Wayland and
// machines with more threads.
constexpr int kDescriptorsNeeded = 48;

// Raises the soft limit on open files to the hard one, as many desktop
// programs do, so a low soft limit from a shell or a service does not starve
// Qt.
void raiseDescriptorLimit();

// How many more descriptors this process can open now, counting no further
// than upTo.
int freeDescriptors(int upTo);

// The exit status 1, after one line on standard error in the player's
// language, when fewer than kDescriptorsNeeded descriptors can be opened;
// nothing when the game may start.
std::optional<int> refuseWithoutDescriptors(int argc, char** argv);

}  // namespace app
