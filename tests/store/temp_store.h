// A fixture that points XDG_CONFIG_HOME at a fresh folder for each test, so
// every test runs on a real QSettings file of its own at the real XDG path.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <sys/stat.h>

#include "game/app_state.h"
#include "store/settings.h"

namespace store::testing {

// A test name for a parameter written as text: its letters and digits, then its place.
inline std::string caseName(const std::string& text, std::size_t index) {
  std::string name;
  for (unsigned char c : text) name += std::isalnum(c) ? static_cast<char>(c) : '_';
  return name + "_" + std::to_string(index);
}

// The file's number on its disk: a save that replaces a file gives a new one.
inline ino_t inodeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

class TempStore : public ::testing::Test {
 protected:
  TempStore() : hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), oldConfigHome(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  }
  ~TempStore() override {
    if (hadConfigHome) qputenv("XDG_CONFIG_HOME", oldConfigHome);
    else qunsetenv("XDG_CONFIG_HOME");
  }

  QString storeFolder() const { return home.filePath("TAVI"); }
  QString storeFile() const { return home.filePath("TAVI/TAVI.ini"); }

  // The file as a person would see it in an editor.
  QString fileText() const {
    QFile file(storeFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
  }
  // Writes the file by hand, as a player editing it would.
  void writeFileText(const QString& text) const {
    QDir().mkpath(storeFolder());
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }

  QTemporaryDir home;
  bool hadConfigHome;
  QByteArray oldConfigHome;
  game::AppState state;
};

}  // namespace store::testing
