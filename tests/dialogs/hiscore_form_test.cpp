// The record dialog driven with real keys and clicks on its real controls.
#include "dialogs/hiscore_form.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/help.h"
#include "game/levels.h"

namespace {

using dialogs::HISCORE_FORM;

// The table before each test: every record row the level table has holds a
// name and a time of its own (Ann 40, Bob 80, Cy 120, ...), so that a row
// the dialog forgets or mixes up stands out.
const char* const kEarlierNames[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"};

std::size_t rowOf(int level) {
  const std::vector<int> levels = game::recordLevels();
  return static_cast<std::size_t>(std::find(levels.begin(), levels.end(), level) - levels.begin());
}
std::string earlierName(int level) { return kEarlierNames[rowOf(level)]; }
std::int16_t earlierTime(int level) { return static_cast<std::int16_t>(40 * (rowOf(level) + 1)); }

// The record levels other than one.
std::vector<int> recordLevelsBut(int level) {
  std::vector<int> others;
  for (const int k : game::recordLevels())
    if (k != level) others.push_back(k);
  return others;
}

struct Record {
  std::string name;
  std::int16_t seconds;
};
using Records = std::map<int, Record>;
// What the rows not named hold: the earlier table, or the cleared one.
enum class Rest { Earlier, Cleared };

class HiScoreTest : public DialogTest {
 protected:
  HiScoreTest() { setEarlierTable(); }

  void setEarlierTable() {
    static_assert(std::size(kEarlierNames) >= game::kLevelCount, "a name for every record row");
    state.HiScore_Name = {};
    state.HiScore_Data = {};
    for (const int k : game::recordLevels()) {
      state.HiScore_Name[k] = earlierName(k);
      state.HiScore_Data[k] = earlierTime(k);
    }
  }

  // Every record row holds what `changed` gives it, the others the rest.
  void expectRecords(const Records& changed = {}, Rest rest = Rest::Earlier) {
    for (const int k : game::recordLevels()) {
      Record expected = rest == Rest::Earlier ? Record{earlierName(k), earlierTime(k)} : Record{game::kEmptyName, 999};
      if (const auto row = changed.find(k); row != changed.end()) expected = row->second;
      EXPECT_EQ(state.HiScore_Name[k], expected.name) << "level " << k;
      EXPECT_EQ(state.HiScore_Data[k], expected.seconds) << "level " << k;
    }
  }

  // Asks the dialog for its own focus child, not the application for the active one, so the answer
  // does not depend on the window system having activated the window.
  static QWidget* focused(HISCORE_FORM& dialog) { return dialog.focusWidget(); }

  // A member of the derived class is destroyed before the base's members, so the dialog detaches
  // itself from its parent before the owner window goes.
  HISCORE_FORM dialog{state, *settings, &owner};
};

TEST_F(HiScoreTest, ViewModeShowsTheTableInLabelsAndOkChangesNothing) {
  state.Entry_Level = 0;
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.windowTitle(), "Hi Score");
    for (const int k : game::recordLevels()) {
      EXPECT_EQ(dialog.HiScoreLabel(k).text(), QString::fromUtf8(game::levelInfo(k).recordCaption));
      EXPECT_EQ(dialog.ScoreData(k).text(), QString::number(earlierTime(k)));
      EXPECT_TRUE(dialog.Name_Label(k).isVisible());
      EXPECT_EQ(dialog.Name_Label(k).text().toStdString(), earlierName(k));
      EXPECT_FALSE(dialog.ScoreName(k).isVisible());
    }
    EXPECT_EQ(focused(dialog), &dialog.HiscoreOK_Command());
    QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
  }, [&] { dialog.Show_Modal(0); });
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.isLoaded());
  expectRecords();
  EXPECT_FALSE(state.Setting_Changed);
}

