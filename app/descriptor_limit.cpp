#include "app/descriptor_limit.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/translation.h"

namespace app {

void raiseDescriptorLimit() {
  rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

// Counted by opening them, which is what Qt will do: the limit alone does
// not say how many a parent left open.
int freeDescriptors(int upTo) {
  std::vector<int> opened;
  const int first = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (first >= 0) {
    opened.push_back(first);
    while (static_cast<int>(opened.size()) < upTo) {
      const int another = ::fcntl(first, F_DUPFD_CLOEXEC, 0);
      if (another < 0) break;
      opened.push_back(another);
    }
  }
  for (const int fd : opened) ::close(fd);
  return static_cast<int>(opened.size());
}

std::optional<int> refuseWithoutDescriptors(int argc, char** argv) {
  const int free = freeDescriptors(kDescriptorsNeeded);
  if (free >= kDescriptorsNeeded) return std::nullopt;
  // The core application and the translation built into the program need
  // no descriptor of their own.
  int coreArgc = argc;
  QCoreApplication core(coreArgc, argv);
  installTranslation(core);
  const QString line =
      QCoreApplication::translate("app", "cannot start: only %1 more files can be opened, and the game needs %2 "
                                         "(raise the limit with ulimit -n)")
          .arg(free)
          .arg(kDescriptorsNeeded);
  std::fprintf(stderr, "tavi: %s\n", line.toLocal8Bit().constData());
  return 1;
}

}  // namespace app
