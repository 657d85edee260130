// A slow disk for the store's tests: shows a folder through FUSE and waits
// the given milliseconds in every file-system call before passing it on,
// as a network share or a failing drive would. The kernel keeps what it
// learnt of names and attributes (every change comes through it, so that
// stays true) and nothing of the files' contents: each of the program's
// calls reaches the disk about once.
// Given a LOG file, it also writes there one line for each call that puts
// the files on the disk (write, fsync, fdatasync, rename, fsyncdir), in the
// order the calls came, so a test can see what a save did when.
// usage: tavi-slow-disk FOLDER MOUNT_POINT MILLISECONDS [LOG]   (stays in the foreground)
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

namespace {

int backing = -1;
long delayMs = 0;
int callLog = -1;

// One line of the call log; each is one write to a file opened for
// appending, so lines of calls that come together are never mixed.
void logCall(const char* call, const char* path, const char* to = nullptr) {
  if (callLog < 0) return;
  char line[4096];
  const int length = to ? std::snprintf(line, sizeof line, "%s %s %s\n", call, path, to)
                        : std::snprintf(line, sizeof line, "%s %s\n", call, path);
  if (length > 0) {
    [[maybe_unused]] const ssize_t written = write(callLog, line, std::min<size_t>(length, sizeof line - 1));
  }
}

// nanosleep wants less than a second in its nanosecond part, so 1500 ms becomes 1 s and 500000000
// ns. When a signal interrupts it, it stores the time left in wait, and the loop sleeps just that
// remainder.
void slowly(void) {
  timespec wait{delayMs / 1000, (delayMs % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

// The path inside the backing folder: "." for the root, else without its leading slash.
const char* inside(const char* path) { return path[1] ? path + 1 : "."; }

// FUSE expects failures as negative errno values. The system call is the argument and has just
// run, so errno is still its own; nothing may come between the two.
int result(int r) { return r < 0 ? -errno : 0; }

void* onInit(fuse_conn_info*, fuse_config* config) {
  
  // An hour in seconds for names and attributes. Names that were not found are not remembered, so
  // each look for a missing file comes here again and waits.
  config->entry_timeout = 3600;
  config->attr_timeout = 3600;
  config->negative_timeout = 0;
  // Shows the real inode numbers from st_ino instead of made-up ones, so a program can still tell
  // a replaced file from one written in place.
  config->use_ino = 1;
  config->kernel_cache = 0;
  return nullptr;
}

int onGetattr(const char* path, struct stat* info, fuse_file_info* file) {
  slowly();
  // With an open handle the descriptor is asked, which works even after the file was renamed or
  // deleted. Without one, a symbolic link is described itself, not its target.
  if (file) return result(fstat(static_cast<int>(file->fh), info));
  return result(fstatat(backing, inside(path), info, AT_SYMLINK_NOFOLLOW));
}

int onAccess(const char* path, int mode) {
  slowly();
  return result(faccessat(backing, inside(path), mode, AT_EACCESS));
}

int onReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  
  slowly();
  // A descriptor of its own for each listing, because fdopendir takes it over: closedir closes it,
  // and only the failure path has to close it by hand.
  const int fd = openat(backing, inside(path), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return -errno;
  DIR* folder = fdopendir(fd);
  if (!folder) {
    close(fd);
    return -ENOMEM;
  }
  while (const dirent* entry = readdir(folder)) {
    struct stat info {};
    info.st_ino = entry->d_ino;
    // The file type sits in the top bits of a mode. A d_type of 8, a regular file, shifted by 12
    // gives octal 0100000, and 4, a folder, gives 0040000.
    info.st_mode = static_cast<mode_t>(entry->d_type) << 12;
    // Offset 0 tells FUSE that the whole listing comes in one go. A result other than 0 means that
    // its buffer takes no more.
    if (fill(buffer, entry->d_name, &info, 0, fuse_fill_dir_flags{})) break;
  }
  closedir(folder);
  return 0;
}

int onReadlink(const char* path, char* buffer, size_t size) {
  slowly();
  // readlinkat writes no terminating zero, so one byte is kept back for it.
  const ssize_t length = readlinkat(backing, inside(path), buffer, size - 1);
  if (length < 0) return -errno;
  buffer[length] = '\0';
  return 0;
}

int onMknod(const char* path, mode_t mode, dev_t device) {
  slowly();
  return result(mknodat(backing, inside(path), mode, device));
}

int onMkdir(const char* path, mode_t mode) {
  slowly();
  return result(mkdirat(backing, inside(path), mode));
}

int onUnlink(const char* path) {
  slowly();
  return result(unlinkat(backing, inside(path), 0));
}

int onRmdir(const char* path) {
  slowly();
  return result(unlinkat(backing, inside(path), AT_REMOVEDIR));
}

int onSymlink(const char* target, const char* path) {
  slowly();
  // Only the link's own path is translated. The target is stored as given, since it is resolved
  // when the link is followed.
  return result(symlinkat(target, backing, inside(path)));
}

int onRename(const char* from, const char* to, unsigned int flags) {
  slowly();
  logCall("rename", from, to);
  return result(renameat2(backing, inside(from), backing, inside(to), flags));
}

int onChmod(const char* path, mode_t mode, fuse_file_info* file) {
  slowly();
  if (file) return result(fchmod(static_cast<int>(file->fh), mode));
  return result(fchmodat(backing, inside(path), mode, 0));
}

int onChown(const char* path, uid_t user, gid_t group, fuse_file_info* file) {
  slowly();
  if (file) return result(fchown(static_cast<int>(file->fh), user, group));
  return result(fchownat(backing, inside(path), user, group, AT_SYMLINK_NOFOLLOW));
}

int onTruncate(const char* path, off_t size, fuse_file_info* file) {
  slowly();
  if (file) return result(ftruncate(static_cast<int>(file->fh), size));
  const int fd = openat(backing, inside(path), O_WRONLY);
  if (fd < 0) return -errno;
  // The result is taken before close, which could change errno.
  const int r = result(ftruncate(fd, size));
  close(fd);
  return r;
}

int onUtimens(const char* path, const struct timespec times[2], fuse_file_info* file) {
  slowly();
  if (file) return result(futimens(static_cast<int>(file->fh), times));
  return result(utimensat(backing, inside(path), times, AT_SYMLINK_NOFOLLOW));
}

int onCreate(const char* path, mode_t mode, fuse_file_info* file) {
  slowly();
  // The caller's flags and mode are used as they come. The descriptor kept in fh serves the later
  // calls on this opening until onRelease closes it.
  const int fd = openat(backing, inside(path), file->flags, mode);
  if (fd < 0) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  return 0;
}

int onOpen(const char* path, fuse_file_info* file) {
  slowly();
  const int fd = openat(backing, inside(path), file->flags & ~O_NOFOLLOW);
  if (fd < 0) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  // Makes reads and writes bypass the kernel's page cache, so they arrive here and are delayed.
  file->direct_io = 1;
  return 0;
}

int onRead(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  
  slowly();
  // Reads at the given offset without moving a file position, so requests served on several
  // threads cannot disturb each other. A result of 0 is the end of the file.
  const ssize_t got = pread(static_cast<int>(file->fh), buffer, size, offset);
  return got < 0 ? -errno : static_cast<int>(got);
}

int onWrite(const char* path, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  slowly();
  logCall("write", path);
  const ssize_t written = pwrite(static_cast<int>(file->fh), buffer, size, offset);
  return written < 0 ? -errno : static_cast<int>(written);
}

int onStatfs(const char*, struct statvfs* info) {
  
  slowly();
  return result(fstatvfs(backing, info));
}

// Runs at each close of a descriptor, which can happen several times for one opening after dup or
// fork. It therefore only waits and leaves the descriptor open.
int onFlush(const char*, fuse_file_info*) {
  
  slowly();
  return 0;
}

// Comes once for each opening, after its last user is gone. The closing program does not wait for
// it, so a delay here would not be felt.
int onRelease(const char*, fuse_file_info* file) {
  
  close(static_cast<int>(file->fh));
  return 0;
}

int onFsync(const char* path, int dataOnly, fuse_file_info* file) {
  slowly();
  logCall(dataOnly ? "fdatasync" : "fsync", path);
  return result(dataOnly ? fdatasync(static_cast<int>(file->fh)) : fsync(static_cast<int>(file->fh)));
}

int onFsyncdir(const char* path, int, fuse_file_info*) {
  slowly();
  logCall("fsyncdir", path);
  const int fd = openat(backing, inside(path), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return -errno;
  const int r = result(fsync(fd));
  close(fd);
  return r;
}

// Each opening has its own descriptor on the real file, so two openings compete for the lock as
// they would without this layer. A blocking request holds its thread until the lock is free, so
// another thread must be there to serve the unlock.
int onFlock(const char*, fuse_file_info* file, int operation) {
  
  slowly();
  return result(flock(static_cast<int>(file->fh), operation));
}

fuse_operations operations() {
  fuse_operations o {};
  o.init = onInit;
  o.getattr = onGetattr;
  o.access = onAccess;
  o.readlink = onReadlink;
  o.readdir = onReaddir;
  o.mknod = onMknod;
  o.mkdir = onMkdir;
  o.symlink = onSymlink;
  o.unlink = onUnlink;
  o.rmdir = onRmdir;
  o.rename = onRename;
  o.chmod = onChmod;
  o.chown = onChown;
  o.truncate = onTruncate;
  o.utimens = onUtimens;
  o.create = onCreate;
  o.open = onOpen;
  o.read = onRead;
  o.write = onWrite;
  o.statfs = onStatfs;
  o.flush = onFlush;
  o.release = onRelease;
  o.fsync = onFsync;
  o.fsyncdir = onFsyncdir;
  o.flock = onFlock;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: tavi-slow-disk FOLDER MOUNT_POINT MILLISECONDS [LOG]\n");
    return 2;
  }
  if (argc == 5) {
    callLog = open(argv[4], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (callLog < 0) {
      std::fprintf(stderr, "tavi-slow-disk: %s: %s\n", argv[4], std::strerror(errno));
      return 2;
    }
  }
  backing = open(argv[1], O_RDONLY | O_DIRECTORY);
  if (backing < 0) {
    std::fprintf(stderr, "tavi-slow-disk: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  delayMs = std::strtol(argv[3], nullptr, 10);
  // Foreground, and every caller (the copies run as root) sees the folder's
  // own owners and modes.
  char foreground[] = "-f", option[] = "-o", permissions[] = "default_permissions";
  char* fuseArgs[] = {argv[0], argv[2], foreground, option, permissions, nullptr};
  umask(0);
  const fuse_operations o = operations();
  return fuse_main(5, fuseArgs, &o, nullptr);
}
