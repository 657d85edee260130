// tavi-analyze: every way to clear each pattern given, ranked as the
// analysis mode ranks them. A pattern is 25 characters '0' (blue) or '1'
// (red), cell 0 first, row by row; patterns come from the arguments or,
// when there are none, one per line of standard input.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "solver/solver.h"

namespace {

// What is wrong with a pattern, or nothing when it is a good one.
std::optional<std::string> patternFault(const std::string& text) {
  if (text.size() != game::kCells) {
    return "expected " + std::to_string(game::kCells) + " characters '0' or '1', got " +
           std::to_string(text.size());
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
  for (int i = 0; i < game::kCells; ++i) board[i] = pattern[i] == '1' ? game::Red : game::Blue;
  if (!solver.Answer_Search(board)) return "none";
  std::string text;
  for (int s = 0; s < solver.Answer_Total(); ++s) {
    if (s > 0) text += " | ";
    text += solutionText(solver.Answer_Bits[s]);
  }
  return text;
}

// Answers one pattern; false when it is not one.
bool answer(solver::Solver& solver, const std::string& pattern, const std::string& where) {
  if (const auto fault = patternFault(pattern)) {
    std::cerr << "tavi-analyze: " << where << ": " << *fault << '\n';
    return false;
  }
  std::cout << analysisText(solver, pattern) << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  solver::Solver solver;
  bool good = true;
  if (argc > 1) {
    for (int a = 1; a < argc; ++a) good = answer(solver, argv[a], "argument " + std::to_string(a)) && good;
    return good ? 0 : 2;
  }

  // Lines from a Windows editor end in "\r\n"; blank lines at the very end
  // are the usual leftovers of an editor and are not patterns.
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    good = answer(solver, lines[n], "line " + std::to_string(n + 1)) && good;
  }
  return good ? 0 : 2;
}