// A screen-reader player hears why the dialog opened before anything else,
// then the other rows, and reads the table row by row as the focus moves; a
// sighted player's focus and Tab order are those of the dialog without a
// reader. The spoken words name the levels and the empty record in English
// words where the screen shows the written texts.
TEST_F(HiScoreTest, AScreenReaderHearsTheRecordFirstAndReadsTheRowsByFocus) {
  state.Entry_Level = 3;
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.reading(),
              "New record for Mid, seconds 57: type your name, then Enter. Cleared, moves 7, seconds 57, within par. "
              "Easy: seconds 40, Ann. Hard: seconds 120, Cy.");
    EXPECT_EQ(dialog.ScoreName(3).accessibleName(), "Name for Mid");
    EXPECT_EQ(dialog.HiScoreLabel(3).text(), QString::fromUtf8("中級："));
    for (const int k : recordLevelsBut(3)) {
      EXPECT_EQ(dialog.ScoreData(k).focusPolicy(), Qt::NoFocus) << "no reader, no focus";
      EXPECT_EQ(dialog.ScoreData(k).buddy(), nullptr);
    }
    dialog.close();
  }, [&] { dialog.Show_Modal(57, "Cleared, moves 7, seconds 57, within par."); });

  dialog.setScreenReaderCheck([] { return true; });
  state.Entry_Level = 0;
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.reading(), "Easy: seconds 40, Ann. Mid: seconds 80, Bob. Hard: seconds 120, Cy.");
    EXPECT_EQ(focused(dialog), &dialog.ScoreData(game::recordLevels().front()));
    for (const int k : game::recordLevels()) {
      // A row that labels something is no message of the dialog's: the
      // reader reads the description once, not the rows as well.
      EXPECT_EQ(dialog.ScoreData(k).buddy(), &dialog.ScoreName(k));
      EXPECT_EQ(focused(dialog), &dialog.ScoreData(k)) << "the rows take the focus in order";
      EXPECT_EQ(dialog.ScoreData(k).accessibleName().toStdString(),
                std::string(game::levelInfo(k).spokenName) + ": seconds " + std::to_string(earlierTime(k)) + ", " +
                    earlierName(k));
      QTest::keyClick(focused(dialog), Qt::Key_Tab);
    }
    EXPECT_EQ(focused(dialog), &dialog.HiscoreOK_Command());
    QTest::mouseClick(&dialog.ScoreClear_Command(), Qt::LeftButton);
    EXPECT_EQ(dialog.ScoreData(3).accessibleName(), "Mid: seconds 999, No name");
    EXPECT_EQ(dialog.Name_Label(3).text(), QString::fromUtf8("名前無し"));
    // Enter from a row is OK. The click left the focus on Clear, where Enter
    // is Clear: back to the first row first, as the player would go.
    dialog.ScoreData(2).setFocus(Qt::BacktabFocusReason);
    ASSERT_EQ(focused(dialog), &dialog.ScoreData(2));
    QTest::keyClick(focused(dialog), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "Enter from a row left the dialog open";
  }, [&] { dialog.Show_Modal(0); });
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HiScoreTest, EntryModeOpensTheRowOfTheLevelWithTheNewTime) {
  state.Entry_Level = 3;
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.ScoreData(3).text(), "57");
    EXPECT_TRUE(dialog.ScoreName(3).isVisible());
    EXPECT_EQ(dialog.ScoreName(3).text(), "");
    EXPECT_FALSE(dialog.Name_Label(3).isVisible());
    EXPECT_EQ(focused(dialog), &dialog.ScoreName(3));
    for (const int k : recordLevelsBut(3)) {
      EXPECT_FALSE(dialog.ScoreName(k).isVisible());
      EXPECT_TRUE(dialog.Name_Label(k).isVisible());
      EXPECT_EQ(dialog.ScoreData(k).text(), QString::number(earlierTime(k)));
    }
    QTest::keyClicks(focused(dialog), "Ramo");
    QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
  }, [&] { dialog.Show_Modal(57); });
  expectRecords({{3, {"Ramo", 57}}});
  EXPECT_TRUE(state.Setting_Changed);
}

