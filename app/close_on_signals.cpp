#include "app/close_on_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler can reach nothing but static storage, so the write end of
// the socket pair lives here while a CloseOnSignals exists.
std::atomic<int> handlerSocket{-1};
// When the first signal came, in CLOCK_MONOTONIC nanoseconds; 0 before.
std::atomic<long long> firstSignal{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free);

// Signals sent together are one request: a terminal that closes sends SIGHUP
// from the kernel and again from the shell.
constexpr long long kBurstNanoseconds = 500'000'000;

long long monotonicNow() {
  timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec + 1;  // never 0
}

// Only async-signal-safe calls: one byte to a non-blocking socket. A full
// socket already holds a wake-up, so a failed write loses nothing. A close
// already asked for may be stuck (a save waiting on a lock, a dialog nobody
// answers), so a signal after the first burst is not queued behind it but
// acts as if the program had no handler, from here, whatever the UI thread
// is doing.
void onSignal(int signal) {
  const int savedErrno = errno;
  const long long now = monotonicNow();
  long long first = 0;
  if (!firstSignal.compare_exchange_strong(first, now) && now - first > kBurstNanoseconds) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
    errno = savedErrno;
    return;
  }
  const int socket = handlerSocket.load();
  if (socket >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(socket, &byte, 1);
  }
  errno = savedErrno;
}

sigset_t closeSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kSignals) sigaddset(&set, signal);
  return set;
}

void setHandlers(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

// Lets the signals act again, those held back meanwhile first.
void releaseCloseSignals() {
  const sigset_t set = closeSignals();
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

void holdCloseSignals() {
  const sigset_t set = closeSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

CloseOnSignals::CloseOnSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close(std::move(close)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
    // No way for a handler to reach the event loop (the process has no file
    // descriptor left): a signal ends the program by its default action, as
    // if it had no handler, rather than being held back for good.
    sockets[0] = sockets[1] = -1;
    setHandlers(SIG_DFL, 0);
    releaseCloseSignals();
    return;
  }
  for (int socket : sockets) ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &CloseOnSignals::drain);
  handlerSocket.store(sockets[1]);
  firstSignal.store(0);

  setHandlers(onSignal, SA_RESTART);
  releaseCloseSignals();
}

CloseOnSignals::~CloseOnSignals() {
  setHandlers(SIG_DFL, 0);
  handlerSocket.store(-1);
  delete notifier;  // before its socket goes
  for (int socket : sockets) {
    if (socket >= 0) ::close(socket);
  }
}

void CloseOnSignals::drain() {
  char bytes[64];
  while (::read(sockets[0], bytes, sizeof bytes) > 0) {
  }
  close();
}

}  // namespace app
