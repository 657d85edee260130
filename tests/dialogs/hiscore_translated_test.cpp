// The dialogs in every language the program ships: their captions and
// buttons still fit their controls (ctest runs this at 96 and 192 dpi,
// TAVI_TEST_DPI), and the empty record reads in the player's language but is
// stored under its own name.
#include <QAccessible>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialog_fixture.h"
#include "dialogs/about_form.h"
#include "dialogs/dialog_support.h"
#include "dialogs/hiscore_form.h"
#include "game/levels.h"
#include "tests/support/translation_fixture.h"

namespace {

using app::testing::everyLanguage;
using app::testing::InstalledTranslation;
using app::testing::languageName;

class RecordTableFit : public DialogTest {};

// A button's caption fits inside it with the style's margins.
void expectButtonFits(const QPushButton& button, const std::string& language) {
  EXPECT_LE(button.sizeHint().width(), button.width()) << language << ": " << button.text().toStdString();
}

// The level captions size themselves to their text and must stay within the
// 720 twips the written captions take; the empty record's name must fit
// inside the frame of its row's name, and the buttons' captions inside them.
TEST_F(RecordTableFit, LevelCaptionsTheEmptyNameAndTheButtonsFitTheirControls) {
  for (const int k : game::recordLevels()) state.HiScore_Name[k] = game::kEmptyName;
  for (const QString& language : everyLanguage()) {
    const InstalledTranslation installed(language);
    dialogs::HISCORE_FORM dialog(state, *settings, &owner);
    state.Entry_Level = 0;
    whileShown(dialog, [&] {
      const int captionWidth = dialogs::twipsRect(dialog, 240, 0, 720, 240).width();
      for (const int k : game::recordLevels()) {
        const QLabel& level = dialog.HiScoreLabel(k);
        EXPECT_LE(level.width(), captionWidth) << languageName(language) << ": " << level.text().toStdString();
        EXPECT_GE(level.width(), QFontMetrics(level.font()).horizontalAdvance(level.text()))
            << "the caption is sized to its text";
        const QLabel& name = dialog.Name_Label(k);
        EXPECT_LE(QFontMetrics(name.font()).horizontalAdvance(name.text()), name.contentsRect().width())
            << languageName(language) << ": " << name.text().toStdString();
      }
      expectButtonFits(dialog.ScoreClear_Command(), languageName(language));
      expectButtonFits(dialog.HiscoreOK_Command(), languageName(language));
      dialog.HiscoreOK_Command().click();
    }, [&] { dialog.Show_Modal(0); });
  }
}

// The About box's three lines and its button keep their written places.
TEST_F(RecordTableFit, TheAboutBoxsLinesAndButtonFit) {
  for (const QString& language : everyLanguage()) {
    const InstalledTranslation installed(language);
    dialogs::ABOUT_FORM about(*settings, &owner);
    about.ensurePolished();
    for (const QLabel* line : about.findChildren<QLabel*>()) {
      if (line->text().isEmpty()) continue;
      EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->contentsRect().width())
          << languageName(language) << ": " << line->text().toStdString();
    }
    for (const QPushButton* button : about.findChildren<QPushButton*>()) expectButtonFits(*button, languageName(language));
  }
}

// The name box is named after its row's level as a screen reader says it:
// the language's whole level name, never the caption with its colon, and in
// English words for the written texts, which an English voice cannot read.
TEST_F(RecordTableFit, TheNameBoxIsNamedAfterTheWholeLevel) {
  const struct {
    const char* language;
    const char* name;
  } cases[] = {
      {"", "Name for Easy"},
      {"en", "Name for Easy"},
      {"ja", "初級の名前"},
      {"de", "Name für Leicht"},
  };
  state.Entry_Level = 0;
  for (const auto& c : cases) {
    const InstalledTranslation installed(c.language);
    dialogs::HISCORE_FORM dialog(state, *settings, &owner);
    EXPECT_EQ(dialog.ScoreName(2).accessibleName(), QString::fromUtf8(c.name)) << languageName(c.language);
  }
}

// What a screen reader reads of a record says its seconds in the form their
// number takes: untranslated the noun comes first ("seconds 1") and needs
// none, English has "1 second" and "0, 2 or 25 seconds". The new record's
// row and another row are read, each with the count.
class RecordSeconds : public DialogTest {};

