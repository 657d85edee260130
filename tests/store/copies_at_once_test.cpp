// Copies of the game that end within a few milliseconds of each other, as
// real processes on a tmpfs (where a save and the next one can share a
// millisecond and a size) and on a very slow disk: every record that was set
// and is still the best survives, in every round.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/app_state.h"
#include "game/levels.h"
#include "store/settings.h"
#include "slow_disk.h"
#include "small_disk.h"

namespace store {
namespace {

constexpr int kRounds = TAVI_COPY_ROUNDS;

// Names and times of one width, so that every save leaves a file of the same
// size; every record row starts at Nobody in 99 seconds.
QByteArray startingFile() {
  QByteArray names, scores;
  for (const int level : game::recordLevels()) {
    names += "Name_" + QByteArray::number(level) + "=Nobody\n";
    scores += "Score_" + QByteArray::number(level) + "=99\n";
  }
  return "[TAVI%20Win32]\nLevel=1\nMain_Left=1500\nMain_Top=3000\n" + names + scores;
}

struct Copy {
  int level;
  std::string name;
  int seconds;
};

// Starts the copies, lets them all go at once, each after its own delay in
// microseconds, and counts the records of the best copies that the store
// lost. Every copy must save.
int endTogether(const QString& configHome, const std::vector<Copy>& copies, const std::vector<int>& delays) {
  const QString program = QCoreApplication::applicationDirPath() + "/tavi-store-copy";
  EXPECT_TRUE(QFile::exists(program)) << program.toStdString();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", configHome);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LC_ALL", "C");
  {
    QFile file(configHome + "/TAVI/TAVI.ini");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(startingFile());
  }
  std::vector<std::unique_ptr<QProcess>> processes;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, {QString::number(copies[i].level), QString::fromStdString(copies[i].name),
                             QString::number(copies[i].seconds), QString::number(100 + i), QString::number(delays[i])});
    processes.push_back(std::move(process));
  }
  for (auto& process : processes) {
    while (!process->canReadLine()) {
      if (!process->waitForReadyRead(60000)) {
        ADD_FAILURE() << "a copy did not start";
        return static_cast<int>(copies.size());
      }
    }
  }
  for (auto& process : processes) process->write("g");
  for (auto& process : processes) process->waitForBytesWritten();
  for (std::size_t i = 0; i < processes.size(); ++i) {
    EXPECT_TRUE(processes[i]->waitForFinished(120000));
    EXPECT_EQ(processes[i]->exitCode(), 0) << "copy " << i << " failed to save: "
                                           << processes[i]->readAllStandardError().toStdString();
  }

  const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
  game::AppState stored;
  Settings(stored).Setting_Read();
  qputenv("XDG_CONFIG_HOME", oldConfigHome);
  int losses = 0;
  for (const int level : game::recordLevels()) {
    Copy best{level, "Nobody", 99};
    for (const Copy& copy : copies) {
      if (copy.level == level && copy.seconds < best.seconds) best = copy;
    }
    if (stored.HiScore_Name[level] != best.name || stored.HiScore_Data[level] != best.seconds) {
      ++losses;
      ADD_FAILURE() << copies.size() << " copies: level " << level << " holds " << stored.HiScore_Name[level] << " "
                    << stored.HiScore_Data[level] << ", not " << best.name << " " << best.seconds;
    }
  }
  return losses;
}

TEST(CopiesEndingTogether, NeverLoseARecordThatIsStillTheBest) {
  testing::SmallDisk disk("4m");
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  QDir().mkpath(disk.path() + "/TAVI");

  std::mt19937 random(26);
  int losses = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const int count = 2 + round % 5;
    // Distinct two-digit times, each copy on a level of its own where it can.
    std::vector<int> times(89);
    std::iota(times.begin(), times.end(), 10);
    std::shuffle(times.begin(), times.end(), random);
    std::vector<Copy> copies;
    std::vector<int> delays;
    for (int i = 0; i < count; ++i) {
      const std::vector<int> levels = game::recordLevels();
      copies.push_back({levels[(i + round) % levels.size()], "Copy_" + std::to_string(i), times[i]});
      delays.push_back(std::uniform_int_distribution<int>(0, 4000)(random));
    }
    losses += endTogether(disk.path(), copies, delays);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(losses, 0);
  std::printf("copies ending together: %d rounds of 2 to 6 copies, %d records lost\n", kRounds, losses);
}

#ifdef TAVI_SLOW_DISK
// A disk that takes a tenth of a second over every call, as a network share
// at its worst: each copy holds the lock for a whole slow save while the
// others wait their turn, and all three save.
TEST(CopiesEndingTogether, AllSaveOnADiskThatTakesATenthOfASecondPerCall) {
  testing::SlowDisk disk(TAVI_SLOW_DISK, 100);
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  ASSERT_TRUE(QDir().mkpath(disk.path() + "/TAVI"));
  const std::vector<Copy> copies = {{2, "Copy_0", 20}, {3, "Copy_1", 30}, {4, "Copy_2", 40}};
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(endTogether(disk.path(), copies, {0, 0, 0}), 0);
  std::printf("three copies ending together on a disk of 100 ms a call: all ended within %.1f s\n",
              static_cast<double>(clock.elapsed()) / 1000);
}

// A save puts its new file on the disk before the rename, and the rename on
// the disk after it by flushing the folder, so a power cut at any moment
// leaves the old file or the new one under the name: the disk's own log of
// the calls shows the order.
TEST(CopiesEndingTogether, ASaveFlushesItsFileThenRenamesItThenFlushesTheFolder) {
  QTemporaryDir logFolder;
  const QString log = logFolder.filePath("calls");
  testing::SlowDisk disk(TAVI_SLOW_DISK, 0, log);
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
  game::AppState state;
  state.Level = 3;
  Settings settings(state);
  settings.Setting_Save();
  qputenv("XDG_CONFIG_HOME", oldConfigHome);
  EXPECT_FALSE(settings.writeFailed()) << settings.failureReason().toStdString();

  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList calls = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  const QRegularExpression newFile("^/TAVI/TAVI\\.ini\\.new-[A-Za-z0-9]{6}$");
  // The save's own calls, in the order the disk saw them: what went to its
  // new file, the rename, and the folder's flush.
  QStringList order;
  for (const QString& call : calls) {
    const QStringList words = call.split(u' ');
    if (words.size() >= 2 && newFile.match(words[1]).hasMatch()) {
      if (words[0] == "rename" && words.size() == 3 && words[2] == "/TAVI/TAVI.ini") order << "rename";
      else if (order.isEmpty() || order.back() != words[0]) order << words[0];
    } else if (call == "fsyncdir /TAVI") {
      order << "fsyncdir";
    }
  }
  EXPECT_EQ(order, QStringList({"write", "fdatasync", "rename", "fsyncdir"})) << calls.join(u'\n').toStdString();
}
#endif

}  // namespace
}  // namespace store
