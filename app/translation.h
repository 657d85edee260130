// The language the player reads and hears, chosen from the system's locale
// before the first window is built. The program's texts are written in
// English and Japanese, as the game has always shown them; they are the
// source texts, and a translation is loaded only where the locale asks for
// one.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace app {

enum class Language {
  Source,    // the texts as written, for the C and POSIX locales
  English,   // English throughout, for every language but Japanese
  Japanese,  // the written texts, and Japanese for what the program added to them
};

// The language for a locale named localeName (as QLocale::name() gives it)
// whose user-interface languages are uiLanguages, in the order the user
// prefers them. As in every gettext program, the C and POSIX locales keep
// the written texts whatever LANGUAGE says; otherwise the first of the
// languages that is English or Japanese decides, and English serves any
// other.
Language chooseLanguage(const QString& localeName, const QStringList& uiLanguages);

// The file, among the translations built into the program, that a language
// loads; empty for the source texts.
QString translationFile(Language language);

// Loads the translation that the system locale asks for into the
// application, which owns it from then on, and returns the language chosen.
Language installTranslation(QCoreApplication& application, const QLocale& system = QLocale::system());

}  // namespace app