// What the player does in the open name box of level 3 after a 57-second
// clear, and what the table holds afterwards.
struct EntryCase {
  const char* what;
  // Receives the widget that has the focus once the dialog is up, which in entry mode is the open
  // name box. It must also end the showing.
  std::function<void(QWidget* box, HISCORE_FORM& dialog)> keys;
  // False means the whole old row survives, Bob with 80, and the name field is then not looked at.
  bool stored;
  const char* name;
};

// The box parameter is unused and there only to match EntryCase::keys, so a null box may be
// passed.
void clickOk(QWidget*, HISCORE_FORM& dialog) {
  QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
}
void enter(QWidget* box, HISCORE_FORM&) { QTest::keyClick(box, Qt::Key_Return); }

// What an input method sends for keys it took: the text being composed, with
// its cursor, or the text it commits.
void compose(QWidget* box, const char* preedit) {
  const QString text = QString::fromUtf8(preedit);
  // The cursor attribute puts the cursor behind the last character, at 3 for a text of three, and
  // the length 1 makes it visible. An empty text gives an event with neither composition nor
  // commit.
  QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, {}}});
  // sendEvent delivers at once and does not take ownership, so an event on the stack is enough.
  QApplication::sendEvent(box, &event);
}
void commit(QWidget* box, const char* text) {
  // A default event has an empty composition, so sending it with a commit string also ends a
  // composition that was open.
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8(text));
  QApplication::sendEvent(box, &event);
}

// The rule behind the table: Enter or OK alone gives the record up, while any other key tried
// here, even one that types nothing, makes OK store it, if need be with an empty name. Text that
// arrives without a key, by mouse paste or input method, counts too; an input-method event with no
// text does not. Typed, pasted and committed text alike stops at ten characters, so fourteen
// letters end at J.
const EntryCase kEntryCases[] = {
    {"OK alone", clickOk, false, ""},
    {"Enter alone", enter, false, ""},
    {"keypad Enter alone", [](QWidget* box, HISCORE_FORM&) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); },
     false, ""},
    {"an arrow key, then OK",
     [](QWidget* box, HISCORE_FORM& d) { QTest::keyClick(box, Qt::Key_Left); clickOk(box, d); }, true, ""},
    {"Escape, then OK",
     [](QWidget* box, HISCORE_FORM& d) { QTest::keyClick(box, Qt::Key_Escape); clickOk(box, d); }, true, ""},
    {"Shift, then OK",
     [](QWidget* box, HISCORE_FORM& d) { QTest::keyClick(box, Qt::Key_Shift); clickOk(box, d); }, true, ""},
    {"a name, then Enter",
     [](QWidget* box, HISCORE_FORM& d) { QTest::keyClicks(box, "Ramo"); enter(box, d); }, true, "Ramo"},
    {"a name with a typed carriage return, then Enter",
     [](QWidget* box, HISCORE_FORM& d) {
       QTest::keyClicks(box, "Ra");
       // Built by hand so that the key is M with Control while the text is a carriage return. It
       // must neither end the entry as Enter would nor leave a character in the name: "Ra" and
       // "mo" still join to "Ramo".
       QKeyEvent controlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"));
       QApplication::sendEvent(box, &controlM);
       QTest::keyClicks(box, "mo");
       enter(box, d);
     },
     true, "Ramo"},
    {"more than ten characters, then Enter",
     [](QWidget* box, HISCORE_FORM& d) { QTest::keyClicks(box, "ABCDEFGHIJKLMN"); enter(box, d); }, true,
     "ABCDEFGHIJ"},
    {"a paste of fourteen characters, then Enter",
     [](QWidget* box, HISCORE_FORM& d) {
       QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMN"));
       QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
       enter(box, d);
     },
     true, "ABCDEFGHIJ"},
    {"a paste by the mouse, no key, then OK",
     [](QWidget* box, HISCORE_FORM& d) {
       QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMN"));
       // The cast holds because the focused widget in entry mode is the name box, a QLineEdit.
       // Calling paste directly sends no key event, so only the change of text can mark the name
       // as edited.
       static_cast<QLineEdit*>(box)->paste();  // what the box's menu does
       clickOk(box, d);
     },
     true, "ABCDEFGHIJ"},
    {"an input-method commit, then Enter",
     [](QWidget* box, HISCORE_FORM& d) { commit(box, "山田"); enter(box, d); }, true, "山田"},
    {"an input-method commit of eleven characters, then Enter",
     [](QWidget* box, HISCORE_FORM& d) { commit(box, "山田花子山田花子山田花"); enter(box, d); }, true,
     "山田花子山田花子山田"},
    {"a composition, its commit, then Enter",
     [](QWidget* box, HISCORE_FORM& d) { compose(box, "やまだ"); commit(box, "山田"); enter(box, d); }, true,
     "山田"},
    {"a composition left open, then OK",
     [](QWidget* box, HISCORE_FORM& d) { compose(box, "やまだ"); clickOk(box, d); }, true, ""},
    {"an empty input-method event (a reset), then OK",
     [](QWidget* box, HISCORE_FORM& d) { compose(box, ""); clickOk(box, d); }, false, ""},
};

