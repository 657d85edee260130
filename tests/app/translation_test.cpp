// The language chosen from the locale, and what each language makes of the
// program's texts: the written ones stay as they are in C and Japanese, and
// read in English everywhere else; what the program added reads in Japanese
// for a Japanese player.
#include "app/translation.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include "dialogs/help.h"
#include "tests/support/translation_fixture.h"

namespace app::testing {
namespace {

// Follows a locale through to the words on the screen: first which Language is chosen, then which
// translation file belongs to it, then what QCoreApplication::translate and the help lookup give
// once it is installed. Translators hang on the one application object and change each later
// lookup, so a test has to take its own out again before the next language. Texts come in two
// kinds, written in Japanese or added in English, and the tables check each kind in both
// directions.
struct LocaleCase {
  const char* what;
  QString name;
  // In the user's order of preference, which decides between English and Japanese.
  QStringList uiLanguages;
  Language expected;
};

// The name C or POSIX settles the matter before the list is read, so "ja" in the list changes
// nothing there. Otherwise the first English or Japanese entry wins: fr, en, ja gives English,
// while fr, fr-FR, ja, ja-JP gives Japanese. A list with neither, or an empty one, gives English.
TEST(LanguageChoice, FollowsTheLocaleAndTheUsersOrderOfLanguages) {
  const LocaleCase cases[] = {
      {"LC_ALL=C", "C", {"C"}, Language::Source},
      {"LC_ALL=POSIX", "POSIX", {"POSIX"}, Language::Source},
      {"LANGUAGE=ja under C: ignored, as gettext does", "C", {"ja", "ja-Jpan-JP", "ja-JP"}, Language::Source},
      {"en_US", "en_US", {"en-US", "en-Latn-US", "en"}, Language::English},
      {"en_GB", "en_GB", {"en-GB", "en"}, Language::English},
      {"ja_JP", "ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
      {"LANGUAGE=ja over en_US", "ja_JP", {"ja", "ja-Jpan-JP", "ja-JP"}, Language::Japanese},
      {"German: English", "de_DE", {"de-DE", "de-Latn-DE", "de"}, Language::English},
      {"Chinese: English", "zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, Language::English},
      {"LANGUAGE=fr:ja: the first one there is", "fr_FR", {"fr", "fr-FR", "ja", "ja-JP"}, Language::Japanese},
      {"LANGUAGE=fr:en:ja", "fr_FR", {"fr", "en", "ja"}, Language::English},
      {"no languages at all", "", {}, Language::English},
  };
  for (const LocaleCase& c : cases)
    EXPECT_EQ(chooseLanguage(c.name, c.uiLanguages), c.expected) << c.what;
}

// An empty name means there is nothing to load, because the source texts are already in the
// program.
TEST(LanguageChoice, OnlyTheSourceTextsLoadNoFile) {
  EXPECT_TRUE(translationFile(Language::Source).isEmpty());
  EXPECT_NE(translationFile(Language::English), translationFile(Language::Japanese));
}

// One text of each kind is needed to tell the three languages apart: English changes the level and
// leaves the cell, Japanese changes the cell and leaves the level, and C leaves both.
TEST(LanguageChoice, InstallingForALocaleChangesTheTextsOnlyOutsideC) {
  // These are functions and not stored strings, because the lookup has to be made anew after each
  // change of translator.
  const auto cell = [] { return QCoreApplication::translate("ui::SurfaceItems", "Row %1, column %2"); };
  const auto level = [] { return QCoreApplication::translate("game", "初級(6手)(&B)"); };
  const struct {
    const char* locale;
    Language language;
    QString cellName;
    QString levelName;
  } cases[] = {
      {"C", Language::Source, "Row %1, column %2", QString::fromUtf8("初級(6手)(&B)")},
      {"en_US", Language::English, "Row %1, column %2", "Easy (6 presses)(&B)"},
      {"ja_JP", Language::Japanese, QString::fromUtf8("%1行%2列"), QString::fromUtf8("初級(6手)(&B)")},
  };
  // The application object must exist before this test runs, as it is used without a check for
  // null.
  QCoreApplication& application = *QCoreApplication::instance();
  for (const auto& c : cases) {
    EXPECT_EQ(installTranslation(application, QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
    EXPECT_EQ(cell(), c.cellName) << c.locale;
    EXPECT_EQ(level(), c.levelName) << c.locale;
    // The application owns what was installed; out again for the next case.
    for (QTranslator* translator : application.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
      delete translator;
    // Deleting a QTranslator also takes it out of the application, so the Japanese source text
    // must be back. If one stayed installed, the next locale would be tested on top of it.
    EXPECT_EQ(level(), QString::fromUtf8("初級(6手)(&B)")) << "after " << c.locale;
  }
}

// The written texts, and what an English player reads instead of each.
struct WrittenText {
  // Qt looks a text up by context and source together, so the context must match the one the
  // program uses.
  const char* context;
  const char* source;
  const char* english;
};

// Rows with the same text twice are captions already written in Latin letters, which must come
// through unchanged. The key marks such as (&B) belong to the text and have to survive
// translation.
const WrittenText kWrittenTexts[] = {
    {"game", "練習(3手)(&T)", "Practice (3 presses)(&T)"},
    {"game", "初級(6手)(&B)", "Easy (6 presses)(&B)"},
    {"game", "中級(9手)(&I)", "Mid (9 presses)(&I)"},
    {"game", "上級(12手)(&E)", "Hard (12 presses)(&E)"},
    {"ui::MAIN_FORM", "最低数 %1", "Fewest presses %1"},
    {"ui::MAIN_FORM", "回答数 %1", "Answers %1"},
    {"ui::MAIN_FORM", "解答がありませんでした", "No answer was found."},
    {"game", "初級：", "Easy:"},
    {"game", "中級：", "Mid:"},
    {"game", "上級：", "Hard:"},
    {"game", "名前無し", "No name"},
    {"ui::MAIN_FORM", "(&G)ame", "(&G)ame"},
    {"ui::MAIN_FORM", "(&A)nalyzeMode", "(&A)nalyzeMode"},
    {"ui::MAIN_FORM", "Counter", "Counter"},
    {"ui::MAIN_FORM", "TAVI for Win32", "TAVI for Win32"},
    {"dialogs::HISCORE_FORM", "Hi Score", "Hi Score"},
    {"dialogs::ABOUT_FORM", "by K.Ramo", "by K.Ramo"},
};

TEST(Translations, WrittenTextsStayInJapaneseAndReadInEnglishElsewhere) {
  for (const Language language : {Language::Japanese, Language::English}) {
    // Made inside the loop, so one language ends before the next is installed.
    const InstalledTranslation installed(language);
    for (const WrittenText& text : kWrittenTexts) {
      const QString expected =
          QString::fromUtf8(language == Language::Japanese ? text.source : text.english);
      EXPECT_EQ(QCoreApplication::translate(text.context, text.source), expected)
          << languageName(language) << ": " << text.source;
    }
  }
}

// The mirror image of the test above: these sources are English, so an English player gets the
// source itself and the third column is for Japanese. No arguments are filled in, so %1 and %2
// must still stand in the result.
TEST(Translations, WhatTheProgramAddedReadsInJapaneseForAJapanesePlayer) {
  const struct {
    const char* context;
    const char* source;
    const char* japanese;
  } added[] = {
      {"ui::SurfaceItems", "Row %1, column %2", "%1行%2列"},
      {"ui::SurfaceItems", "Moves %1", "手数 %1"},
      {"ui::SurfaceItems", "blue", "青"},
      {"ui::SurfaceItems", "%1, number %2", "%1、番号 %2"},
      {"ui::SurfaceItems", "Cross", "十字"},
      {"store::Settings", "%1 is not a regular file", "%1 は通常のファイルではありません"},
      {"dialogs::HISCORE_FORM", "Name for %1", "%1の名前"},
      {"dialogs::HelpViewer", "The help file %1 was not found.", "ヘルプファイル %1 が見つかりませんでした。"},
  };
  for (const Language language : {Language::Japanese, Language::English}) {
    const InstalledTranslation installed(language);
    for (const auto& text : added) {
      const QString expected = QString::fromUtf8(language == Language::Japanese ? text.japanese : text.source);
      EXPECT_EQ(QCoreApplication::translate(text.context, text.source), expected)
          << languageName(language) << ": " << text.source;
    }
  }
}

// The help in the language of the texts: the Japanese page in its folder
// for a Japanese player, the English one for everybody else; each tells
// what 名前無し is.
TEST(Translations, TheHelpIsInTheSameLanguage) {
  const struct {
    Language language;
    // Compared with the end of the path, so the place of the data folder does not matter.
    const char* folder;  // below the data folder
    // The page is read as plain text and not rendered, which is why the entities are spelled out
    // here.
    const char* explains;
  } cases[] = {
      {Language::Source, "share/tavi/TAVI.HLP", "名前無し means &ldquo;no name&rdquo;"},
      {Language::English, "share/tavi/TAVI.HLP", "名前無し means &ldquo;no name&rdquo;"},
      {Language::Japanese, "share/tavi/ja/TAVI.HLP", "名前無しは、まだ誰も記録を作っていない"},
  };
  for (const auto& c : cases) {
    const InstalledTranslation installed(c.language);
    // Only the file name is passed, so the language comes from the translation installed just
    // before; the order of these two lines matters.
    const QString path = dialogs::findHelpFile(dialogs::kHelpFile);
    EXPECT_TRUE(path.endsWith(QString::fromUtf8(c.folder))) << languageName(c.language) << ": " << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QString::fromUtf8(c.explains)))
        << languageName(c.language);
  }
}

// Checks the order of the folders: the Japanese one comes first and its parent, where the English
// page lies, second.
TEST(Translations, AJapanesePlayerWithoutTheJapaneseHelpGetsTheEnglishOne) {
  const InstalledTranslation installed(Language::Japanese);
  const QStringList folders = dialogs::helpFolders();
  // Must stop the test on failure, since the next line reads both entries.
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], folders[1] + "/ja");
}

}  // namespace
}  // namespace app::testing
