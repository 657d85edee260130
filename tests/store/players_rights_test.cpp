// Files the player may not write, seen as the player: the game's store runs
// as a user of its own (made up for the test, which needs root for that),
// whose save of such a file, or in a folder the player may not write, must
// fail, tell the system's reason and leave the file as it was.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

// No account has it; the files are simply given to it.
constexpr uid_t kPlayer = 61234;

struct PlayersFile {
  const char* name;
  bool ownedByThePlayer;  // or by root
  mode_t mode;
  mode_t folderMode;  // of the player's folder
  bool saves;
};

void PrintTo(const PlayersFile& c, std::ostream* out) { *out << c.name; }

class AsThePlayer : public ::testing::TestWithParam<PlayersFile> {};

TEST_P(AsThePlayer, AFileThePlayerCannotWriteIsNotReplaced) {
  const PlayersFile& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "making up a player needs root";
  const QString setpriv = QStandardPaths::findExecutable("setpriv");
  if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";

  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString folder = home.filePath("TAVI"), file = folder + "/TAVI.ini";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QByteArray before = "[TAVI%20Win32]\nLevel=2\nName_2=Old2\nScore_2=50\n";
  {
    QFile typed(file);
    ASSERT_TRUE(typed.open(QIODevice::WriteOnly));
    typed.write(before);
  }
  const QByteArray folderName = QFile::encodeName(folder), fileName = QFile::encodeName(file);
  ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 0711), 0);
  ASSERT_EQ(::chown(folderName.constData(), kPlayer, kPlayer), 0);
  ASSERT_EQ(::chmod(folderName.constData(), c.folderMode), 0);
  if (c.ownedByThePlayer) {
    ASSERT_EQ(::chown(fileName.constData(), kPlayer, kPlayer), 0);
  }
  ASSERT_EQ(::chmod(fileName.constData(), c.mode), 0);
  struct stat old {};
  ASSERT_EQ(::stat(fileName.constData(), &old), 0);

  QProcess copy;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", home.path());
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
  copy.start(setpriv, {"--reuid=" + player, "--regid=" + player, "--clear-groups", tool, "3", "Player", "12", "100", "0"});
  ASSERT_TRUE(copy.waitForStarted());
  while (!copy.canReadLine()) ASSERT_TRUE(copy.waitForReadyRead(20000)) << copy.readAllStandardError().toStdString();
  copy.write("g");
  ASSERT_TRUE(copy.waitForFinished(20000));
  const std::string told = copy.readAllStandardError().toStdString();

  struct stat after {};
  ASSERT_EQ(::stat(fileName.constData(), &after), 0);
  QFile stored(file);
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  const QByteArray bytes = stored.readAll();
  if (c.saves) {
    EXPECT_EQ(copy.exitCode(), 0) << told;
    EXPECT_TRUE(bytes.contains("Name_3=Player")) << bytes.constData();
  } else {
    EXPECT_EQ(copy.exitCode(), 1) << "the save was not told as failed";
    EXPECT_NE(told.find("Permission denied"), std::string::npos) << told;
    EXPECT_EQ(bytes, before);
    EXPECT_EQ(after.st_ino, old.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_uid, old.st_uid);
    EXPECT_EQ(after.st_mode, old.st_mode);
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"TAVI.ini"})
      << "a lock or a new file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Files, AsThePlayer,
                         ::testing::Values(PlayersFile{"ReadOnly", true, 0444, 0755, false},
                                           PlayersFile{"RootsInThePlayersFolder", false, 0644, 0755, false},
                                           PlayersFile{"InAReadOnlyFolder", true, 0644, 0555, false},
                                           PlayersFile{"ThePlayersOwn", true, 0644, 0755, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
