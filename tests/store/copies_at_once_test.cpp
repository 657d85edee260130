// Copies of the game that end within a few milliseconds of each other, as
// real processes on a tmpfs (where a save and the next one can share a
// millisecond and a size): every record that was set and is still the best
// survives, in every round.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/app_state.h"
#include "game/levels.h"
#include "store/settings.h"
#include "small_disk.h"

namespace store {
namespace {

constexpr int kRounds = TAVI_COPY_ROUNDS;

// Names and times of one width, so that every save leaves a file of the same size.
const char kStartingFile[] =
    "[TAVI%20Win32]\nLevel=1\nMain_Left=1500\nMain_Top=3000\nName_2=Nobody\nName_3=Nobody\nName_4=Nobody\n"
    "Score_2=99\nScore_3=99\nScore_4=99\n";

struct Copy {
  int level;
  std::string name;
  int seconds;
};

TEST(CopiesEndingTogether, NeverLoseARecordThatIsStillTheBest) {
  testing::SmallDisk disk("4m");
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  const QString program = QCoreApplication::applicationDirPath() + "/tavi-store-copy";
  ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", disk.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
  const QString storeFile = disk.path() + "/TAVI/TAVI.ini";
  QDir().mkpath(disk.path() + "/TAVI");

  std::mt19937 random(26);
  int losses = 0;
  for (int round = 0; round < kRounds; ++round) {
    const int count = 2 + round % 5;
    {
      QFile file(storeFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(kStartingFile);
    }
    // Distinct two-digit times, each copy on a level of its own where it can.
    std::vector<int> times(89);
    std::iota(times.begin(), times.end(), 10);
    std::shuffle(times.begin(), times.end(), random);
    std::vector<Copy> copies;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < count; ++i) {
      const std::vector<int> levels = game::recordLevels();
      copies.push_back({levels[(i + round) % levels.size()], "Copy_" + std::to_string(i), times[i]});
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(environment);
      const int delay = std::uniform_int_distribution<int>(0, 4000)(random);
      process->start(program, {QString::number(copies[i].level), QString::fromStdString(copies[i].name),
                               QString::number(copies[i].seconds), QString::number(100 + i), QString::number(delay)});
      processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
      while (!process->canReadLine()) ASSERT_TRUE(process->waitForReadyRead(20000)) << "a copy did not start";
    }
    for (auto& process : processes) process->write("g");
    for (auto& process : processes) process->waitForBytesWritten();
    for (std::size_t i = 0; i < processes.size(); ++i) {
      ASSERT_TRUE(processes[i]->waitForFinished(20000));
      ASSERT_EQ(processes[i]->exitCode(), 0) << "copy " << i << " failed to save: "
                                             << processes[i]->readAllStandardError().toStdString();
    }

    game::AppState stored;
    Settings(stored).Setting_Read();
    for (const int level : game::recordLevels()) {
      Copy best{level, "Nobody", 99};
      for (const Copy& copy : copies) {
        if (copy.level == level && copy.seconds < best.seconds) best = copy;
      }
      if (stored.HiScore_Name[level] != best.name || stored.HiScore_Data[level] != best.seconds) {
        ++losses;
        ADD_FAILURE() << "round " << round << ", " << count << " copies: level " << level << " holds "
                      << stored.HiScore_Name[level] << " " << stored.HiScore_Data[level] << ", not " << best.name
                      << " " << best.seconds;
      }
    }
  }
  qputenv("XDG_CONFIG_HOME", oldConfigHome);
  EXPECT_EQ(losses, 0);
  std::printf("copies ending together: %d rounds of 2 to 6 copies, %d records lost\n", kRounds, losses);
}

}  // namespace
}  // namespace store
