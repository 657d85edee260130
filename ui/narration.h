// The words a screen-reader player hears, one utterance per step, built from
// the numbers the window shows. Only words: when to say them is the window's.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace ui {

// A cell with the number shown on it (0 for none), as the board reading and
// the answers list them.
struct NumberedCell {
  int cell = 0;
  int number = 0;
};

class Narration {
  Q_DECLARE_TR_FUNCTIONS(Narration)

 public:
  static QString levelName(int level);  // 1..4, in English words for the source texts
  static QString recordName(const std::string& stored);  // a name with none of its own words in the spoken ones
  static QString cell(int i);           // "row 2 column 3", without a comma: it goes in lists
  static QString colour(bool red);

  static QString startHint();  // how to begin, once at start
  static QString started(int level, int par, int redCells);
  static QString retried(int level, int par, int redCells);
  // moves is the count after the press; overPar only on the press that passes the par.
  static QString pressed(int cell, int redCells, int moves, bool overPar);
  static QString hundredthMove(int cell, int redCells);
  static QString cleared(int moves, int seconds, bool withinPar);
  static QString undone(int cell, int redCells, int moves);
  static QString answer(const std::vector<NumberedCell>& numbered);  // in number order
  static QString levelChosen(int level, int par);
  static QString timeUp();
  static QString recordStored(int level, int seconds, const std::string& name);
  static QString recordNotStored();
  static QString recordsCleared();  // by the record table's Clear

  static QString analysisMode();
  static QString gameMode();
  static QString flipped(int cell, bool red, int redCells);
  static QString crossed(int cell, int redCells);
  static QString analysed(int fewestPresses, int answers, const std::vector<int>& firstAnswer);
  static QString answerShown(int k, int answers, const std::vector<int>& cells);
  static QString padCleared();

  // Row by row, each cell's colour and its number where one is shown.
  static QString board(const std::vector<bool>& red, const std::vector<int>& numbers);
  static QString gameStatus(int level, int par, int moves, int seconds, int redCells);
  static QString analysisStatus(int k, int answers, int presses);
  static QString noAnalysisStatus();
  static QString noAnswerStatus();

 private:
  static QString cells(const std::vector<int>& cells);  // "row 1 column 1, row 3 column 3"
  // A number with its noun, in the plural form its language gives that number.
  static QString moveCount(int n);
  static QString secondCount(int n);
};

}  // namespace ui
