// Turns SIGTERM, SIGHUP and SIGINT (a system shutting down, a session
// ending, Ctrl+C) into a normal close of the main window, so the window's
// places and the records are saved as after the Exit command. A signal
// after that first one (and those sent together with it) ends the program
// at once, however far the close has got.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace app {

// Holds back SIGTERM, SIGHUP and SIGINT from the very start of the program
// until a CloseOnSignals is in place, so that a signal sent while the
// program is still starting is not lost to the default action (an end
// without saving) but closes the window once it can. Threads started
// meanwhile keep them held, so they all come to the main thread.
void holdCloseSignals();

class CloseOnSignals : public QObject {
 public:
  // Calls close() on the UI thread, from the event loop, for the first burst
  // of signals; any later signal kills the program as if it had no handler.
  // Only one such object may exist at a time. Signals held back until now
  // come in as soon as it is made. Where the socket pair to the event loop
  // cannot be made, every signal, a held one too, ends the program as if it
  // had no handler.
  explicit CloseOnSignals(std::function<void()> close, QObject* parent = nullptr);
  ~CloseOnSignals() override;

  CloseOnSignals(const CloseOnSignals&) = delete;
  CloseOnSignals& operator=(const CloseOnSignals&) = delete;

 private:
  void drain();

  std::function<void()> close;
  int sockets[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
  QSocketNotifier* notifier = nullptr;
};

}  // namespace app
