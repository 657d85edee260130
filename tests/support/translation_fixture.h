// A translation built into the program, installed for one test and taken
// out again at its end, as start-up installs it for the whole run; and the
// languages a test goes through.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <string>

#include <gtest/gtest.h>

#include "app/translation.h"

namespace app::testing {

class InstalledTranslation {
 public:
  explicit InstalledTranslation(const QString& language) {
    const QString file = translationFile(language);
    if (file.isEmpty()) return;
    EXPECT_TRUE(translator.load(file)) << file.toStdString();
    QCoreApplication::installTranslator(&translator);
  }
  ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator); }
  InstalledTranslation(const InstalledTranslation&) = delete;
  InstalledTranslation& operator=(const InstalledTranslation&) = delete;

 private:
  QTranslator translator;
};

// The written texts (the empty code) and every language the program ships.
inline QStringList everyLanguage() { return QStringList{QString()} + shippedLanguages(); }

// A language as a failure message names it.
inline std::string languageName(const QString& language) {
  return language.isEmpty() ? std::string("written texts") : language.toStdString();
}

}  // namespace app::testing
