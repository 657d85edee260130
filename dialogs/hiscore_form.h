// The record table's dialog: shows the records of the levels that have one, or takes the
// name for a new record in the row of Entry_Level. Created by the main window
// on first use and kept; "loaded" follows the dialog's place in the store.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "dialogs/placed_dialog.h"
#include "game/app_state.h"
#include "game/levels.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class HISCORE_FORM : public PlacedDialog {
  Q_OBJECT

 public:
  HISCORE_FORM(game::AppState& state, store::Settings& settings, QWidget* owner);

  // Shows the table modally for state.Entry_Level (0: only to look at it);
  // gameTime is the new record's time in entry mode, and ledToIt what a
  // screen reader says of the clear before the record. Returns when the
  // dialog is hidden by OK or closed.
  void Show_Modal(std::int16_t gameTime, const QString& ledToIt = {});

  // Unloads the dialog as the program ends. Only a signal or the session can
  // end it while the dialog is up; a record then still waiting for its name
  // is stored first, as OK would, with the name typed so far or, with none,
  // the empty record's name.
  void endWithProgram();

  // The controls by their names, row k for each level k with a record.
  QLabel& HiScoreLabel(int k) { return *rows.at(k).level; }
  QLabel& ScoreData(int k) { return *rows.at(k).time; }
  QLabel& Name_Label(int k) { return *rows.at(k).name; }
  QLineEdit& ScoreName(int k) { return *rows.at(k).nameBox; }
  QPushButton& ScoreClear_Command() { return *clearButton; }
  QPushButton& HiscoreOK_Command() { return *okButton; }
  // What a screen reader reads of the dialog as it opens.
  QString reading() const;
  bool nameEdited() const { return Name_Edited; }

  // While a screen reader listens, the record rows take the focus in turn
  // after the name boxes' places, each read as its level, time and name. A
  // test gives its own check in place of Qt's.
  void setScreenReaderCheck(std::function<bool()> check) { readerListens = std::move(check); }

  // Whoever rejects the dialog closes it as its close box does. Escape is
  // kept from it: the dialog has no cancel.
  void reject() override;

 signals:
  // Clear emptied every row. A screen reader reads none of the rows' new
  // names while the focus stays on Clear: whoever opened the dialog says so.
  void recordsCleared();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Row {
    QLabel* level = nullptr;
    QLabel* time = nullptr;
    QLabel* name = nullptr;
    QLineEdit* nameBox = nullptr;
  };

  void Form_Load();
  void Form_Activate(std::int16_t gameTime, const QString& ledToIt);
  void HiscoreOK_Click();
  void copyRowsBack();
  void ScoreClear_Click();
  bool isNameBox(const QObject* object) const;
  void describeRows(const QString& ledToIt = {});  // what a screen reader reads of each row
  static QString secondCount(const Row& row);      // the row's time as a count of seconds

  game::AppState& state;
  std::array<Row, game::kLevelSlots> rows{};  // indexed by level; only the levels with a record have a row
  QPushButton* clearButton = nullptr;
  QPushButton* okButton = nullptr;
  QLabel* readingLabel = nullptr;  // what a screen reader reads as the dialog opens
  bool Name_Edited = false;
  int entryRow = 0;  // the row open for a new record in this showing, or 0
  std::function<bool()> readerListens;
};

}  // namespace dialogs