TEST_F(HiScoreTest, EntryModeStoresOnlyAfterAKeyWentDownInTheBox) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(c.what);
    setEarlierTable();
    state.Setting_Changed = false;
    state.Entry_Level = 3;
    whileShown(dialog, [&] { c.keys(focused(dialog), dialog); }, [&] { dialog.Show_Modal(57); });
    EXPECT_FALSE(dialog.isVisible());
    if (c.stored) {
      expectRecords({{3, {c.name, 57}}});
    } else {
      expectRecords();
    }
    EXPECT_EQ(state.Setting_Changed, c.stored);
    EXPECT_TRUE(dialog.isLoaded()) << "OK and Enter only hide the dialog";
  }
}

// F1 is the application's help key, which takes the key before the box sees
// it as a key press. It went down in the box all the same, and the help
// still opens.
TEST_F(HiScoreTest, F1InTheBoxCountsAsAKeyAndStillOpensTheHelp) {
  const QString helpFolder = QFileInfo(QStringLiteral(TAVI_BUILD_HELP_FILE)).path();
  dialogs::setApplicationHelpFile(*qApp, dialogs::kHelpFile, {helpFolder});
  struct HelpKeyRemoved {
    ~HelpKeyRemoved() { delete qApp->findChild<QObject*>(QStringLiteral("helpKey")); }
  } afterwards;
  state.Entry_Level = 3;
  bool helpShown = false;
  whileShown(dialog, [&] {
    QTest::keyClick(focused(dialog), Qt::Key_F1);
    auto* viewer = dialog.findChild<dialogs::HelpViewer*>();
    helpShown = viewer && viewer->isVisible();
    if (viewer) viewer->close();
    clickOk(nullptr, dialog);
  }, [&] { dialog.Show_Modal(57); });
  EXPECT_TRUE(helpShown);
  expectRecords({{3, {"", 57}}});
  EXPECT_TRUE(state.Setting_Changed);
}

// Names the store may hold, longer ones than the box takes by typing among
// them (a line edit would cut even its own text to its limit, 32767 when it
// has none): a record entered in another row and OK leave each one whole.
TEST_F(HiScoreTest, OkLeavesEveryOtherRowsStoredNameWhole) {
  const std::string names[] = {"ABCDEFGHIJ", "ABCDEFGHIJK", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "",
                               "山田花子山田花子山田花子", std::string(40000, 'n')};
  for (const std::string& name : names) {
    SCOPED_TRACE(testing::Message() << name.substr(0, 12) << "… (" << name.size() << " bytes)");
    setEarlierTable();
    for (const int k : recordLevelsBut(3)) state.HiScore_Name[k] = name;
    state.Entry_Level = 3;
    whileShown(dialog, [&] {
      for (const int k : recordLevelsBut(3))
        EXPECT_TRUE(dialog.Name_Label(k).text().toStdString() == name) << "the label of row " << k << " is cut";
      QTest::keyClicks(focused(dialog), "Ramo");
      QTest::keyClick(focused(dialog), Qt::Key_Return);
    }, [&] { dialog.Show_Modal(57); });
    // Compared whole, reported by size: a cut name of 40000 bytes says no more.
    for (const int k : recordLevelsBut(3)) {
      EXPECT_TRUE(state.HiScore_Name[k] == name)
          << "row " << k << " holds " << state.HiScore_Name[k].size() << " bytes";
    }
    EXPECT_EQ(state.HiScore_Name[3], "Ramo");
    EXPECT_TRUE(state.Setting_Changed);
  }
}

