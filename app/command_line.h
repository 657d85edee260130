// The game's command line, answered before any window system is touched:
// --help and --version need no display, and a mistyped option is named
// rather than ignored. Qt's own options (-platform, -display, -style, …)
// are let through for the application object to take.
#pragma once

#include <optional>

namespace app {

// The exit status when the command line was answered here (help, version,
// or an error on standard error), or nothing when the game is to start.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace app
