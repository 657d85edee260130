// The store on a disk that works against it: nearly full, special files in
// the store's or the lock's place, a lock another machine holds, a file far
// larger than the game ever writes, and the new files a killed save leaves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "game/levels.h"
#include "store/settings.h"
#include "small_disk.h"
#include "temp_store.h"

namespace store {
namespace {

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a player's exit does after a run that changed everything.
void exitAfterARecord(Settings& settings, game::AppState& state) {
  QWidget window;
  window.move(123, 45);
  settings.Position_Save(window, "Main_Left", "Main_Top");
  state.HiScore_Name[3] = "New record";
  state.HiScore_Data[3] = 12;
  state.Level = 3;
  settings.Setting_Save();
}

// A file as a long-played game leaves it: every entry stored.
void writeFullStore(game::AppState& state) {
  Settings settings(state);
  QWidget window;
  for (const auto& [left, top] : {std::pair{"Main_Left", "Main_Top"}, std::pair{"Hiscore_Left", "Hiscore_Top"},
                                  std::pair{"About_Left", "About_Top"}}) {
    window.move(300, 200);
    settings.Position_Save(window, left, top);
  }
  for (const int k : game::recordLevels()) {
    state.HiScore_Name[k] = "Earlier player " + std::to_string(k);
    state.HiScore_Data[k] = static_cast<std::int16_t>(40 * k);
  }
  state.Level = 2;
  settings.Setting_Save();
  ASSERT_FALSE(settings.writeFailed());
}

// Fills the disk with one-page files until nothing more fits; returns how many.
int fillDisk(const QString& root) {
  const QByteArray page(4096, 'x');
  for (int n = 0;; ++n) {
    QFile filler(root + "/filler" + QString::number(n));
    if (!filler.open(QIODevice::WriteOnly) || filler.write(page) != page.size() || !filler.flush()) {
      filler.close();
      filler.remove();
      return n;
    }
  }
}

// With room for nothing, for the lock alone, and for the lock and a new file,
// a save either writes the whole new file or leaves the old one whole and
// says so; never a shortened or empty file, never a stray new file.
TEST(NearlyFullDisk, ASaveWritesTheWholeNewFileOrLeavesTheOldOneWholeAndSaysSo) {
  testing::SmallDisk disk("256k");
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path() + "/config"));
  const QString storeFile = disk.path() + "/config/TAVI/TAVI.ini";

  int failures = 0, saves = 0;
  for (int freePages = 0; freePages <= 4; ++freePages) {
    SCOPED_TRACE(freePages);
    QDir(disk.path()).removeRecursively();
    game::AppState before;
    writeFullStore(before);
    const QByteArray old = bytesOf(storeFile);
    ASSERT_FALSE(old.isEmpty());
    const int fillers = fillDisk(disk.path());
    for (int k = 0; k < freePages && k < fillers; ++k) QFile::remove(disk.path() + "/filler" + QString::number(k));

    game::AppState state;
    Settings settings(state);
    settings.Setting_Read();
    exitAfterARecord(settings, state);

    if (settings.writeFailed()) {
      ++failures;
      EXPECT_EQ(bytesOf(storeFile), old) << "the old file was not left whole";
      EXPECT_EQ(settings.failureReason(), qt_error_string(ENOSPC)) << "a full disk is told as such";
    } else {
      ++saves;
      game::AppState stored;
      Settings(stored).Setting_Read();
      EXPECT_EQ(stored.HiScore_Name[3], "New record");
      for (const int k : game::recordLevels()) {
        if (k != 3) { EXPECT_EQ(stored.HiScore_Name[k], "Earlier player " + std::to_string(k)) << "earlier records are kept"; }
      }
      EXPECT_EQ(stored.Level, 3);
    }
    EXPECT_EQ(QDir(QFileInfo(storeFile).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"TAVI.ini"})
        << "a new file or a lock was left behind";
  }
  EXPECT_GT(failures, 0) << "the disk never ran out: the test shows nothing";
  EXPECT_GT(saves, 0) << "no save ever fitted";
  qputenv("XDG_CONFIG_HOME", oldConfigHome);
}

using HostileDisk = testing::TempStore;

// Runs the body on its own thread; a body that hangs fails the test and ends
// the test program instead of holding up the whole suite.
void withoutHanging(const std::function<void()>& body) {
  std::packaged_task<void()> task(body);
  auto done = task.get_future();
  std::thread runner(std::move(task));
  if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    ADD_FAILURE() << "hung";
    std::_Exit(1);
  }
  runner.join();
}

struct SpecialFile {
  const char* name;
  const char* suffix;  // after TAVI.ini
  bool fifo;           // or a folder
  bool saves;          // a file the store no longer uses
};

