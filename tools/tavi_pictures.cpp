// tavi-pictures: writes the game's built-in pictures as PNG files, at their
// stored sizes, or the program icon at the sizes a desktop theme wants.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

#include "art/pictures.h"

namespace {

// Bad arguments, an unusable folder and a failed write all end with this status; success and help
// end with 0.
constexpr int kBadUse = 2;

void usage(std::FILE* out) {
  std::fputs(
      "usage: tavi-pictures DIR\n"
      "       tavi-pictures --icon-sizes DIR\n"
      "Writes the 27 built-in pictures into DIR as NAME.png at their stored sizes,\n"
      "or with --icon-sizes the program icon as icon-N.png for N = 16, 32, 48,\n"
      "64, 128 and 256, scaled without smoothing. DIR must exist.\n",
      out);
}

int fail(const QString& message) {
  std::fprintf(stderr, "tavi-pictures: %s\n", qPrintable(message));
  return kBadUse;
}

// Takes the name without its extension and reports a failed write itself, so the caller only has
// to stop.
bool save(const QImage& image, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  if (image.save(path, "PNG")) return true;
  fail(QStringLiteral("cannot write %1").arg(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool iconSizes = false;
  const char* target = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Arguments are read left to right, so help asked for after a bad argument is never reached.
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      usage(stdout);
      return 0;
    }
    // Counts once: a second --icon-sizes falls through to the last branch, where its leading '-'
    // makes it an unexpected option.
    if (std::strcmp(arg, "--icon-sizes") == 0 && !iconSizes) {
      iconSizes = true;
    } else if (arg[0] != '-' && target == nullptr) {
      // A folder whose name starts with '-' needs a path before it, such as ./-out, to get here.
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
  // Both checks come before the first write, so a wrong folder leaves nothing behind.
  const QFileInfo info(path);
  if (!info.exists()) return fail(QStringLiteral("%1: no such folder").arg(path));
  if (!info.isDir()) return fail(QStringLiteral("%1: not a folder").arg(path));
  const QDir dir(path);

  if (iconSizes) {
    for (int size : art::kProgramIconSizes) {
      // The first failure ends the run; icons already written stay in the folder.
      if (!save(art::programIconImage(size), dir, QStringLiteral("icon-%1").arg(size))) return kBadUse;
    }
    return 0;
  }
  for (int i = 0; i < art::kPictureCount; ++i) {
    // The cast needs the Picture values to run from 0 to kPictureCount - 1 without gaps.
    const auto which = static_cast<art::Picture>(i);
    if (!save(art::picture(which), dir, art::pictureName(which))) return kBadUse;
  }
  return 0;
}