TEST_F(RecordSeconds, EachCountTakesTheFormOfItsNumber) {
  struct Case {
    const char* language;
    std::int16_t seconds;
    const char* newRecord;  // the start of the dialog's reading, for 初級
    const char* otherRow;   // the 中級 row, held by Bob in as many seconds
  };
  const Case cases[] = {
      {"", 0, "New record for Easy, seconds 0: type your name, then Enter.", "Mid: seconds 0, Bob"},
      {"", 1, "New record for Easy, seconds 1: type your name, then Enter.", "Mid: seconds 1, Bob"},
      {"", 25, "New record for Easy, seconds 25: type your name, then Enter.", "Mid: seconds 25, Bob"},
      {"en", 0, "New record for Easy, 0 seconds: type your name, then Enter.", "Mid: 0 seconds, Bob"},
      {"en", 1, "New record for Easy, 1 second: type your name, then Enter.", "Mid: 1 second, Bob"},
      {"en", 2, "New record for Easy, 2 seconds: type your name, then Enter.", "Mid: 2 seconds, Bob"},
      {"en", 25, "New record for Easy, 25 seconds: type your name, then Enter.", "Mid: 25 seconds, Bob"},
      {"ja", 1, "初級の新記録、1秒。名前を入力して Enter を押してください。", "中級: 1秒、Bob"},
  };
  state.HiScore_Name = {"", "", game::kEmptyName, "Bob", game::kEmptyName};
  state.Entry_Level = 2;
  for (const Case& c : cases) {
    const InstalledTranslation installed(c.language);
    SCOPED_TRACE(languageName(c.language) + ", seconds " + std::to_string(c.seconds));
    state.HiScore_Data = {0, 0, game::kEmptyScore, c.seconds, game::kEmptyScore};
    dialogs::HISCORE_FORM dialog(state, *settings, &owner);
    whileShown(dialog, [&] {
      // The record first, then the other rows.
      EXPECT_TRUE(dialog.reading().startsWith(QString::fromUtf8(c.newRecord)))
          << dialog.reading().toStdString();
      EXPECT_TRUE(dialog.reading().contains(QString::fromUtf8(c.otherRow)));
      EXPECT_EQ(dialog.ScoreData(3).accessibleName(), QString::fromUtf8(c.otherRow));
      dialog.close();
    }, [&] { dialog.Show_Modal(c.seconds); });
  }
}

// The record table in English: the empty record reads "No name", and is
// still stored under its own name, whichever way it comes back from the
// dialog.
class EnglishRecordTable : public DialogTest {
 protected:
  EnglishRecordTable() {
    state.HiScore_Name = {"", "", game::kEmptyName, "Bob", game::kEmptyName};
    state.HiScore_Data = {0, 0, game::kEmptyScore, 80, game::kEmptyScore};
    dialog = std::make_unique<dialogs::HISCORE_FORM>(state, *settings, &owner);
  }

  // Runs inside while the dialog is shown for entryLevel, then closes it
  // with OK.
  void showing(std::int16_t entryLevel, std::int16_t time, const std::function<void()>& inside) {
    state.Entry_Level = entryLevel;
    whileShown(*dialog, [&] {
      inside();
      QTest::mouseClick(&dialog->HiscoreOK_Command(), Qt::LeftButton);
    }, [&] { dialog->Show_Modal(time); });
  }

  InstalledTranslation english{app::kEnglish};
  std::unique_ptr<dialogs::HISCORE_FORM> dialog;
};

TEST_F(EnglishRecordTable, ShowsTheEmptyRecordInEnglishAndStoresItAsItWas) {
  showing(3, 57, [&] {
    EXPECT_EQ(dialog->HiScoreLabel(2).text(), "Easy:");
    EXPECT_EQ(dialog->Name_Label(2).text(), "No name");
    EXPECT_EQ(dialog->Name_Label(4).text(), "No name");
    EXPECT_EQ(dialog->ScoreName(3).accessibleName(), "Name for Mid");
    QTest::keyClicks(&dialog->ScoreName(3), "Al");
  });
  EXPECT_EQ(state.HiScore_Name[2], game::kEmptyName);
  EXPECT_EQ(state.HiScore_Name[3], "Al");
  EXPECT_EQ(state.HiScore_Name[4], game::kEmptyName);
}

TEST_F(EnglishRecordTable, OkAfterAnEditLeavesEveryOtherStoredNameAsItWas) {
  state.HiScore_Name[3] = "No name";  // typed by a player, not the empty record
  showing(4, 50, [&] { QTest::keyClicks(&dialog->ScoreName(4), "Di"); });
  EXPECT_EQ(state.HiScore_Name[2], game::kEmptyName);
  EXPECT_EQ(state.HiScore_Name[3], "No name");
  EXPECT_EQ(state.HiScore_Name[4], "Di");
}

