// The store's file as a whole: failed writes, atomic saves and UnInstall.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/settings.h"
#include "store/store_file.h"
#include "slow_disk.h"
#include "temp_store.h"

namespace store {
namespace {

using StoreFile = testing::TempStore;

using testing::inodeOf;
// Permissions do not stop root, so the file is made unwritable by what stands
// in its way: a regular file where a folder must be, or a folder where the file must be.
enum class Blocker { FolderIsAFile, FileIsAFolder, ConfigHomeUnderAFile };

const char* nameOf(Blocker blocker) {
  switch (blocker) {
    case Blocker::FolderIsAFile: return "FolderIsAFile";
    case Blocker::FileIsAFolder: return "FileIsAFolder";
    case Blocker::ConfigHomeUnderAFile: return "ConfigHomeUnderAFile";
  }
  return "Unknown";
}
void PrintTo(Blocker blocker, std::ostream* out) { *out << nameOf(blocker); }

class UnwritableStore : public testing::TempStore, public ::testing::WithParamInterface<Blocker> {
 protected:
  void SetUp() override {
    switch (GetParam()) {
      case Blocker::FolderIsAFile: touch(storeFolder()); break;
      case Blocker::FileIsAFolder: ASSERT_TRUE(QDir().mkpath(storeFile())); break;
      case Blocker::ConfigHomeUnderAFile:
        touch(home.filePath("plain"));
        qputenv("XDG_CONFIG_HOME", home.filePath("plain/config").toUtf8());
        break;
    }
  }
  static void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
};

std::string blockerName(const ::testing::TestParamInfo<Blocker>& info) { return nameOf(info.param); }

TEST_P(UnwritableStore, RecordsThatCannotBeSavedAreReported) {
  Settings settings(state);
  settings.Setting_Save();
  EXPECT_TRUE(settings.writeFailed());
}

TEST_P(UnwritableStore, PositionsThatCannotBeSavedAreReported) {
  Settings settings(state);
  QWidget window;
  settings.Position_Save(window, "Main_Left", "Main_Top");
  EXPECT_TRUE(settings.writeFailed());
}

TEST_P(UnwritableStore, ReadingStillGivesTheDefaultsAndUnInstallGoesOn) {
  Settings settings(state);
  settings.Setting_Read();
  EXPECT_EQ(state.Level, 1);
  EXPECT_EQ(state.HiScore_Data[4], 999);
  settings.Setting_Delete();
  EXPECT_FALSE(QFileInfo::exists(settings.fileName()) && QFileInfo(settings.fileName()).isFile());
}

INSTANTIATE_TEST_SUITE_P(Blockers, UnwritableStore,
                         ::testing::Values(Blocker::FolderIsAFile, Blocker::FileIsAFolder,
                                           Blocker::ConfigHomeUnderAFile),
                         blockerName);

TEST_F(StoreFile, AFailedWriteStaysReportedForTheRestOfTheRun) {
  {
    QFile file(storeFolder());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  Settings settings(state);
  EXPECT_FALSE(settings.writeFailed());
  settings.Setting_Save();
  ASSERT_TRUE(settings.writeFailed());
  ASSERT_TRUE(QFile::remove(storeFolder()));
  settings.Setting_Save();
  EXPECT_TRUE(QFileInfo::exists(storeFile()));
  EXPECT_TRUE(settings.writeFailed()) << "the earlier loss is still to be told at exit";
}

// Root writes through permissions, so this one only runs for a normal user.
TEST_F(StoreFile, AReadOnlyFolderFailsTheSaveAndKeepsThePreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  writeFileText("[TAVI%20Win32]\nLevel=3\n");
  const QString before = fileText();
  QFile::setPermissions(storeFolder(), QFile::ReadOwner | QFile::ExeOwner);
  Settings settings(state);
  settings.Setting_Save();
  QFile::setPermissions(storeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(settings.writeFailed());
  EXPECT_EQ(fileText(), before);
}

// A settings file linked from a dotfiles folder stays linked: the save
// writes where the link points, also while the file it names is not made
// yet, and the link itself is left as it was.
TEST_F(StoreFile, ALinkedSettingsFileStaysLinkedWhereverItPoints) {
  const struct {
    const char* name;
    const char* link;       // what TAVI.ini points to, from the store's folder
    const char* chain;      // a second link on the way, or nothing
    bool targetExists;
  } cases[] = {{"ToAFile", "../dotfiles/tavi.ini", nullptr, true},
               {"ToAFileNotMadeYet", "../dotfiles/tavi.ini", nullptr, false},
               {"ThroughTwoLinksToAFileNotMadeYet", "../dotfiles/link.ini", "tavi.ini", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(home.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(storeFolder()));
    ASSERT_TRUE(QDir().mkpath(home.filePath("dotfiles")));
    const QString target = home.filePath("dotfiles/tavi.ini");
    if (c.chain) { ASSERT_EQ(::symlink(c.chain, QFile::encodeName(home.filePath("dotfiles/link.ini")).constData()), 0); }
    if (c.targetExists) {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("[TAVI%20Win32]\nLevel=2\n");
    }
    ASSERT_EQ(::symlink(c.link, QFile::encodeName(storeFile()).constData()), 0);
    game::AppState run;
    Settings settings(run);
    settings.Setting_Read();
    run.Level = 3;
    settings.Setting_Save();
    EXPECT_FALSE(settings.writeFailed()) << settings.failureReason().toStdString();
    EXPECT_EQ(QFileInfo(storeFile()).symLinkTarget(), c.chain ? home.filePath("dotfiles/link.ini") : target)
        << "the link was replaced";
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Level=3"));
  }
}

TEST_F(StoreFile, NamesTheFileInTheUsersConfigFolder) {
  EXPECT_EQ(Settings(state).fileName(), home.path() + "/TAVI/TAVI.ini");
}

// A config folder named relative to wherever the game was started is no
// config folder at all: the one in the home folder is used instead.
TEST_F(StoreFile, ARelativeOrEmptyConfigHomeMeansTheOneInTheHomeFolder) {
  QTemporaryDir userHome, started;
  const QByteArray oldHome = qgetenv("HOME");
  const QString oldFolder = QDir::currentPath();
  qputenv("HOME", QFile::encodeName(userHome.path()));
  QDir::setCurrent(started.path());
  for (const char* configHome : {"config", "./TAVI-config", "", "~/.config"}) {
    qputenv("XDG_CONFIG_HOME", configHome);
    Settings settings(state);
    EXPECT_EQ(settings.fileName(), userHome.path() + "/.config/TAVI/TAVI.ini") << configHome;
    settings.Setting_Save();
    EXPECT_TRUE(QFileInfo::exists(userHome.path() + "/.config/TAVI/TAVI.ini")) << configHome;
    EXPECT_TRUE(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) << configHome;
  }
  QDir::setCurrent(oldFolder);
  qputenv("HOME", oldHome);
}

// A save goes to a new file renamed over the old one, never into the old file
// in place, so an interrupted save cannot leave half a file behind.
TEST_F(StoreFile, SavingReplacesTheFileRatherThanRewritingIt) {
  Settings settings(state);
  settings.Setting_Save();
  const ino_t first = inodeOf(storeFile());
  ASSERT_NE(first, 0u);
  state.Level = 2;
  settings.Setting_Save();
  EXPECT_NE(inodeOf(storeFile()), first);
  EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"TAVI.ini"});
}

TEST_F(StoreFile, UnInstallRemovesEveryTraceAndTheNextStartUsesTheDefaults) {
  state.Level = 4;
  state.HiScore_Data[2] = 10;
  Settings settings(state);
  settings.Setting_Save();
  QWidget window;
  window.move(40, 50);
  settings.Position_Save(window, "Hiscore_Left", "Hiscore_Top");
  QFile lock(storeFile() + ".lock");  // left by a run that crashed mid-save
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();

  settings.Setting_Delete();
  EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  game::AppState next;
  Settings(next).Setting_Read();
  EXPECT_EQ(next.Level, 1);
  EXPECT_EQ(next.HiScore_Data[2], 999);
  EXPECT_EQ(next.HiScore_Name[2], "名前無し");
}

TEST_F(StoreFile, NothingOfTheRunIsWrittenBackAfterUnInstall) {
  Settings settings(state);
  settings.Setting_Save();
  settings.Setting_Delete();
  QWidget window;
  settings.Position_Save(window, "Main_Left", "Main_Top");  // a window saving its place as it goes
  state.Level = 3;
  settings.Setting_Save();
  EXPECT_FALSE(QFileInfo::exists(storeFolder()));
  EXPECT_FALSE(settings.writeFailed());
}

TEST_F(StoreFile, UnInstallWithNothingStoredCreatesNothing) {
  Settings(state).Setting_Delete();
  EXPECT_FALSE(QFileInfo::exists(storeFolder()));
}

TEST_F(StoreFile, UnInstallLeavesOtherFilesInTheFolderAlone) {
  Settings(state).Setting_Save();
  QFile notes(storeFolder() + "/notes.txt");
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  Settings(state).Setting_Delete();
  EXPECT_FALSE(QFileInfo::exists(storeFile()));
  EXPECT_TRUE(QFileInfo::exists(notes.fileName()));
}

#ifdef TAVI_SLOW_DISK
// A save reaches the disk in the one order a power cut cannot spoil: every
// byte of the new file, then its flush, and only then the rename over the
// store. Renamed first, a cut could leave an empty store in its place.
TEST(StoreFileOnDisk, ANewFileIsFlushedBeforeItIsRenamedOverTheStore) {
  QTemporaryDir logFolder;
  const QString log = logFolder.filePath("calls");
  testing::SlowDisk disk(TAVI_SLOW_DISK, 0, log);
  if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
  StoreFault fault;
  ASSERT_TRUE(replaceStoreFile(disk.path() + "/TAVI.ini", "[TAVI%20Win32]\nLevel=2\n", &fault));
  ASSERT_TRUE(replaceStoreFile(disk.path() + "/TAVI.ini", "[TAVI%20Win32]\nLevel=3\n", &fault));

  QFile calls(log);
  ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
  std::vector<QList<QByteArray>> lines;
  for (const QByteArray& line : calls.readAll().split('\n'))
    if (!line.isEmpty()) lines.push_back(line.split(' '));
  int renames = 0;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (lines[r][0] != "rename" || lines[r].size() != 3 || lines[r][2] != "/TAVI.ini") continue;
    ++renames;
    const QByteArray& newFile = lines[r][1];
    bool written = false, flushedAfterWriting = false;
    for (std::size_t c = 0; c < r; ++c) {
      if (lines[c].size() != 2 || lines[c][1] != newFile) continue;
      if (lines[c][0] == "write") written = true, flushedAfterWriting = false;
      if (lines[c][0] == "fdatasync" || lines[c][0] == "fsync") flushedAfterWriting = written;
    }
    EXPECT_TRUE(written) << newFile.toStdString() << " was renamed over the store without being written";
    EXPECT_TRUE(flushedAfterWriting) << newFile.toStdString() << " was renamed over the store before it was flushed";
  }
  EXPECT_EQ(renames, 2) << "each save renames its new file over the store once";
}
#endif

}  // namespace
}  // namespace store
