// Files the player may not write, seen as the player: the game's store runs
// as a user of its own (made up for the test, which needs root for that),
// whose save of such a file, or in a folder the player may not write, must
// fail, tell the reason and leave the file as it was. And root saving in the
// player's folder (sudo -E): the file and folder stay the player's.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

// No account has it; the files are simply given to it.
constexpr uid_t kPlayer = 61234;

enum class Who { Player, Root };
// What the player's config folder holds before the save.
enum class Holds { FileAndFolder, FolderOnly, Nothing };

struct PlayersFile {
  const char* name;
  Who owner;  // of the file
  mode_t mode;
  mode_t folderMode;  // of the player's folder, or of the config folder above it when Nothing is there
  Who saves;          // who runs the save: the player, or root in the player's folder (sudo -E)
  Holds holds = Holds::FileAndFolder;
  // Root's lock of a killed save beside the file, naming a process that has
  // ended, with this mode: 0644 made just now, 0600 (which the player cannot
  // read) an hour ago; 0 for none.
  mode_t rootsDeadLock = 0;
  const char* told = nullptr;  // the failure told, or nothing when the save goes through
};

void PrintTo(const PlayersFile& c, std::ostream* out) { *out << c.name; }

class AsThePlayer : public ::testing::TestWithParam<PlayersFile> {};

// A lock as a copy of the game writes it, naming a process that has ended.
QByteArray deadProcessLock() {
  QProcess gone;
  gone.start("true", {});
  EXPECT_TRUE(gone.waitForFinished());
  return QByteArray::number(gone.processId()) + "\ntavi\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

TEST_P(AsThePlayer, AFileIsSavedOnlyWhereItStaysThePlayers) {
  const PlayersFile& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "making up a player needs root";
  const QString setpriv = QStandardPaths::findExecutable("setpriv");
  if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";

  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString config = home.filePath("config"), folder = config + "/TAVI", file = folder + "/TAVI.ini";
  const QByteArray configName = QFile::encodeName(config), folderName = QFile::encodeName(folder),
                   fileName = QFile::encodeName(file);
  ASSERT_TRUE(QDir().mkpath(config));
  ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 0711), 0);
  ASSERT_EQ(::chown(configName.constData(), kPlayer, kPlayer), 0);
  const QByteArray before = "[TAVI%20Win32]\nLevel=2\nName_2=Old2\nScore_2=50\n";
  if (c.holds != Holds::Nothing) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(folderName.constData(), kPlayer, kPlayer), 0);
  }
  if (c.holds == Holds::FileAndFolder) {
    QFile typed(file);
    ASSERT_TRUE(typed.open(QIODevice::WriteOnly));
    typed.write(before);
    typed.close();
    if (c.owner == Who::Player) { ASSERT_EQ(::chown(fileName.constData(), kPlayer, kPlayer), 0); }
    ASSERT_EQ(::chmod(fileName.constData(), c.mode), 0);
  }
  if (c.rootsDeadLock) {
    const QByteArray lockName = fileName + ".lock";
    QFile lock(QFile::decodeName(lockName));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(deadProcessLock());
    lock.close();
    ASSERT_EQ(::chmod(lockName.constData(), c.rootsDeadLock), 0);
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    if (c.rootsDeadLock == 0600) { ASSERT_EQ(::utimensat(AT_FDCWD, lockName.constData(), anHourAgo, 0), 0); }
  }
  ASSERT_EQ(::chmod(c.holds == Holds::Nothing ? configName.constData() : folderName.constData(), c.folderMode), 0);
  struct stat old {};
  const bool hadFile = ::stat(fileName.constData(), &old) == 0;

  QProcess copy;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config);
  environment.insert("HOME", home.path());
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LC_ALL", "C");
  environment.remove("XDG_RUNTIME_DIR");
  copy.setProcessEnvironment(environment);
  const QString player = QString::number(kPlayer);
  // The player runs a copy of the tool from the home it can enter: the build
  // may lie in a folder closed to it (root's own home, in a fresh system).
  const QString tool = home.filePath("tavi-store-copy");
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/tavi-store-copy", tool));
  ASSERT_EQ(::chmod(QFile::encodeName(tool).constData(), 0755), 0);
  const QStringList record = {"3", "Player", "12", "100", "0"};
  if (c.saves == Who::Player) {
    copy.start(setpriv, QStringList{"--reuid=" + player, "--regid=" + player, "--clear-groups", tool} + record);
  } else {
    copy.start(tool, record);
  }
  ASSERT_TRUE(copy.waitForStarted());
  while (!copy.canReadLine()) ASSERT_TRUE(copy.waitForReadyRead(20000)) << copy.readAllStandardError().toStdString();
  copy.write("g");
  ASSERT_TRUE(copy.waitForFinished(20000));
  const std::string told = copy.readAllStandardError().toStdString();

  struct stat after {};
  const bool hasFile = ::stat(fileName.constData(), &after) == 0;
  QFile stored(file);
  const QByteArray bytes = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
  if (!c.told) {
    EXPECT_EQ(copy.exitCode(), 0) << told;
    EXPECT_TRUE(bytes.contains("Name_3=Player")) << bytes.constData();
    EXPECT_EQ(after.st_uid, kPlayer) << "the file is no longer the player's";
    EXPECT_EQ(after.st_gid, kPlayer) << "the file is no longer in the player's group";
    struct stat folderAfter {};
    ASSERT_EQ(::stat(folderName.constData(), &folderAfter), 0);
    EXPECT_EQ(folderAfter.st_uid, kPlayer) << "the folder is no longer the player's";
    if (hadFile) { EXPECT_EQ(after.st_mode, old.st_mode); }
  } else {
    EXPECT_EQ(copy.exitCode(), 1) << "the save was not told as failed";
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_EQ(hasFile, hadFile);
    if (hadFile) {
      EXPECT_EQ(bytes, before);
      EXPECT_EQ(after.st_ino, old.st_ino) << "the file was replaced";
      EXPECT_EQ(after.st_uid, old.st_uid);
      EXPECT_EQ(after.st_mode, old.st_mode);
    }
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), hasFile ? QStringList{"TAVI.ini"} : QStringList())
      << "a lock or a new file was left behind";
}

