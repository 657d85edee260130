// tavi-analyze: every way to clear each pattern given, ranked as the
// analysis mode ranks them. A pattern is 25 characters '0' (blue) or '1'
// (red), cell 0 first, row by row; patterns come from the arguments or,
// when there are none, one per line of standard input. Each line is answered
// as soon as it is read, so the tool works as a filter in a pipeline.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "game/board.h"
#include "solver/clearable.h"
#include "solver/solver.h"

namespace {

constexpr std::string_view kUsage =
    "usage: tavi-analyze [PATTERN...]\n"
    "Prints every way to clear each pattern, ranked as the game's analysis mode ranks them.\n"
    "A pattern is 25 characters '0' (blue) or '1' (red), cell 0 first, row by row. Without\n"
    "arguments the patterns are read from standard input, one per line, and each is\n"
    "answered as soon as it is read.\n"
    "Each answer is one line: \"none\", or every way to clear the pattern, separated by\n"
    "\" | \", each as its pressed cells joined by \",\" (\"-\" for no press).\n"
    "Exit status: 0 when every pattern was answered, 1 when the answers could not be\n"
    "written, 2 for a bad pattern or input that could not be read.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// No pattern is longer than this; of a longer line only this much is kept,
// and only its length is counted, so no line can fill the memory.
constexpr std::size_t kKeptBytes = 256;
// Answers are gathered and written in blocks of about this size.
constexpr std::size_t kOutputBlock = 64 * 1024;

[[noreturn]] void failWith(const char* what, int error, int status) {
  std::cerr << "tavi-analyze: " << what << ": " << std::strerror(error) << '\n';
  std::exit(status);
}

// Standard output, written in big blocks and at every wait for input.
class Output {
 public:
  void add(std::string_view text) {
    buffer += text;
    if (buffer.size() >= kOutputBlock) flush();
  }

  void flush() {
    std::size_t done = 0;
    while (done < buffer.size()) {
      const ssize_t n = ::write(STDOUT_FILENO, buffer.data() + done, buffer.size() - done);
      if (n >= 0) {
        done += static_cast<std::size_t>(n);
      } else if (errno != EINTR) {
        // A reader that went away ends a filter quietly, as it always has,
        // even when whoever started it ignores SIGPIPE.
        if (errno == EPIPE) {
          std::signal(SIGPIPE, SIG_DFL);
          std::raise(SIGPIPE);
        }
        failWith("cannot write standard output", errno, 1);
      }
    }
    buffer.clear();
  }

 private:
  std::string buffer;
};

// What is wrong with a pattern of that many characters whose first ones are
// text, or nothing when it is a good one.
std::optional<std::string> patternFault(const std::string& text, std::size_t length) {
  if (length != game::kCells) {
    return "expected " + std::to_string(game::kCells) + " characters '0' or '1', got " + std::to_string(length);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '0' && text[i] != '1') {
      return "character " + std::to_string(i + 1) + " is not '0' or '1'";
    }
  }
  return std::nullopt;
}

std::string solutionText(solver::Press_Set presses) {
  std::string text;
  for (int i = 0; i < game::kCells; ++i) {
    if ((presses >> i & 1) == 0) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(i);
  }
  return text.empty() ? "-" : text;
}

std::string analysisText(solver::Solver& solver, const std::string& pattern) {
  game::Board board;
  solver::Press_Set red = 0;
  for (int i = 0; i < game::kCells; ++i) {
    board[i] = pattern[i] == '1' ? game::Red : game::Blue;
    if (pattern[i] == '1') red |= solver::Press_Set{1} << i;
  }
  // Told at once for three patterns in four, rather than after the whole search.
  if (!solver::clearable(red)) return "none";
  if (!solver.Answer_Search(board)) return "none";
  std::string text;
  for (int s = 0; s < solver.Answer_Total(); ++s) {
    if (s > 0) text += " | ";
    text += solutionText(solver.Answer_Bits[s]);
  }
  return text;
}

// Answers one pattern; false when it is not one.
bool answer(Output& out, solver::Solver& solver, const std::string& pattern, std::size_t length,
            const std::string& where) {
  if (const auto fault = patternFault(pattern, length)) {
    out.flush();  // so a reader sees the fault after the answers before it
    std::cerr << "tavi-analyze: " << where << ": " << *fault << '\n';
    return false;
  }
  out.add(analysisText(solver, pattern));
  out.add("\n");
  return true;
}

// Lines from a Windows editor end in "\r\n"; blank lines at the very end are
// the usual leftovers of an editor and are not patterns, so a blank line is
// only reported once a pattern follows it.
class LineReader {
 public:
  LineReader(Output& out, solver::Solver& solver) : out(out), solver(solver) {}

  void take(char byte) {
    if (byte == '\n') {
      endLine();
      return;
    }
    if (kept.size() < kKeptBytes) kept += byte;
    ++length;
    last = byte;
  }

  void endInput() {
    if (length > 0) endLine();
  }

  bool allGood() const { return good; }

 private:
  void endLine() {
    ++number;
    if (length > 0 && last == '\r') {
      --length;
      if (kept.size() > length) kept.pop_back();
    }
    if (length == 0) {
      ++blanksPending;
    } else {
      for (; blanksPending > 0; --blanksPending) report("", 0, number - blanksPending);
      report(kept, length, number);
    }
    kept.clear();
    length = 0;
    last = 0;
  }

  void report(const std::string& text, std::size_t size, std::size_t line) {
    good = answer(out, solver, text, size, "line " + std::to_string(line)) && good;
  }

  Output& out;
  solver::Solver& solver;
  std::string kept;        // the line's first bytes
  std::size_t length = 0;  // all of its bytes
  char last = 0;
  std::size_t number = 0;  // of lines ended so far
  std::size_t blanksPending = 0;
  bool good = true;
};

int answerStandardInput(Output& out, solver::Solver& solver) {
  LineReader lines(out, solver);
  char chunk[64 * 1024];
  for (;;) {
    out.flush();  // the next read may wait, and whoever reads the answers should not
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      out.flush();
      failWith("cannot read standard input", error, 2);
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) lines.take(chunk[i]);
  }
  lines.endInput();
  out.flush();
  return lines.allGood() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  Output out;
  for (int a = 1; a < argc; ++a) {
    const std::string_view argument = argv[a];
    if (argument == "--help" || argument == "--version") {
      out.add(argument == "--help" ? kUsage : "tavi-analyze " TAVI_VERSION "\n");
      out.flush();
      return 0;
    }
  }

  solver::Solver solver;
  if (argc == 1) return answerStandardInput(out, solver);
  bool good = true;
  for (int a = 1; a < argc; ++a) {
    const std::string pattern = argv[a];
    good = answer(out, solver, pattern, pattern.size(), "argument " + std::to_string(a)) && good;
  }
  out.flush();
  return good ? 0 : 2;
}
