// The language the player reads and hears, chosen from the system's locale
// before the first window is built. The program's written texts are the
// source texts; every language the program ships is one translation built
// into it (:/i18n/tavi_<code>.qm, from translations/tavi_<code>.ts) and a help
// page beside the English one (share/tavi/<code>/TAVI.HLP). A language is
// named by that code: "en", "ja", "de", "pt_BR", "zh_CN"; the empty code
// stands for the written texts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace app {

// English, the language of a player whose language the game does not ship.
inline const QString kEnglish = QStringLiteral("en");

// The codes of the translations built into the program, in order.
QStringList shippedLanguages();

// The language for a locale named localeName (as QLocale::name() gives it)
// whose user-interface languages are uiLanguages, in the order the user
// prefers them. As in every gettext program, the C and POSIX locales keep
// the written texts whatever LANGUAGE says; otherwise the first of the
// languages that the game ships decides, a regional one ("pt-BR") before
// its language alone ("pt"), and English serves a player none of whose
// languages it ships.
QString chooseLanguage(const QString& localeName, const QStringList& uiLanguages,
                       const QStringList& shipped = shippedLanguages());

// The file, among the translations built into the program, that a language
// loads; empty for the written texts.
QString translationFile(const QString& language);

// Loads the translation that the system locale asks for into the
// application, which owns it from then on, with Qt's own translation of the
// same language (the texts of Qt's dialogs, buttons and context menus) where
// the system has it installed, and returns the language chosen.
QString installTranslation(QCoreApplication& application, const QLocale& system = QLocale::system());

}  // namespace app
