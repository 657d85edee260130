// The signals that close the game, in a child process of their own each:
// one held back while the program starts is not lost, it closes the window
// in order once the handler is in place; and where no socket pair can be
// made for the handler (no file descriptor left), a signal ends the
// program by its default action instead of staying held back.
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/close_on_signals.h"

namespace app {
namespace {

constexpr int kClosedInOrder = 7;
constexpr int kNeverEnded = 3;

struct SignalCase {
  const char* name;
  bool descriptorsLeft;  // room for the socket pair
  bool signalWhileStarting;  // sent while held back, before the handler is in place
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class CloseSignals : public ::testing::TestWithParam<SignalCase> {};

// What the child does; it ends through close(), a signal, or kNeverEnded.
[[noreturn]] void runChild(const SignalCase& c) {
  holdCloseSignals();
  int argc = 1;
  char name[] = "close_on_signals_test";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  if (c.signalWhileStarting) ::kill(::getpid(), SIGTERM);
  if (!c.descriptorsLeft) {
    // Room for one more descriptor only, and a socket pair takes two.
    const int free = ::dup(0);
    ::close(free);
    const rlimit limit{static_cast<rlim_t>(free + 1), static_cast<rlim_t>(free + 1)};
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  CloseOnSignals closer([] { std::_Exit(kClosedInOrder); });
  sigset_t blocked;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  if (sigismember(&blocked, SIGTERM) || sigismember(&blocked, SIGHUP) || sigismember(&blocked, SIGINT))
    std::_Exit(kNeverEnded);  // held back for good
  if (!c.signalWhileStarting) QTimer::singleShot(10, [] { ::kill(::getpid(), SIGTERM); });
  QTimer::singleShot(5000, [] { std::_Exit(kNeverEnded); });
  application.exec();
  std::_Exit(kNeverEnded);
}

TEST_P(CloseSignals, EndTheProgramInOrderOrByTheirDefaultAction) {
  const SignalCase& c = GetParam();
#ifdef TAVI_SANITIZED
  if (!c.descriptorsLeft) GTEST_SKIP() << "the sanitizers' checks fail where no file descriptor is left";
#endif
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) runChild(c);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (c.descriptorsLeft) {
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kClosedInOrder) << "the signal did not close the window";
  } else {
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status) << ", not by the signal";
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseSignals,
                         ::testing::Values(SignalCase{"SentWhileRunning", true, false},
                                           SignalCase{"SentWhileStarting", true, true},
                                           SignalCase{"NoDescriptorsSentWhileRunning", false, false},
                                           SignalCase{"NoDescriptorsSentWhileStarting", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
