// tavi-pictures: writes the game's built-in pictures as PNG files, at their
// stored sizes, or the program icon at the sizes a desktop theme wants.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "art/pictures.h"

namespace {

// Also the status when a picture cannot be made or written, since fail returns it for every error
// it reports.
constexpr int kBadUse = 2;
constexpr int kOutputLost = 1;

// False when the text could not be written whole (a full disk).
bool usage(std::FILE* out) {
  // The text is fixed, so a change to art::kPictureCount or art::kProgramIconSizes needs the same
  // change here. The flush matters because fputs may only fill the buffer, and a full disk would
  // show up after the result was given.
  return std::fputs(
      "usage: tavi-pictures DIR\n"
      "       tavi-pictures --icon-sizes DIR\n"
      "Writes the 27 built-in pictures into DIR as NAME.png at their stored sizes,\n"
      "or with --icon-sizes the program icon as icon-N.png for N = 16, 32, 48,\n"
      "64, 128 and 256, scaled without smoothing. DIR must exist.\n",
      out) >= 0 &&
      std::fflush(out) == 0;
}

// Returns the exit status so that main can report and leave in one statement; save ignores it and
// returns false instead.
int fail(const QString& message) {
  std::fprintf(stderr, "tavi-pictures: %s\n", qPrintable(message));
  return kBadUse;
}

// A write may take only part of the bytes, so the loop goes on from done: of 1000 bytes with 600
// taken, the next call offers the last 400. On false, errno holds the reason for the caller's
// message.
bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so one is given here; otherwise the message would
      // name a stale error.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += n;
  }
  return true;
}

// The picture as a whole PNG file, or a message and no file: every write is
// checked (the image writer's own file gives no word of a full disk, which
// left empty pictures behind).
bool save(const QImage& image, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  // The PNG is made in memory first, so a failed encoding leaves a file already at path untouched;
  // the open below empties it.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    fail(QStringLiteral("cannot make %1").arg(path));
    return false;
  }
  const QByteArray file = QFile::encodeName(path);
  const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return false;
  }
  bool ok = writeAll(fd, png);
  // Kept before close, which may overwrite errno; it means something only when ok is false.
  int error = errno;
  // Some file systems report a failed write only at close. An earlier error from writeAll is kept
  // over this one.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) return true;
  ::unlink(file.constData());
  fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool iconSizes = false;
  const char* target = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      if (usage(stdout)) return 0;
      std::fprintf(stderr, "tavi-pictures: cannot write standard output: %s\n", std::strerror(errno));
      return kOutputLost;
    }
    // A repeated --icon-sizes falls through to the last branch and is refused as an unexpected
    // option.
    if (std::strcmp(arg, "--icon-sizes") == 0 && !iconSizes) {
      iconSizes = true;
    } else if (arg[0] != '-' && target == nullptr) {
      target = arg;
    } else {
      fail(arg[0] == '-' ? QStringLiteral("unexpected option %1").arg(QString::fromLocal8Bit(arg))
                         : QStringLiteral("one folder expected, got a second: %1").arg(QString::fromLocal8Bit(arg)));
      usage(stderr);
      return kBadUse;
    }
  }
  if (target == nullptr) {
    fail(QStringLiteral("no folder given"));
    usage(stderr);
    return kBadUse;
  }

  const QString path = QString::fromLocal8Bit(target);
  const QFileInfo info(path);
  if (!info.exists()) return fail(QStringLiteral("%1: no such folder").arg(path));
  if (!info.isDir()) return fail(QStringLiteral("%1: not a folder").arg(path));
  const QDir dir(path);

  if (iconSizes) {
    for (int size : art::kProgramIconSizes) {
      // The first failure ends the run; pictures already written stay in the folder.
      if (!save(art::programIconImage(size), dir, QStringLiteral("icon-%1").arg(size))) return kBadUse;
    }
    return 0;
  }
  for (int i = 0; i < art::kPictureCount; ++i) {
    // The index is cast directly, so the values of art::Picture must run from 0 to kPictureCount -
    // 1 without gaps.
    const auto which = static_cast<art::Picture>(i);
    if (!save(art::picture(which), dir, art::pictureName(which))) return kBadUse;
  }
  return 0;
}