TEST_F(EnglishRecordTable, ClearShowsNoNameInTheOpenBoxAndStoresTheEmptyName) {
  showing(2, 30, [&] {
    QTest::mouseClick(&dialog->ScoreClear_Command(), Qt::LeftButton);
    EXPECT_EQ(dialog->ScoreName(2).text(), "No name");
    EXPECT_EQ(dialog->Name_Label(3).text(), "No name");
  });
  for (const int k : game::recordLevels()) EXPECT_EQ(state.HiScore_Name[k], game::kEmptyName) << "level " << k;
  EXPECT_TRUE(state.Setting_Changed);
}

TEST_F(EnglishRecordTable, AnEndOfTheProgramWithAnEmptyBoxStoresTheEmptyName) {
  state.Entry_Level = 4;
  QTimer::singleShot(0, dialog.get(), [&] { dialog->endWithProgram(); });
  dialog->Show_Modal(12);
  EXPECT_EQ(state.HiScore_Name[4], game::kEmptyName);
  EXPECT_EQ(state.HiScore_Data[4], 12);
}

// What a screen reader takes for a dialog's text as it opens, beside its
// title: its description, and each label that labels nothing, shows, takes no
// focus and has three words or more. Orca 43 reads those labels, or the
// description where there are none; Orca 48 and 51 the description, twice
// over, or the labels where there is none.
QStringList textsAReaderReads(QWidget& dialog) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
  QStringList texts;
  if (!root->text(QAccessible::Description).isEmpty()) texts << root->text(QAccessible::Description);
  const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (!child || child->state().invisible) continue;
      const QString name = child->text(QAccessible::Name);
      if (child->role() == QAccessible::StaticText && child->relations().isEmpty() && !child->state().focusable &&
          name.split(space, Qt::SkipEmptyParts).size() >= 3)
        texts << name;
      walk(child);
    }
  };
  walk(root);
  return texts;
}

// Each dialog is read once as it opens, in every language: one text, which
// is what it means to say.
class DialogReading : public DialogTest {};

TEST_F(DialogReading, EachDialogHasOneTextForAReaderInEveryLanguage) {
  state.HiScore_Name = {"", "", game::kEmptyName, "Bob", ""};
  state.HiScore_Data = {0, 0, game::kEmptyScore, 80, 120};
  for (const QString& language : everyLanguage()) {
    const InstalledTranslation installed(language);
    SCOPED_TRACE(languageName(language));
    dialogs::ABOUT_FORM about(*settings, &owner);
    whileShown(about, [&] {
      EXPECT_EQ(textsAReaderReads(about), QStringList{about.reading()});
      about.close();
    }, [&] { about.Show_Modal(); });
    for (const std::int16_t entry : {0, 3}) {
      state.Entry_Level = entry;
      dialogs::HISCORE_FORM table(state, *settings, &owner);
      table.setScreenReaderCheck([] { return true; });
      whileShown(table, [&] {
        EXPECT_EQ(textsAReaderReads(table), QStringList{table.reading()}) << "entry level " << entry;
        QTest::mouseClick(&table.ScoreClear_Command(), Qt::LeftButton);
        EXPECT_EQ(textsAReaderReads(table), QStringList{table.reading()}) << "after Clear, entry level " << entry;
        table.close();
      }, [&] { table.Show_Modal(40, entry ? QStringLiteral("Cleared, moves 5, seconds 40, within par.") : QString()); });
    }
  }
}

// An empty name is read in words, as the game says it once stored; Clear
// tells whoever opened the table, which says what it did.
TEST_F(EnglishRecordTable, AnEmptyNameIsReadInWordsAndClearIsTold) {
  state.HiScore_Name[3] = "";
  state.HiScore_Data[3] = 80;
  dialog->setScreenReaderCheck([] { return true; });
  QSignalSpy cleared(dialog.get(), &dialogs::HISCORE_FORM::recordsCleared);
  showing(0, 0, [&] {
    EXPECT_EQ(dialog->ScoreData(3).accessibleName(), "Mid: 80 seconds, blank name");
    EXPECT_TRUE(dialog->reading().contains("Mid: 80 seconds, blank name.")) << dialog->reading().toStdString();
    EXPECT_EQ(cleared.count(), 0);
    QTest::mouseClick(&dialog->ScoreClear_Command(), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(dialog->ScoreData(3).accessibleName(), "Mid: 999 seconds, No name");
  });
}

}  // namespace