TEST_F(HiScoreTest, CloseBoxStoresNothingAndSavesThePlace) {
  state.Entry_Level = 2;
  QPoint shownAt;
  whileShown(dialog, [&] {
    QTest::keyClicks(focused(dialog), "Zed");
    dialog.move(dialog.pos() + QPoint(31, 17));
    shownAt = dialog.pos();
    dialog.close();
  }, [&] { dialog.Show_Modal(10); });
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.isLoaded());
  expectRecords();
  EXPECT_FALSE(state.Setting_Changed);
  EXPECT_EQ(storedPlace("Hiscore_Left", "Hiscore_Top"), shownAt);
}

// The dialog has no cancel: Escape is one more key going down, in whichever
// box is open or on either button, and the dialog stays up until OK.
TEST_F(HiScoreTest, EscapeNeverClosesTheDialog) {
  for (const int k : game::recordLevels()) {
    SCOPED_TRACE(testing::Message() << "entry row " << k);
    setEarlierTable();
    state.Setting_Changed = false;
    state.Entry_Level = static_cast<std::int16_t>(k);
    whileShown(dialog, [&] {
      QLineEdit& box = dialog.ScoreName(k);
      QTest::keyClick(&box, Qt::Key_Escape);
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(dialog.nameEdited()) << "Escape in a name box is a key going down";
      QTest::keyClicks(&box, "Zed");
      for (QPushButton* button : {&dialog.HiscoreOK_Command(), &dialog.ScoreClear_Command()}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << button->text().toStdString();
      }
      EXPECT_EQ(box.text(), "Zed") << "Escape on Clear is no click";
      QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
    }, [&] { dialog.Show_Modal(57); });
    EXPECT_TRUE(dialog.isLoaded()) << "Escape unloaded the dialog";
    EXPECT_EQ(state.HiScore_Name[k], "Zed");
    EXPECT_EQ(state.HiScore_Data[k], 57);
    EXPECT_TRUE(state.Setting_Changed);
  }

  state.Entry_Level = 0;
  state.Setting_Changed = false;
  whileShown(dialog, [&] {
    QTest::keyClick(focused(dialog), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.nameEdited()) << "a key on a button is no edit";
    QTest::keyClick(focused(dialog), Qt::Key_Return);
  }, [&] { dialog.Show_Modal(0); });
  EXPECT_FALSE(state.Setting_Changed);
}

// The program ended (by a signal, by the session) while the dialog is up:
// what the player did before, and what the table holds after.
struct EndingCase {
  const char* what;
  int entryLevel;
  std::function<void(HISCORE_FORM& dialog)> before;
  bool changed;
  Records records;  // the rows that changed
  Rest rest;
};

const EndingCase kEndingCases[] = {
    {"a name typed", 3, [](HISCORE_FORM& d) { QTest::keyClicks(&d.ScoreName(3), "Ak"); }, true,
     {{3, {"Ak", 57}}}, Rest::Earlier},
    {"nothing typed", 3, [](HISCORE_FORM&) {}, true, {{3, {"名前無し", 57}}}, Rest::Earlier},
    {"a name typed and erased", 4,
     [](HISCORE_FORM& d) {
       QTest::keyClicks(&d.ScoreName(4), "A");
       QTest::keyClick(&d.ScoreName(4), Qt::Key_Backspace);
     },
     true, {{4, {"名前無し", 57}}}, Rest::Earlier},
    {"a composition not yet committed", 2, [](HISCORE_FORM& d) { compose(&d.ScoreName(2), "やま"); }, true,
     {{2, {"名前無し", 57}}}, Rest::Earlier},
    {"Clear", 3, [](HISCORE_FORM& d) { d.ScoreClear_Command().click(); }, true, {}, Rest::Cleared},
    {"only looking at the table", 0, [](HISCORE_FORM&) {}, false, {}, Rest::Earlier},
};

