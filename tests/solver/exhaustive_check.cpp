// Checks the analysis of every one of the 2^25 patterns, on every core:
// the solutions found equal elimination's, are ranked as the row-by-row
// walk ranks them, and each clears its pattern. Prints a summary; exit
// status 1 when any pattern fails.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "pattern_check.h"

int main() {
  constexpr std::int32_t kPatterns = 1 << game::kCells;
  constexpr std::int32_t kChunk = 1 << 14;
  std::atomic<std::int32_t> next{0};
  std::atomic<std::int64_t> solvable{0};
  std::atomic<std::int64_t> failures{0};
  std::mutex printing;

  const auto work = [&] {
    solver::Solver solver;
    for (std::int32_t start; (start = next.fetch_add(kChunk)) < kPatterns;) {
      for (std::int32_t red = start; red < start + kChunk; ++red) {
        const std::string fault = solver::testing::patternFault(solver, red);
        if (!fault.empty()) {
          if (failures.fetch_add(1) < 20) {
            const std::lock_guard<std::mutex> lock(printing);
            std::fprintf(stderr, "pattern %07x: %s\n", static_cast<unsigned>(red), fault.c_str());
          }
        }
        solvable += solver.Answer_Total() > 0;
      }
    }
  };
  std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& thread : threads) thread = std::thread(work);
  for (auto& thread : threads) thread.join();

  std::printf("%d patterns checked on %zu threads: %lld solvable (4 solutions each), %lld failed\n", kPatterns,
              threads.size(), static_cast<long long>(solvable.load()), static_cast<long long>(failures.load()));
  // Only one pattern in four can be cleared on this board.
  if (solvable.load() != kPatterns / 4) {
    std::printf("expected %d solvable patterns\n", kPatterns / 4);
    return 1;
  }
  return failures.load() == 0 ? 0 : 1;
}
