#include "ui/narration.h"

#include <QLocale>

#include "game/app_state.h"
#include "game/board.h"
#include "game/levels.h"
#include "game/texts.h"

namespace ui {

QString Narration::levelName(int level) {
  return QCoreApplication::translate(game::kTextContext, game::levelInfo(level).spokenName);
}

QString Narration::recordName(const std::string& stored) {
  const char* words = game::spokenNameText(stored);
  return words ? QCoreApplication::translate(game::kTextContext, words) : QString::fromStdString(stored);
}

QString Narration::cell(int i) { return tr("row %1 column %2").arg(i / game::kColumns + 1).arg(i % game::kColumns + 1); }

QString Narration::colour(bool red) { return red ? tr("red") : tr("blue"); }

// A list in the words of the player's language: "a, b and c".
QString Narration::cells(const std::vector<int>& cells) {
  QStringList named;
  for (int i : cells) named << cell(i);
  return QLocale().createSeparatedList(named);
}

// One message per counted noun, put into the sentences as an argument, so
// that each language gives the noun its own forms for each number. The
// untranslated words put the noun first, "moves 1", which reads right for
// every number without a plural form.
QString Narration::moveCount(int n) {
  //: A count of moves within a sentence: a number of moves, not the nth move.
  return tr("moves %n", nullptr, n);
}

QString Narration::secondCount(int n) {
  //: A count of seconds within a sentence.
  return tr("seconds %n", nullptr, n);
}

QString Narration::startHint() {
  return tr("F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help.");
}

QString Narration::started(int level, int par, int redCells) {
  return tr("New puzzle, %1, par %2: %3 red.").arg(levelName(level)).arg(par).arg(redCells);
}

QString Narration::retried(int level, int par, int redCells) {
  return tr("Same puzzle again, %1, par %2: %3 red.").arg(levelName(level)).arg(par).arg(redCells);
}

// A press is heard many times a game: the cell and the red cells left, and
// the move only where it matters.
QString Narration::pressed(int cell, int redCells, int moves, bool overPar) {
  if (overPar) {
    //: %1 is the pressed cell, %2 the count of red cells after it, %3 the move.
    return tr("%1: %2 red. Move %3: over par.").arg(Narration::cell(cell)).arg(redCells).arg(moves);
  }
  //: %1 is the pressed cell, %2 the count of red cells after it.
  return tr("%1: %2 red.").arg(Narration::cell(cell)).arg(redCells);
}

QString Narration::hundredthMove(int cell, int redCells) {
  return tr("%1: %2 red. The 100th move: the game is over.").arg(Narration::cell(cell)).arg(redCells);
}

QString Narration::cleared(int moves, int seconds, bool withinPar) {
  if (withinPar) {
    //: %1 is the count of moves, %2 the count of seconds, each with its noun.
    return tr("Cleared, %1, %2, within par.").arg(moveCount(moves), secondCount(seconds));
  }
  //: %1 is the count of moves, %2 the count of seconds, each with its noun.
  return tr("Cleared, %1, %2, over par.").arg(moveCount(moves), secondCount(seconds));
}

QString Narration::undone(int i, int redCells, int moves) {
  return tr("Took back %1: %2 red, moves %3.").arg(cell(i)).arg(redCells).arg(moves);
}

QString Narration::answer(const std::vector<NumberedCell>& numbered) {
  QStringList items;
  for (const NumberedCell& n : numbered) items << tr("%1 on %2").arg(n.number).arg(cell(n.cell));
  return tr("Answer: %1.").arg(QLocale().createSeparatedList(items));
}

QString Narration::levelChosen(int level, int par) {
  return tr("Level %1, par %2. F2 starts it.").arg(levelName(level)).arg(par);
}

QString Narration::timeUp() { return tr("Game over: 999 seconds."); }

QString Narration::recordStored(int level, int seconds, const std::string& name) {
  //: The record just stored: the level, the count of seconds with its noun, the name.
  return tr("Stored: %1, %2, %3.").arg(levelName(level), secondCount(seconds), recordName(name));
}

QString Narration::recordNotStored() { return tr("No record stored."); }

QString Narration::recordsCleared() {
  //: What the record table's Clear did: %1 is the count of seconds with its noun, %2 the empty record's name.
  return tr("All records cleared: %1, %2.")
      .arg(secondCount(game::kEmptyScore), recordName(game::kEmptyName));
}

QString Narration::analysisMode() { return tr("Analysis mode: paint the pad, then Enter solves it."); }

QString Narration::gameMode() { return tr("Game mode."); }

QString Narration::flipped(int i, bool red, int redCells) {
  return tr("%1 %2: %3 red.").arg(cell(i), colour(red)).arg(redCells);
}

QString Narration::crossed(int i, int redCells) { return tr("Cross on %1: %2 red.").arg(cell(i)).arg(redCells); }

QString Narration::analysed(int fewestPresses, int answers, const std::vector<int>& firstAnswer) {
  if (firstAnswer.empty())
    return tr("Fewest presses %1, answers %2. The first presses nothing.").arg(fewestPresses).arg(answers);
  return tr("Fewest presses %1, answers %2. The first: %3.").arg(fewestPresses).arg(answers).arg(cells(firstAnswer));
}

QString Narration::answerShown(int k, int answers, const std::vector<int>& pressed) {
  const int presses = static_cast<int>(pressed.size());
  if (pressed.empty()) return tr("Answer %1 of %2, no presses.").arg(k).arg(answers);
  return tr("Answer %1 of %2, presses %3: %4.").arg(k).arg(answers).arg(presses).arg(cells(pressed));
}

QString Narration::padCleared() { return tr("The pad is blue."); }

QString Narration::board(const std::vector<bool>& red, const std::vector<int>& numbers) {
  QStringList rows;
  for (int r = 0; r < game::kColumns; ++r) {
    QStringList row;
    for (int c = 0; c < game::kColumns; ++c) {
      const auto i = static_cast<std::size_t>(r * game::kColumns + c);
      row << (numbers[i] > 0 ? tr("%1 %2", "a cell's colour and the number on it").arg(colour(red[i])).arg(numbers[i]) : colour(red[i]));
    }
    rows << tr("Row %1: %2.").arg(r + 1).arg(row.join(tr(", ", "between the cells of a row")));
  }
  return rows.join(tr(" ", "between the rows"));
}

QString Narration::gameStatus(int level, int par, int moves, int seconds, int redCells) {
  //: %4 is the count of seconds with its noun.
  return tr("%1, par %2. Moves %3, %4, red cells %5.")
      .arg(levelName(level)).arg(par).arg(moves).arg(secondCount(seconds)).arg(redCells);
}

QString Narration::analysisStatus(int k, int answers, int presses) {
  return tr("Analysis mode. Answer %1 of %2, presses %3.").arg(k).arg(answers).arg(presses);
}

QString Narration::noAnalysisStatus() { return tr("Analysis mode, no analysis shown."); }

QString Narration::noAnswerStatus() { return tr("Analysis mode. The pattern has no answer."); }

}  // namespace ui
