// A real tmpfs of a chosen size mounted on a fresh folder for one test, for
// faults that only a real file system shows (a full disk, renames within
// one millisecond). Mounting needs root; without it the test is skipped.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>

namespace store::testing {

class SmallDisk {
 public:
  explicit SmallDisk(const char* size) {
    const std::string options = std::string("size=") + size + ",mode=0700";
    if (!folder.isValid()) {
      why = "no temporary folder";
    } else if (::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, options.c_str()) != 0) {
      why = std::string("cannot mount a tmpfs (") + std::strerror(errno) + "); this test needs root";
    } else {
      mounted = true;
    }
  }
  ~SmallDisk() {
    if (mounted) ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool isMounted() const { return mounted; }
  const std::string& whyNot() const { return why; }
  QString path() const { return folder.path(); }

 private:
  QTemporaryDir folder;
  bool mounted = false;
  std::string why;
};

}  // namespace store::testing
