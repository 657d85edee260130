// tavi-pictures run as a user would, into a temporary folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

#include "art/pictures.h"

namespace {

// Starts the picture tool as a separate process and compares what it writes with the pictures
// linked into the test itself. Each test gives it a temporary folder of its own, and runTool
// reduces a run to the exit status and the text on standard error. A good run ends with 0 and a
// refused one with 2 and a message; -1 stands for a run that gave no status of its own.
struct ToolRun {
  int status;
  QString errors;
};

// Where the tool's output goes: as usual, standard output on a full disk
// (/dev/full), or files that cannot grow past nothing, as on a full disk.
enum class Room { Enough, FullStandardOutput, NoRoomForFiles };

ToolRun runTool(const QStringList& arguments, Room room = Room::Enough) {
  QProcess tool;
  if (room == Room::FullStandardOutput) tool.setStandardOutputFile(QStringLiteral("/dev/full"));
  if (room == Room::NoRoomForFiles) {
    // Past the limit a write fails with EFBIG, as one fails with ENOSPC on a
    // full disk, where the signal it would send is ignored.
    tool.setChildProcessModifier([] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit none{0, 0};
      ::setrlimit(RLIMIT_FSIZE, &none);
    });
  }
  tool.start(QStringLiteral(TAVI_PICTURES_TOOL), arguments);
  if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) return {-1, {}};
  return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

TEST(PicturesTool, WritesEveryPictureAsItIsShown) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const ToolRun run = runTool({dir.path()});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), art::kPictureCount);
  for (int i = 0; i < art::kPictureCount; ++i) {
    const auto which = static_cast<art::Picture>(i);
    const QString name = art::pictureName(which) + ".png";
    QImage written(QDir(dir.path()).filePath(name), "PNG");
    ASSERT_FALSE(written.isNull()) << name.toStdString();
    // Asked before the conversion below, which would add an alpha channel itself. It holds for the
    // fully opaque cells too.
    EXPECT_TRUE(written.hasAlphaChannel()) << name.toStdString();
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), art::picture(which)) << name.toStdString();
  }
  const QImage face(QDir(dir.path()).filePath("face_grin.png"));
  EXPECT_EQ(qAlpha(face.pixel(31, 0)), 0);
  EXPECT_EQ(qAlpha(face.pixel(1, 0)), 255);
}

TEST(PicturesTool, WritesTheIconAtDesktopSizes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(runTool({"--icon-sizes", dir.path()}).status, 0);
  // The size of the folder is signed and that of the array is not, hence the cast.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), static_cast<qsizetype>(art::kProgramIconSizes.size()));
  for (int size : art::kProgramIconSizes) {
    const QImage icon(QDir(dir.path()).filePath(QStringLiteral("icon-%1.png").arg(size)));
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), art::programIconImage(size));
  }
}

TEST(PicturesTool, RefusesBadArgumentsAndFolders) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("plain-file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Leaves an empty ordinary file behind, which the last case passes where a folder is expected.
  file.close();
  // In order: no argument, one folder too many, an option without its folder, an unknown option, a
  // folder that does not exist, and a file in place of a folder.
  const QStringList cases[] = {
      {},
      {dir.path(), dir.path()},
      {"--icon-sizes"},
      {"--sizes", dir.path()},
      {dir.filePath("missing")},
      {file.fileName()},
  };
  for (const QStringList& arguments : cases) {
    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_FALSE(run.errors.isEmpty()) << arguments.join(' ').toStdString();
  }
  // Some refused calls name this usable folder, so it also shows that a refusal writes no picture
  // first.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plain-file"});
}

TEST(PicturesTool, RefusesAFolderItCannotWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Only the right to write is taken away; reading and entering stay, so the folder itself can
  // still be found.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  QString target = dir.path();
  QFile probe(dir.filePath("probe"));
  if (probe.open(QIODevice::WriteOnly)) {
    // Rights that ignore folder permissions; /proc refuses new files to anyone.
    probe.remove();
    target = QStringLiteral("/proc");
    if (!QFileInfo(target).isDir()) GTEST_SKIP() << "no folder that refuses writing";
  }
  const ToolRun run = runTool({target});
  // Gives the right to write back before QTemporaryDir cleans up in its destructor, since deleting
  // anything inside would need it.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.errors.contains("cannot write")) << run.errors.toStdString();
}

// A tool that draws the package's icons at build time must not pass off
// empty files: a picture that cannot be written, or help that cannot be,
// ends the tool with a message and a failing status, leaving no empty file.
TEST(PicturesTool, FailsLoudlyWhenItsOutputCannotBeWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    QStringList arguments;
    Room room;
    int status;
    const char* told;
  } cases[] = {{"Pictures", {dir.path()}, Room::NoRoomForFiles, 2, "cannot write"},
               {"IconSizes", {"--icon-sizes", dir.path()}, Room::NoRoomForFiles, 2, "cannot write"},
               {"Help", {"--help"}, Room::FullStandardOutput, 1, "cannot write standard output: No space left"},
               {"ShortHelp", {"-h"}, Room::FullStandardOutput, 1, "cannot write standard output: No space left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runTool(c.arguments, c.room);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.errors.contains(c.told)) << run.errors.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "a picture was left unwritten";
  }
}

}  // namespace