constexpr const char* kDenied = "Permission denied";

INSTANTIATE_TEST_SUITE_P(
    Files, AsThePlayer,
    ::testing::Values(
        PlayersFile{"ReadOnly", Who::Player, 0444, 0755, Who::Player, Holds::FileAndFolder, 0, kDenied},
        PlayersFile{"RootsInThePlayersFolder", Who::Root, 0644, 0755, Who::Player, Holds::FileAndFolder, 0, kDenied},
        PlayersFile{"InAReadOnlyFolder", Who::Player, 0644, 0555, Who::Player, Holds::FileAndFolder, 0, kDenied},
        PlayersFile{"ThePlayersOwn", Who::Player, 0644, 0755, Who::Player},
        // Writable by the player, but a new file of the player's would take it from root.
        PlayersFile{"RootsWritableInThePlayersFolder", Who::Root, 0666, 0755, Who::Player, Holds::FileAndFolder, 0,
                    "belongs to another user, and a save would take it from them"},
        // A config folder the player may not write: its reason, not a missing file's.
        PlayersFile{"FolderThePlayerMayNotMake", Who::Player, 0644, 0555, Who::Player, Holds::Nothing, 0, kDenied},
        PlayersFile{"RootSavesThePlayersFile", Who::Player, 0640, 0755, Who::Root},
        PlayersFile{"RootMakesTheFileInThePlayersFolder", Who::Player, 0644, 0755, Who::Root, Holds::FolderOnly},
        PlayersFile{"RootMakesTheFolderInThePlayersConfig", Who::Player, 0644, 0755, Who::Root, Holds::Nothing},
        PlayersFile{"BesideRootsDeadLock", Who::Player, 0644, 0755, Who::Player, Holds::FileAndFolder, 0644},
        PlayersFile{"BesideRootsOldDeadLockThePlayerCannotRead", Who::Player, 0644, 0755, Who::Player,
                    Holds::FileAndFolder, 0600}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
