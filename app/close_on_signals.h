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

class CloseOnSignals : public QObject {
 public:
  // Calls close() on the UI thread, from the event loop, for the first burst
  // of signals; any later signal kills the program as if it had no handler.
  // Only one such object may exist at a time.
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