void PrintTo(const SpecialFile& c, std::ostream* out) { *out << c.name; }

class NotARegularFile : public testing::TempStore, public ::testing::WithParamInterface<SpecialFile> {};

// Never waited on, never replaced, never read as a store: the read gives
// the defaults and the save fails, naming what stood in its way.
TEST_P(NotARegularFile, IsAFailedReadOrSaveAndNeverAWait) {
  const SpecialFile& c = GetParam();
  QDir().mkpath(storeFolder());
  const QString special = storeFile() + c.suffix;
  if (c.fifo) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(special).constData(), 0600), 0);
  } else {
    ASSERT_TRUE(QDir().mkpath(special));
  }
  withoutHanging([&] {
    Settings settings(state);
    settings.Setting_Read();
    EXPECT_EQ(state.Level, 1);
    EXPECT_EQ(state.HiScore_Data[2], 999);
    QWidget window;
    settings.Position_Read(window, "Main_Left", "Main_Top");
    state.Level = 4;
    settings.Setting_Save();
    settings.Position_Save(window, "Main_Left", "Main_Top");
    if (c.saves) {
      EXPECT_FALSE(settings.writeFailed()) << settings.failureReason().toStdString();
    } else {
      ASSERT_TRUE(settings.writeFailed());
      const QString reason = settings.failureReason();
      EXPECT_TRUE(reason.contains(special) && reason.contains("not a regular file")) << reason.toStdString();
    }
  });
  const QFileInfo after(special);
  EXPECT_TRUE(c.fifo ? !after.isFile() && after.exists() : after.isDir()) << "it was replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    ::testing::Values(SpecialFile{"FifoAsStore", "", true, false}, SpecialFile{"FolderAsStore", "", false, false},
                      SpecialFile{"FifoAsLock", ".lock", true, false}, SpecialFile{"FolderAsLock", ".lock", false, false},
                      SpecialFile{"FifoAsOldTableLock", ".table.lock", true, true},
                      SpecialFile{"FolderAsOldTableLock", ".table.lock", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy holds the lock for milliseconds. One that stays held (here by a
// copy on another machine sharing the folder) is given up on after a few
// seconds: the save fails and names the lock, the file and the lock stay,
// and no later save of the run waits for it again.
TEST_F(HostileDisk, ALockThatStaysHeldFailsTheSaveAndIsNamed) {
  writeFileText("[TAVI%20Win32]\nLevel=2\n");
  const QByteArray before = bytesOf(storeFile());
  const QString lockName = storeFile() + ".lock";
  {
    QFile lock(lockName);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("1\ntavi\nsome-other-machine-" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  withoutHanging([&] {
    Settings settings(state);
    settings.Setting_Read();
    EXPECT_EQ(state.Level, 2) << "a read still sees the file";
    state.Level = 4;
    settings.Setting_Save();
    ASSERT_TRUE(settings.writeFailed());
    EXPECT_TRUE(settings.failureReason().contains(lockName)) << settings.failureReason().toStdString();
    EXPECT_TRUE(settings.failureReason().contains("held")) << settings.failureReason().toStdString();
    const QString firstReason = settings.failureReason();
    // The run's later saves fail at once, with the same reason: they do not
    // even look at the lock again, which is gone by now.
    ASSERT_TRUE(QFile::remove(lockName));
    QWidget window;
    window.move(123, 45);
    settings.Position_Save(window, "Main_Left", "Main_Top");
    state.Level = 3;
    settings.Setting_Save();
    EXPECT_EQ(settings.failureReason(), firstReason);
  });
  EXPECT_EQ(bytesOf(storeFile()), before);
  EXPECT_FALSE(QFileInfo::exists(lockName)) << "a later save took the lock";
}

// A hand-made giant is not read: the game starts on the defaults at once.
// A file just within the bound is read, but no save takes it past the
// bound, or the next start could not read it. Either way the save fails,
// says why, and the file is left as it is.
TEST_F(HostileDisk, NoFileLargerThanTheBoundIsReadOrMadeAndTheSaveSaysSo) {
  QByteArray giant = "[TAVI%20Win32]\nLevel=3\nName_2=Ann\nScore_2=10\n";
  while (giant.size() <= kLargestStore) giant += "Filler_0000000=0123456789\n";
  QByteArray full = "[TAVI%20Win32]\nLevel=2\nName_2=Old2\nScore_2=50\n[Zeta]\n";
  while (full.size() < kLargestStore - 20) full += "Filler=0123456789\n";
  full += QByteArray(kLargestStore - full.size(), 'x');
  const struct {
    const char* name;
    QByteArray file;
    std::int16_t levelRead;
  } cases[] = {{"TooLargeToRead", giant, 1}, {"FullToTheBound", full, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFileText(QString::fromLatin1(c.file));
    game::AppState run;
    Settings settings(run);
    settings.Setting_Read();
    EXPECT_EQ(run.Level, c.levelRead);
    run.Level = 4;
    settings.Setting_Save();
    ASSERT_TRUE(settings.writeFailed());
    EXPECT_TRUE(settings.failureReason().contains("too large")) << settings.failureReason().toStdString();
    EXPECT_EQ(bytesOf(storeFile()), c.file);
  }
}

TEST_F(HostileDisk, AFileJustWithinTheBoundIsReadAndSaved) {
  QByteArray large = "[Other]\n";
  while (large.size() < kLargestStore - 4096) large += "Filler=0123456789\n";
  large += "\n[TAVI%20Win32]\nLevel=3\nName_2=Ann\nScore_2=10\n";
  writeFileText(QString::fromLatin1(large));
  Settings settings(state);
  settings.Setting_Read();
  EXPECT_EQ(state.Level, 3);
  EXPECT_EQ(state.HiScore_Name[2], "Ann");
  state.Level = 4;
  settings.Setting_Save();
  EXPECT_FALSE(settings.writeFailed());
  EXPECT_TRUE(bytesOf(storeFile()).endsWith("Level=4\nName_2=Ann\nName_3=名前無し\nName_4=名前無し\nScore_2=10\n"
                                            "Score_3=999\nScore_4=999\n"));
}

// A copy killed between writing its new file and renaming it leaves that
// file behind: the next save clears it away, but not a file of the player's
// whose name only looks like one.
TEST_F(HostileDisk, NewFilesLeftByAKilledSaveAreClearedAway) {
  writeFileText("[TAVI%20Win32]\nLevel=2\n");
  auto leave = [&](const char* name) {
    QFile file(storeFolder() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TAVI%20Win32]\nLev");
  };
  leave("TAVI.ini.new-Ab3dE9");
  leave("TAVI.ini.notes");   // not a name a save gives its new file
  leave("TAVI.ini.backup");  // the player's
  Settings settings(state);
  settings.Setting_Read();
  state.Level = 3;
  settings.Setting_Save();
  EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"TAVI.ini", "TAVI.ini.backup", "TAVI.ini.notes"}));
}

// UnInstall takes the store, its lock and what a killed save left, and
// nothing else: a copy the player kept, whatever its name, stays, and so
// does the folder that holds it.
TEST_F(HostileDisk, UnInstallTakesTheStoreAndLeavesThePlayersFiles) {
  const QStringList players = {"TAVI.ini.backup", "TAVI.ini.Qq7xX6", "TAVI.ini.new-", "TAVI.ini.new-toolong",
                               "TAVI.ini~", "notes.txt"};
  for (const bool playersFilesToo : {true, false}) {
    SCOPED_TRACE(playersFilesToo);
    writeFileText("[TAVI%20Win32]\nLevel=2\n");
    QStringList names = {"TAVI.ini.lock", "TAVI.ini.new-Zz9yY8", "TAVI.ini.new-000000"};
    if (playersFilesToo) names += players;
    for (const QString& name : names) {
      QFile file(storeFolder() + "/" + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("kept by the player\n");
    }
    Settings(state).Setting_Delete();
    if (playersFilesToo) {
      QStringList left = QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden);
      QStringList expected = players;
      left.sort();
      expected.sort();
      EXPECT_EQ(left, expected);
      for (const QString& name : players) EXPECT_EQ(bytesOf(storeFolder() + "/" + name), "kept by the player\n");
      for (const QString& name : players) QFile::remove(storeFolder() + "/" + name);
    } else {
      EXPECT_FALSE(QFileInfo::exists(storeFolder()));
    }
  }
}

// An exit with nothing new leaves the file untouched: the same bytes and
// the same file, not a copy written over it.
TEST_F(HostileDisk, AnExitThatChangesNothingWritesNothing) {
  game::AppState before;
  writeFullStore(before);
  struct stat first {};
  ASSERT_EQ(::stat(QFile::encodeName(storeFile()).constData(), &first), 0);
  const QByteArray old = bytesOf(storeFile());

  Settings settings(state);
  settings.Setting_Read();
  QWidget window;
  settings.Position_Read(window, "Main_Left", "Main_Top");
  settings.Position_Save(window, "Main_Left", "Main_Top");
  state.Level = 2;  // the level chosen again
  state.Setting_Changed = true;
  settings.Setting_Save();
  EXPECT_FALSE(settings.writeFailed());

  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(storeFile()).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, first.st_ino) << "the file was replaced";
  EXPECT_EQ(bytesOf(storeFile()), old);
}

}  // namespace
}  // namespace store
