#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// The options QGuiApplication, QApplication and the X11 and Wayland
// platforms take from the command line themselves, with and without a
// value. They are accepted here and left in argv for them.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "style", "stylesheet", "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// False when the text could not be written whole (a full disk).
bool print(std::FILE* stream, const QString& text) {
  return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

// The help or the version on standard output, or why it could not be
// written there, as every tool of the program tells it, with status 1.
int answer(const QString& text) {
  if (print(stdout, text)) return 0;
  std::fprintf(stderr, "tavi: cannot write standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  // A core application alone needs no display; it lends the parser the
  // program's name and arguments and is gone before the real one is made.
  int coreArgc = argc;
  QCoreApplication core(coreArgc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tavi"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TAVI_VERSION));

  QCommandLineParser parser;
  // Qt's options are single words after one dash, as in -platform xcb.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "TAVI, a puzzle for one player: bring a 5 x 5 board of blue and red cells back to all blue.\n"
      "Qt's own options, such as -platform NAME, -display DISPLAY and -style NAME, are accepted too."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option{QLatin1String(name)};
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parsed && parser.isSet(help)) return answer(parser.helpText());
  if (parsed && parser.isSet(version)) return answer(QStringLiteral("tavi %1\n").arg(QCoreApplication::applicationVersion()));
  QString error = parsed ? QString() : parser.errorText();
  if (parsed && !parser.positionalArguments().isEmpty())
    error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
  if (error.isEmpty()) return std::nullopt;
  print(stderr, QStringLiteral("tavi: %1\n\n%2").arg(error, parser.helpText()));
  return 2;
}

}  // namespace app
