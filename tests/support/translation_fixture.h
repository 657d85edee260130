// A translation built into the program, installed for one test and taken
// out again at its end, as start-up installs it for the whole run.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/translation.h"

namespace app::testing {

class InstalledTranslation {
 public:
  explicit InstalledTranslation(Language language) {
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

inline const char* languageName(Language language) {
  switch (language) {
    case Language::Source: return "source";
    case Language::English: return "English";
    case Language::Japanese: return "Japanese";
  }
  return "?";
}

}  // namespace app::testing
