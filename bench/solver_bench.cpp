// A whole analysis (rows, search, ranking) against the closed-form solve
// over GF(2) on the same patterns; prints how many times slower it is.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/board.h"
#include "solver/solver.h"
#include "tests/support/gf2_closed_form.h"

namespace {

// Each random input cycles through this many patterns, so its timing averages over many boards
// rather than one.
constexpr std::size_t kSample = 1024;

// Built on first use and then shared. The check in main uses it before any benchmark runs, so its
// construction is never part of a timing.
const gf2::ClosedForm& closedForm() {
  static const gf2::ClosedForm form;
  return form;
}

// A fixed sample: patterns made by presses, or random ones without a solution.
std::vector<std::uint32_t> makeSample(bool solvable) {
  // Fixed seeds give the same patterns on every run with the same library, and the two kinds draw
  // from different sequences.
  std::mt19937 random(solvable ? 1u : 2u);
  // The upper bound is inclusive: 25 one bits, one for each cell.
  std::uniform_int_distribution<std::uint32_t> bits(0, (1u << 25) - 1);
  std::vector<std::uint32_t> sample;
  std::array<std::uint32_t, gf2::ClosedForm::kWays> solutions;
  while (sample.size() < kSample) {
    const std::uint32_t red = solvable ? gf2::patternOf(bits(random)) : bits(random);
    // A pattern of the wrong kind is dropped and another drawn, so the loop goes on until the
    // sample is full, however many draws that takes.
    if ((closedForm().solve(red, solutions) > 0) == solvable) sample.push_back(red);
  }
  return sample;
}

// The first call builds both samples, whichever is asked for; later calls return the same vectors,
// so both solvers are timed on identical patterns.
const std::vector<std::uint32_t>& sample(bool solvable) {
  static const std::vector<std::uint32_t> solvableSample = makeSample(true);
  static const std::vector<std::uint32_t> unsolvableSample = makeSample(false);
  return solvable ? solvableSample : unsolvableSample;
}

// Bit i stands for cell i: 1u << 12 gives a board whose only red cell is board[12], the middle
// one.
game::Board boardOf(std::uint32_t red) {
  game::Board board;
  for (int i = 0; i < 25; ++i) board[i] = (red >> i & 1) ? game::Red : game::Blue;
  return board;
}

// Any name but the first three yields the unsolvable sample, so a misspelt input is not reported.
std::vector<std::uint32_t> patterns(const std::string& input) {
  if (input == "AllBlue") return {0};
  if (input == "SingleRedCell") return {1u << 12};
  return sample(input == "RandomSolvable");
}

const char* const kInputs[] = {"AllBlue", "SingleRedCell", "RandomSolvable", "RandomUnsolvable"};

void analysis(benchmark::State& state, const std::string& input) {
  // Boards are converted before the loop, which leaves only the search inside the timing.
  std::vector<game::Board> boards;
  for (std::uint32_t red : patterns(input)) boards.push_back(boardOf(red));
  solver::Solver solver;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(solver.Answer_Search(boards[n]));
    // The search leaves its answers in the solver object; this makes the compiler treat those
    // writes as needed.
    benchmark::ClobberMemory();
    // Wraps by comparison instead of a division; with a single pattern n stays 0.
    if (++n == boards.size()) n = 0;
  }
}

void closedFormSolve(benchmark::State& state, const std::string& input) {
  const std::vector<std::uint32_t> reds = patterns(input);
  std::array<std::uint32_t, gf2::ClosedForm::kWays> solutions;
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(closedForm().solve(reds[n], solutions));
    // The array is an output as well as the count, so it too must count as used.
    benchmark::DoNotOptimize(solutions);
    if (++n == reds.size()) n = 0;
  }
}

// The comparison only means something if both find the same ways.
bool sameSolutions() {
  solver::Solver solver;
  std::array<std::uint32_t, gf2::ClosedForm::kWays> solutions;
  for (const char* input : kInputs) {
    for (std::uint32_t red : patterns(input)) {
      const int count = closedForm().solve(red, solutions);
      solver.Answer_Search(boardOf(red));
      // Only the first Answer_Total() entries belong to this pattern. Without a solution both
      // vectors are empty and compare equal, so unsolvable patterns are checked too.
      std::vector<std::uint32_t> found(solver.Answer_Bits.begin(), solver.Answer_Bits.begin() + solver.Answer_Total());
      std::vector<std::uint32_t> expected(solutions.begin(), solutions.begin() + count);
      // The two may list the same solutions in different orders, so both are sorted before
      // comparing.
      std::sort(found.begin(), found.end());
      std::sort(expected.begin(), expected.end());
      if (found != expected) {
        std::fprintf(stderr, "pattern %07x: the search and the closed form disagree\n", red);
        return false;
      }
    }
  }
  return true;
}

// Keeps the medians of every run so that the two ways can be compared.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved run reads as plain text.
  MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        // The function name is the registered one, without the repetition suffix, so main can look
        // it up by the same string. The value is in the run's time unit, nanoseconds by default.
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  // Runs before any timing: a disagreement ends the program with 1 and prints no figures.
  if (!sameSolutions()) return 1;
  for (const char* input : kInputs) {
    benchmark::RegisterBenchmark((std::string("Answer_Search/") + input).c_str(), analysis, std::string(input))
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("ClosedForm/") + input).c_str(), closedFormSolve, std::string(input))
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
  }
  // Takes the library's own flags out of argv; whatever is left is an error.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nmedian of a whole analysis against the closed form over GF(2):\n");
  for (const char* input : kInputs) {
    const auto search = reporter.medians.find(std::string("Answer_Search/") + input);
    const auto closed = reporter.medians.find(std::string("ClosedForm/") + input);
    // A benchmark filter on the command line can leave out either side, and then there is no ratio
    // to print.
    if (search == reporter.medians.end() || closed == reporter.medians.end()) continue;
    // Nanoseconds become microseconds: medians of 12500 and 25 print as 12.50 us, 0.0250 us and
    // 500 times.
    std::printf("  %-17s %8.2f us  vs %8.4f us  = %6.0f times\n", input, search->second / 1000.0,
                closed->second / 1000.0, search->second / closed->second);
  }
  return 0;
}
