// The depth-first walk over the constraint rows, the ranking of what it
// finds and the cursor over the ranked solutions.
#include <bit>
#include <utility>

#include "solver/row_tables.h"
#include "solver/solver.h"

namespace solver {

bool Solver::Answer_Search(const game::Board& board) {
  Answer_Now = 0;
  Answer_Last = -1;
  Press_Set target = 0;
  for (int i = 0; i < game::kCells; ++i) {
    if (board[i] == game::Red) target |= Press_Set{1} << i;
  }
  Row_Table_Make(target);
  Row_Try(0);
  Answer_Sort();
  return Answer_Last >= 0;
}

bool Solver::Row_Try(int N) {
  const std::int32_t savedPress = Search_Press;
  const std::int32_t savedMask = Search_Mask;
  // Every row would be checked against the same saved state, so the rows
  // that agree with the presses fixed so far are looked up at once; they are
  // then taken in row order, as trying them one by one would.
  const RowTables& tables = rowTables();
  const Press_Set known = savedMask & tables.cross[N];
  std::uint32_t agreeing =
      tables.agreeing[target >> N & 1][N][crossBits(known, N) << 5 | crossBits(savedPress & known, N)];
  for (; agreeing != 0; agreeing &= agreeing - 1) {
    const int k = std::countr_zero(agreeing);
    Search_Mask |= Row_Mask[N][k];
    Search_Press |= Row_Press[N][k];
    if (N > 23) {
      bool seen = false;
      for (int s = 0; s <= Answer_Last && !seen; ++s) seen = Answer_Bits[s] == Search_Press;
      if (!seen) {
        if (Answer_Last > kAnswers - 2) return false;  // the list is full
        ++Answer_Last;
        Answer_Bits[Answer_Last] = Search_Press;
      }
    } else if (!Row_Try(N + 1)) {
      break;
    }
    Search_Press = savedPress;
    Search_Mask = savedMask;
  }
  return true;
}

void Solver::Answer_Sort() {
  for (int s = 0; s <= Answer_Last; ++s) {
    Answer_Count[s] = static_cast<std::int16_t>(std::popcount(static_cast<std::uint32_t>(Answer_Bits[s])));
  }
  // Not stable, and it must not be: it decides which of two equally short
  // solutions is shown first.
  for (int d = 0; d < Answer_Last; ++d) {
    for (int f = d + 1; f <= Answer_Last; ++f) {
      if (Answer_Count[f] < Answer_Count[d]) {
        std::swap(Answer_Count[f], Answer_Count[d]);
        std::swap(Answer_Bits[f], Answer_Bits[d]);
      }
    }
  }
}

bool Solver::Answer_Prev() {
  if (Answer_Now <= 0) return false;
  --Answer_Now;
  return true;
}

bool Solver::Answer_Next() {
  if (Answer_Now >= Answer_Last) return false;
  ++Answer_Now;
  return true;
}

int Solver::Answer_Pattern(Press_Pattern& pattern) const {
  for (int i = 0; i < game::kCells; ++i) {
    pattern[i] = (Answer_Bits[Answer_Now] >> i & 1) != 0 ? 0 : -1;
  }
  return Answer_Count[Answer_Now];
}

}  // namespace solver
