// The language chosen from the locale, and what each language makes of the
// program's texts: the written ones stay as they are in C and Japanese, and
// read in English or another shipped language elsewhere; what the program
// added reads in Japanese for a Japanese player. The languages are the
// translations built into the program, each with its help page.
#include "app/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include "dialogs/help.h"
#include "tests/support/translation_fixture.h"

namespace app::testing {
namespace {

struct LocaleCase {
  const char* what;
  QString name;
  QStringList uiLanguages;
  const char* expected;  // "" for the written texts
};

TEST(LanguageChoice, FollowsTheLocaleAndTheUsersOrderOfLanguages) {
  // A fixed list, so that the rule is tested apart from what is shipped.
  const QStringList shipped = {"de", "en", "ja", "pt_BR", "zh_CN"};
  const LocaleCase cases[] = {
      {"LC_ALL=C", "C", {"C"}, ""},
      {"LC_ALL=POSIX", "POSIX", {"POSIX"}, ""},
      {"LANGUAGE=ja under C: ignored, as gettext does", "C", {"ja", "ja-Jpan-JP", "ja-JP"}, ""},
      {"C among the languages", "de_DE", {"C", "de"}, ""},
      {"en_US", "en_US", {"en-US", "en-Latn-US", "en"}, "en"},
      {"en_GB", "en_GB", {"en-GB", "en"}, "en"},
      {"ja_JP", "ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
      {"LANGUAGE=ja over en_US", "ja_JP", {"ja", "ja-Jpan-JP", "ja-JP"}, "ja"},
      {"de_DE", "de_DE", {"de-DE", "de-Latn-DE", "de"}, "de"},
      {"de_AT: the language alone", "de_AT", {"de-AT", "de-Latn-AT", "de"}, "de"},
      {"pt_BR", "pt_BR", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {"LANGUAGE=pt: its usual region", "pt_PT", {"pt"}, "pt_BR"},
      {"zh_CN", "zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
      {"zh_TW: not the simplified script", "zh_TW", {"zh-TW", "zh-Hant-TW"}, "en"},
      {"Italian, not shipped: English", "it_IT", {"it-IT", "it-Latn-IT", "it"}, "en"},
      {"LANGUAGE=it:ja: the first one there is", "it_IT", {"it", "it-IT", "ja", "ja-JP"}, "ja"},
      {"LANGUAGE=it:en:ja", "it_IT", {"it", "en", "ja"}, "en"},
      {"no languages at all", "", {}, "en"},
  };
  for (const LocaleCase& c : cases)
    EXPECT_EQ(chooseLanguage(c.name, c.uiLanguages, shipped), QString::fromUtf8(c.expected)) << c.what;
}

// The program knows its languages from the translations built into it: at
// least English and Japanese, each loadable, and none but the written texts
// without a file.
TEST(LanguageChoice, EveryBuiltInTranslationIsAShippedLanguage) {
  const QStringList shipped = shippedLanguages();
  EXPECT_TRUE(shipped.contains("en")) << shipped.join(' ').toStdString();
  EXPECT_TRUE(shipped.contains("ja")) << shipped.join(' ').toStdString();
  EXPECT_TRUE(translationFile(QString()).isEmpty());
  for (const QString& language : shipped) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(translationFile(language))) << language.toStdString();
    EXPECT_FALSE(translator.isEmpty()) << language.toStdString();
  }
}

TEST(LanguageChoice, InstallingForALocaleChangesTheTextsOnlyOutsideC) {
  const auto cell = [] { return QCoreApplication::translate("ui::SurfaceItems", "Row %1, column %2"); };
  const auto level = [] { return QCoreApplication::translate("game", "初級(6手)(&B)"); };
  const struct {
    const char* locale;
    const char* language;
    QString cellName;
    QString levelName;
  } cases[] = {
      {"C", "", "Row %1, column %2", QString::fromUtf8("初級(6手)(&B)")},
      {"en_US", "en", "Row %1, column %2", "&Easy (6 presses)"},
      {"ja_JP", "ja", QString::fromUtf8("%1行%2列"), QString::fromUtf8("初級(6手)(&B)")},
  };
  QCoreApplication& application = *QCoreApplication::instance();
  for (const auto& c : cases) {
    EXPECT_EQ(installTranslation(application, QLocale(QString::fromLatin1(c.locale))), QString::fromUtf8(c.language))
        << c.locale;
    EXPECT_EQ(cell(), c.cellName) << c.locale;
    EXPECT_EQ(level(), c.levelName) << c.locale;
    // The application owns what was installed; out again for the next case.
    for (QTranslator* translator : application.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
      delete translator;
    EXPECT_EQ(level(), QString::fromUtf8("初級(6手)(&B)")) << "after " << c.locale;
  }
}

// Qt's own texts (a message box's buttons, a text box's context menu) in
// the language the game chose, where the system has Qt's translations;
// English, as Qt writes them, where it has not. An Italian player, whose
// language the game does not ship, reads the game in English and so Qt's
// buttons too, though the system has Qt's Italian.
TEST(LanguageChoice, QtsOwnTextsFollowTheChosenLanguageWhereTheSystemHasThem) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const struct {
    const char* locale;
    const char* language;
    const char* qtsFile;  // Qt's translation the locale's own name would find
    bool translated;
  } kCases[] = {{"ja_JP", "ja", "qtbase_ja.qm", true}, {"it_IT", "en", "qtbase_it.qm", false}};
  QCoreApplication& application = *QCoreApplication::instance();
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  for (const auto& c : kCases) {
    if (!QFile::exists(folder + u'/' + QLatin1String(c.qtsFile)))
      GTEST_SKIP() << "no " << c.qtsFile << " in " << folder.toStdString();
  }
  const QString english = QStringLiteral("Cancel");
  for (const auto& c : kCases) {
    ASSERT_EQ(installTranslation(application, QLocale(c.locale)), QLatin1String(c.language));
    if (c.translated)
      EXPECT_NE(cancel(), english) << c.locale;
    else
      EXPECT_EQ(cancel(), english) << c.locale;
    for (QTranslator* translator : application.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
      delete translator;
    EXPECT_EQ(cancel(), english);
  }
}

// The written texts, and what an English player reads instead of each: the
// access key a letter of the word, the levels in plain words, one name for
// the record table.
struct WrittenText {
  // Qt looks a text up by context and source together, so the context must match the one the
  // program uses.
  const char* context;
  const char* source;
  const char* english;
};

const WrittenText kWrittenTexts[] = {
    {"game", "練習(3手)(&T)", "&Practice (3 presses)"},
    {"game", "初級(6手)(&B)", "&Easy (6 presses)"},
    {"game", "中級(9手)(&I)", "&Mid (9 presses)"},
    {"game", "上級(12手)(&E)", "Har&d (12 presses)"},
    {"ui::MAIN_FORM", "最低数 %1", "Min. presses %1"},
    {"ui::MAIN_FORM", "回答数 %1", "Answers %1"},
    {"ui::MAIN_FORM", "解答がありませんでした", "No answer was found."},
    {"game", "初級：", "Easy:"},
    {"game", "中級：", "Mid:"},
    {"game", "上級：", "Hard:"},
    {"game", "名前無し", "No name"},
    {"ui::MAIN_FORM", "(&G)ame", "&Game"},
    {"ui::MAIN_FORM", "(&S)tart", "&Start"},
    {"ui::MAIN_FORM", "A(&n)swer", "A&nswer"},
    {"ui::MAIN_FORM", "(&A)nalyzeMode", "&Analyze Mode"},
    {"ui::MAIN_FORM", "(&G)ameMode", "&Game Mode"},
    {"ui::MAIN_FORM", "(&H)igh Score", "&High Score"},
    {"ui::MAIN_FORM", "UnInstall", "&Uninstall"},
    {"ui::MAIN_FORM", "(&U)ndo", "&Undo"},
    {"ui::MAIN_FORM", "(&H)elp", "&Help"},
    {"ui::MAIN_FORM", "Counter", "Counter"},
    {"ui::MAIN_FORM", "TAVI for Win32", "TAVI for Win32"},
    {"dialogs::HISCORE_FORM", "Hi Score", "High Score"},
    {"dialogs::ABOUT_FORM", "by K.Ramo", "by K.Ramo"},
};

TEST(Translations, WrittenTextsStayInJapaneseAndReadInEnglishElsewhere) {
  for (const QString language : {"ja", "en"}) {
    const InstalledTranslation installed(language);
    for (const WrittenText& text : kWrittenTexts) {
      const QString expected = QString::fromUtf8(language == u"ja" ? text.source : text.english);
      EXPECT_EQ(QCoreApplication::translate(text.context, text.source), expected)
          << languageName(language) << ": " << text.source;
    }
  }
}

// Every language that words the record table its own way calls the dialog
// what its menu item says; the written texts differ ("Hi Score" beside
// "(&H)igh Score"), and Japanese keeps them.
TEST(Translations, TheRecordTableHasOneNameInEachLanguage) {
  for (const QString& language : shippedLanguages()) {
    const InstalledTranslation installed(language);
    const QString title = QCoreApplication::translate("dialogs::HISCORE_FORM", "Hi Score");
    if (title == u"Hi Score") continue;
    QString item = QCoreApplication::translate("ui::MAIN_FORM", "(&H)igh Score");
    item.remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))).remove(u'&');
    EXPECT_EQ(title, item.trimmed()) << languageName(language);
  }
}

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
  for (const QString language : {"ja", "en"}) {
    const InstalledTranslation installed(language);
    for (const auto& text : added) {
      const QString expected = QString::fromUtf8(language == u"ja" ? text.japanese : text.source);
      EXPECT_EQ(QCoreApplication::translate(text.context, text.source), expected)
          << languageName(language) << ": " << text.source;
    }
  }
}