TEST_F(HiScoreTest, AnEndOfTheProgramStoresTheRecordWaitingForItsName) {
  for (const EndingCase& c : kEndingCases) {
    SCOPED_TRACE(c.what);
    setEarlierTable();
    state.Setting_Changed = false;
    state.Entry_Level = static_cast<std::int16_t>(c.entryLevel);
    QPoint shownAt;
    whileShown(dialog, [&] {
      c.before(dialog);
      dialog.move(dialog.pos() + QPoint(9, 4));
      shownAt = dialog.pos();
      dialog.endWithProgram();
    }, [&] { dialog.Show_Modal(57); });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(storedPlace("Hiscore_Left", "Hiscore_Top"), shownAt);
    expectRecords(c.records, c.rest);
    EXPECT_EQ(state.Setting_Changed, c.changed);
  }
}

TEST_F(HiScoreTest, AnEndOfTheProgramAfterOkStoresNothingMore) {
  state.Entry_Level = 3;
  whileShown(dialog, [&] { QTest::keyClick(focused(dialog), Qt::Key_Return); }, [&] { dialog.Show_Modal(57); });
  dialog.endWithProgram();
  expectRecords();
  EXPECT_FALSE(state.Setting_Changed) << "the record was given up by Enter alone";
  EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(HiScoreTest, ClearEmptiesTheTableAtOnceAndOkMakesItStick) {
  state.Entry_Level = 0;
  whileShown(dialog, [&] {
    QTest::mouseClick(&dialog.ScoreClear_Command(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    expectRecords({}, Rest::Cleared);
    for (const int k : game::recordLevels()) {
      EXPECT_EQ(dialog.ScoreData(k).text(), "999");
      EXPECT_EQ(dialog.Name_Label(k).text(), "名前無し");
      EXPECT_FALSE(dialog.ScoreName(k).isVisible());
    }
    EXPECT_FALSE(state.Setting_Changed);
    QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
  }, [&] { dialog.Show_Modal(0); });
  expectRecords({}, Rest::Cleared);
  EXPECT_TRUE(state.Setting_Changed);
}

TEST_F(HiScoreTest, ClearInEntryModeKeepsTheBoxOpenAndOkStoresWhatItHolds) {
  state.Entry_Level = 4;
  whileShown(dialog, [&] {
    QTest::mouseClick(&dialog.ScoreClear_Command(), Qt::LeftButton);
    EXPECT_EQ(dialog.ScoreData(4).text(), "999");
    EXPECT_TRUE(dialog.ScoreName(4).isVisible());
    EXPECT_EQ(dialog.ScoreName(4).text(), "名前無し");
    dialog.ScoreName(4).setFocus();
    QTest::keyClick(&dialog.ScoreName(4), Qt::Key_End);
    QTest::keyClick(&dialog.ScoreName(4), Qt::Key_Backspace);
    QTest::keyClick(&dialog.ScoreName(4), Qt::Key_Return);
  }, [&] { dialog.Show_Modal(33); });
  expectRecords({{4, {"名前無", 999}}}, Rest::Cleared);
  EXPECT_TRUE(state.Setting_Changed);
}

TEST_F(HiScoreTest, ClearThenCloseBoxLeavesTheTableEmptyButUnmarked) {
  state.Entry_Level = 0;
  whileShown(dialog, [&] {
    QTest::mouseClick(&dialog.ScoreClear_Command(), Qt::LeftButton);
    dialog.close();
  }, [&] { dialog.Show_Modal(0); });
  expectRecords({}, Rest::Cleared);
  EXPECT_FALSE(state.Setting_Changed);
  EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(HiScoreTest, TabSkipsHiddenBoxesAndGoesBoxesOkClear) {
  state.Entry_Level = 2;
  whileShown(dialog, [&] {
    EXPECT_EQ(focused(dialog), &dialog.ScoreName(2));
    // From the box of level 2 the next stop is OK, since the boxes of levels 3 and 4 are hidden
    // and hidden widgets take no part in the Tab order.
    QTest::keyClick(focused(dialog), Qt::Key_Tab);
    EXPECT_EQ(focused(dialog), &dialog.HiscoreOK_Command());
    QTest::keyClick(focused(dialog), Qt::Key_Tab);
    EXPECT_EQ(focused(dialog), &dialog.ScoreClear_Command());
    dialog.close();
  }, [&] { dialog.Show_Modal(5); });
}

TEST_F(HiScoreTest, ASecondShowingAfterOkKeepsItsPlaceAndStartsUnedited) {
  state.Entry_Level = 0;
  QPoint firstPlace;
  whileShown(dialog, [&] {
    firstPlace = dialog.pos();
    QTest::mouseClick(&dialog.ScoreClear_Command(), Qt::LeftButton);
    QTest::mouseClick(&dialog.HiscoreOK_Command(), Qt::LeftButton);
  }, [&] { dialog.Show_Modal(0); });
  EXPECT_EQ(storedPlace("Hiscore_Left", "Hiscore_Top"), firstPlace) << "the default place";

  const QPoint elsewhere = firstPlace + QPoint(120, 90);
  const QPoint moved = firstPlace + QPoint(30, 20);
  storePlace(elsewhere, "Hiscore_Left", "Hiscore_Top");
  state.Entry_Level = 3;
  state.Setting_Changed = false;
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.pos(), firstPlace) << "the store was read again";
    EXPECT_FALSE(dialog.nameEdited());
    dialog.move(moved);  // as the player drags it
    QTest::keyClick(focused(dialog), Qt::Key_Return);
  }, [&] { dialog.Show_Modal(12); });
  EXPECT_FALSE(state.Setting_Changed);
  EXPECT_EQ(state.HiScore_Data[3], 999);

  // Unloaded by the main window at exit: the place it was moved to is
  // written, and the next showing loads it from the store again.
  dialog.Unload();
  EXPECT_EQ(storedPlace("Hiscore_Left", "Hiscore_Top"), moved);
  storePlace(elsewhere, "Hiscore_Left", "Hiscore_Top");
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.pos(), elsewhere);
    dialog.close();
  }, [&] { dialog.Show_Modal(12); });
}

TEST_F(HiScoreTest, LayoutInTwipsAtTheScreensResolution) {
  // A twip is 1/1440 of an inch, so at 96 dpi one pixel is 15 twips and the width of 4425 comes to
  // 295 pixels.
  const double perTwip = dialog.logicalDpiX() / 1440.0;
  // Adding 0.5 before the cast rounds to the nearest pixel. At 120 dpi 4425 twips are 368.75
  // pixels, giving 369 where the bare cast would give 368.
  auto px = [&](int twips) { return static_cast<int>(twips * perTwip + 0.5); };
  // The dialog is not shown in this test, so size and control places must be settled by the
  // constructor.
  EXPECT_EQ(dialog.size(), QSize(px(4425), px(2280)));
  EXPECT_EQ(dialog.ScoreData(3).geometry(), QRect(px(1080), px(720), px(975), px(375)));
  EXPECT_EQ(dialog.ScoreName(4).geometry(), QRect(px(2280), px(1200), px(1935), px(360)));
  EXPECT_EQ(dialog.HiscoreOK_Command().geometry(), QRect(px(2280), px(1680), px(1935), px(375)));
  // This limit is what cuts typed and pasted names to ten characters. Stored names appear in
  // labels, which do not have it.
  EXPECT_EQ(dialog.ScoreName(2).maxLength(), 10);
  EXPECT_TRUE(dialog.HiscoreOK_Command().isDefault());
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed border";
  EXPECT_EQ(dialog.font().pointSize(), 12);
  EXPECT_EQ(dialog.parentWidget(), &owner) << "owned, so not in the taskbar";
  // The mask joins both hints, so the check fails if either button is present.
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

}  // namespace