// The help in the language of the texts: each language's own page in the
// folder of its code, the English one in the data folder itself for the
// written texts and English; the English and Japanese pages each tell what
// 名前無し is.
TEST(Translations, TheHelpIsInTheSameLanguage) {
  const QString english = dialogs::findHelpFile(dialogs::kHelpFile);
  ASSERT_TRUE(english.endsWith("share/tavi/TAVI.HLP")) << english.toStdString();
  const QString data = QFileInfo(english).path();
  for (const QString& language : everyLanguage()) {
    const InstalledTranslation installed(language);
    const bool own = !language.isEmpty() && language != kEnglish;
    const QString path = dialogs::findHelpFile(dialogs::kHelpFile);
    EXPECT_EQ(path, own ? data + u'/' + language + "/TAVI.HLP" : english) << languageName(language);
  }
  const struct {
    const char* language;
    const char* explains;
  } pages[] = {
      {"en", "名前無し means &ldquo;no name&rdquo;"},
      {"ja", "名前無しは、まだ誰も記録を作っていない"},
  };
  for (const auto& page : pages) {
    const InstalledTranslation installed(page.language);
    QFile file(dialogs::findHelpFile(dialogs::kHelpFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QString::fromUtf8(page.explains))) << page.language;
  }
}

TEST(Translations, APlayerWithoutTheirLanguagesHelpGetsTheEnglishOne) {
  const InstalledTranslation installed("ja");
  const QStringList folders = dialogs::helpFolders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_EQ(folders[0], folders[1] + "/ja");
}

}  // namespace
}  // namespace app::testing
