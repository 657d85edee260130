// Input latency on the real main window, offscreen: a press on a control
// and its release, each followed by the frame it repaints, timed one for one
// with the fair floor of that press, and the start-up and memory of the game
// against a bare Qt window.
//
//   tavi-bench-latency [--presses N] [--processes N] [--starts N] [--running N]
//                      [--only game|first|painting|face]
//
// The fair floor of a press is a plain widget of the window's size that puts
// the same pixels on the screen in the same two frames: on the press the
// region the window repainted (the menu bar's and the window's own parts
// included), on the release the release's region, each rectangle one copy
// of exactly its pixels under a clip of its own. Before every timed frame,
// the window's and the floor's alike, the benchmark grabs the window and
// copies the pixels of a region out of it: the floor's preparation, done
// for both, so that neither is timed warmer than the other. The first
// frames of the floor are compared with the window's, pixel by pixel.
//
// The first press of a process is timed in child processes of this program,
// beside the first press of a later game and a game press in the same
// process, each after the same pause. The start-up and the memory are those
// of tavi-startup-probe against tavi-bare-window (built beside this program),
// started by turns on a private Xvfb (offscreen where there is none). --only runs one kind of press and no child processes,
// for a profiler, and --first-press is the child's run alone (see
// windowFrame). The last line is for a script:
//
//   fair-floor game-press R1 analysis-face R2 first-press-of-process R3 memory R4 start R5
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace {

using Clock = QElapsedTimer;

// The private X server while it runs, which a failed run ends too.
QProcess* runningServer = nullptr;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "tavi-bench-latency: %s\n", what);
  if (runningServer) {
    runningServer->kill();
    runningServer->waitForFinished(5000);
  }
  std::exit(1);
}

// Keeps what the paint events of a window's widgets repainted, in the
// window's coordinates.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) : QObject(&window), window(window) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
  }
  int paints = 0;
  QRegion takePainted() { return std::exchange(painted, QRegion()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      auto* widget = static_cast<QWidget*>(watched);
      painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window, QPoint()));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window;
  QRegion painted;
};

// The window's pixels as the screen holds them, in device pixels.
QImage grab(QWidget& window) {
  QImage image = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(window.devicePixelRatioF());
  return image;
}

// The device pixels of a rectangle of logical pixels, each edge rounded as
// Qt rounds a repainted region's.
QRect devicePixels(const QRect& r, qreal ratio) {
  const auto at = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
  return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
}

// One frame of the screen: the region repainted and, for each of its
// rectangles, exactly the pixels it shows after the frame.
struct Frame {
  QRegion region;
  std::vector<std::pair<QPoint, QImage>> pieces;
};

Frame frameOf(const QImage& screen, const QRegion& region) {
  Frame frame{region, {}};
  const qreal ratio = screen.devicePixelRatio();
  for (const QRect& r : region) {
    QImage piece = screen.copy(devicePixels(r, ratio));
    piece.setDevicePixelRatio(ratio);
    frame.pieces.emplace_back(r.topLeft(), std::move(piece));
  }
  return frame;
}

// The preparation before every timed frame: the window grabbed and a
// region's pixels copied out of it, which the floor needs of each frame.
[[gnu::noinline]] Frame prepare(QWidget& window, const QRegion& region) { return frameOf(grab(window), region); }

// The fair floor: a widget of the window's size that repaints, on a press,
// the region of the window's press frame and, on the release, that of its
// release frame, each rectangle with one copy of its own pixels, kept in the
// form the painter copies fastest, under the rectangle's own clip where the
// region has several (one clip of many rectangles is tested span by span).
class FairFloor : public QWidget {
 public:
  explicit FairFloor(QSize size) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel it repaints is copied
  }
  void replay(Frame press, Frame release) {
    frames[0] = std::move(press);
    frames[1] = std::move(release);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { showFrame(0); }
  void mouseReleaseEvent(QMouseEvent*) override { showFrame(1); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const Frame& frame = frames[shown];
    const bool several = frame.pieces.size() > 1;
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::round(ratio)) {
      // Between whole device pixels a logical place falls between pixels:
      // each piece is copied to its own device pixels instead.
      painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
      for (const auto& [at, piece] : frame.pieces) {
        const QRect device = devicePixels(QRect(at, piece.deviceIndependentSize().toSize()), ratio);
        QImage pixels = piece;
        pixels.setDevicePixelRatio(1);
        painter.setClipRect(device);
        painter.drawImage(device.topLeft(), pixels);
      }
      return;
    }
    for (const auto& [at, piece] : frame.pieces) {
      if (several) painter.setClipRect(QRect(at, piece.deviceIndependentSize().toSize()));
      painter.drawImage(at, piece);
    }
  }

 private:
  void showFrame(int frame) {
    shown = frame;
    if (!frames[frame].region.isEmpty()) update(frames[frame].region);
  }

  Frame frames[2];
  int shown = 0;
};

struct Figures {
  double median = 0;
  double p99 = 0;
};

Figures figures(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
  return {at(0.5), at(0.99)};
}

double elapsedMicros(const Clock& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1000.0; }

// A timed press or release on widget and the event processing that follows
// it, with its frame; the preparation before it is not timed.
inline double timedFrame(QWidget& widget, QPoint at, Qt::MouseButton button, bool press) {
  Clock clock;
  clock.start();
  if (press) {
    QTest::mousePress(&widget, button, {}, at);
  } else {
    QTest::mouseRelease(&widget, button, {}, at);
  }
  QCoreApplication::processEvents();
  return elapsedMicros(clock);
}

// The window's frames and the floor's, each a function of its own that a
// profiler can single out:
// valgrind --tool=callgrind --toggle-collect='*windowFrame*' tavi-bench-latency --only game
[[gnu::noinline]] double windowFrame(QWidget& surface, QPoint at, Qt::MouseButton button, bool press) {
  return timedFrame(surface, at, button, press);
}
[[gnu::noinline]] double floorFrame(QWidget& floor, bool press) {
  return timedFrame(floor, {0, 0}, Qt::LeftButton, press);
}

// The program's main window with a store of its own, shown and painted.
struct Window {
  Window() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<ui::MAIN_FORM>(state, *settings);
    form->game().Game_Init();
    form->Form_Load();
    watch = new PaintWatch(*form);
    Clock clock;
    clock.start();
    while (watch->paints == 0 && clock.elapsed() < 5000) QCoreApplication::processEvents();
    if (watch->paints == 0) fail("the window never painted");
    watch->takePainted();
  }
  ~Window() { form->close(); }

  ui::Surface& surface() { return form->surface(); }
  QPoint centre(const char* name, int index) { return surface().pixelRect(surface().find(name, index)).center(); }
  void click(const char* name, int index, Qt::MouseButton button) {
    QTest::mouseClick(&surface(), button, {}, centre(name, index));
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  std::unique_ptr<ui::MAIN_FORM> form;
  PaintWatch* watch = nullptr;
};

// The minor page faults of this process so far: pages of code or data it
// touches for the first time.
long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// What one timed press of the window gave: its time, the page faults in its
// timed frames and its two frames.
struct Press {
  double micros = 0;
  long faults = 0;
  Frame frames[2];
};

// The window's press and release at a point of the surface, each frame
// prepared for as the floor's are. Fails unless the press repainted.
Press windowPress(Window& w, QPoint at, Qt::MouseButton button) {
  QWidget& window = *w.form;
  Press press;
  prepare(window, w.watch->takePainted());
  long faults = minorFaults();
  press.micros = windowFrame(w.surface(), at, button, true);
  press.faults = minorFaults() - faults;
  press.frames[0] = prepare(window, w.watch->takePainted());
  faults = minorFaults();
  press.micros += windowFrame(w.surface(), at, button, false);
  press.faults += minorFaults() - faults;
  press.frames[1] = prepare(window, w.watch->takePainted());
  if (press.frames[0].region.isEmpty() && press.frames[1].region.isEmpty()) fail("a press without a repaint");
  return press;
}

// The pixels of region in a grab of the floor and in the window's frame.
bool samePixels(const QImage& floor, const Frame& frame) {
  const qreal ratio = floor.devicePixelRatio();
  for (const auto& [at, piece] : frame.pieces) {
    const QRect r = devicePixels(QRect(at, piece.deviceIndependentSize().toSize()), ratio);
    if (floor.copy(r) != piece.copy()) return false;
  }
  return true;
}

// The floors of every kind of press, each sampled right after its press.
struct Floors {
  explicit Floors(QSize size) : floor(size) {
    floor.show();
    watch = new PaintWatch(floor);
    while (watch->paints == 0) QCoreApplication::processEvents();
    watch->takePainted();
  }

  // The floor of press, timed frame by frame with the same preparation; its
  // first frames of each kind are checked to show the window's pixels.
  double floorFrames(QWidget& window, const Press& press, bool check) {
    floor.replay(press.frames[0], press.frames[1]);
    double micros = 0;
    for (int k = 0; k < 2; ++k) {
      prepare(window, press.frames[k].region);
      micros += floorFrame(floor, k == 0);
      if (watch->takePainted() != press.frames[k].region) fail("a floor that repainted another region");
      if (check && !samePixels(grab(floor), press.frames[k])) fail("a floor that showed other pixels");
    }
    return micros;
  }
  // Times a press's floor and keeps both times.
  void sample(QWidget& window, const Press& press, std::vector<double>& presses, std::vector<double>& floors) {
    constexpr std::size_t kChecked = 16;
    floors.push_back(floorFrames(window, press, presses.size() < kChecked));
    presses.push_back(press.micros);
  }

  FairFloor floor;
  PaintWatch* watch = nullptr;
};

struct Samples {
  std::vector<double> presses, floors;
};

Press gamePress(Window& w, int cell) {
  const game::Game& g = w.form->game();
  const std::int16_t colour = g.board[cell];
  Press press = windowPress(w, w.centre("IMG_B_ON", cell), Qt::LeftButton);
  if (g.board[cell] == colour) fail("a game press that flipped nothing");
  return press;
}

// A new game at the practice level, where a clear never asks for a name.
void newGame(Window& w) {
  w.form->game().Start();
  QCoreApplication::processEvents();
}

// Game presses after the first of their game; a new game and its first
// press (neither timed) whenever the last one ended or nears 99 moves.
Samples gameSamples(Window& w, Floors& floors, int presses) {
  w.form->game().Level_Change(1);
  Samples s;
  for (int n = 0; n < presses; ++n) {
    game::Game& g = w.form->game();
    if (n == 0 || g.Undo_Count >= 90 || game::Board_Cleared(g.board) || !w.form->clock().isActive()) {
      newGame(w);
      w.click("IMG_B_ON", 12, Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    floors.sample(*w.form, gamePress(w, n * 7 % game::kCells), s.presses, s.floors);
  }
  return s;
}

// The first press of each of a run of new games.
Samples firstPressSamples(Window& w, Floors& floors, int presses) {
  w.form->game().Level_Change(1);
  Samples s;
  for (int n = 0; n < presses; ++n) {
    newGame(w);
    floors.sample(*w.form, gamePress(w, n * 7 % game::kCells), s.presses, s.floors);
  }
  return s;
}

// Single flips on the analysis pad; every pattern is fine, none is analysed.
Samples paintingSamples(Window& w, Floors& floors, int presses) {
  w.form->mnuKaisekiMode->trigger();
  QCoreApplication::processEvents();
  Samples s;
  for (int n = 0; n < presses; ++n) {
    const int cell = n * 7 % game::kCells;
    const std::int16_t colour = w.form->game().board[cell];
    const Press press = windowPress(w, w.centre("IMG_B_ON", cell), Qt::LeftButton);
    if (w.form->game().board[cell] == colour) fail("a painting press that flipped nothing");
    floors.sample(*w.form, press, s.presses, s.floors);
  }
  return s;
}

// A fixed sample of solvable patterns, each painted by crosses (not timed),
// then the analysis face pressed and released: the whole analysis and its
// numbers on the window.
void paintPattern(Window& w, std::mt19937& random) {
  w.form->mnuClear->trigger();
  std::uniform_int_distribution<int> presses(1, 12), cell(0, game::kCells - 1);
  for (int k = presses(random); k > 0; --k) w.click("IMG_B_ON", cell(random), Qt::RightButton);
  QCoreApplication::processEvents();
}

// A press on the analysis face, timed, and checked to have shown a result.
Press facePress(Window& w) {
  Press press = windowPress(w, w.centre("IMGFACEK", 0), Qt::LeftButton);
  if (w.form->surface().control("lblTimer", 0).caption.isEmpty()) fail("an analysis that showed nothing");
  return press;
}

Samples analysisSamples(Window& w, Floors& floors, int presses) {
  w.form->mnuKaisekiMode->trigger();
  std::mt19937 random(15);
  Samples s;
  for (int n = 0; n < presses; ++n) {
    paintPattern(w, random);
    floors.sample(*w.form, facePress(w), s.presses, s.floors);
  }
  return s;
}

// Child process: the first game press of a process, then the first press of
// a later game and a press after it, each after the same pause. Prints the
// three times in microseconds, then their page faults.
int firstPressOfProcess() {
  Window w;
  w.form->game().Level_Change(1);
  const auto pressAfterAPause = [&w](int cell) {
    QTest::qWait(50);
    return gamePress(w, cell);
  };
  QTest::qWait(250);
  newGame(w);
  const Press first = pressAfterAPause(12);
  newGame(w);
  const Press laterFirst = pressAfterAPause(7);
  const Press later = pressAfterAPause(18);
  std::printf("%.1f %.1f %.1f %ld %ld %ld\n", first.micros, laterFirst.micros, later.micros, first.faults,
              laterFirst.faults, later.faults);
  return 0;
}

// Child process: a player's first analysis, a few tenths of a second after
// the window first appeared. Prints the microseconds.
int firstAnalysis() {
  Window w;
  QTest::qWait(300);
  w.form->mnuKaisekiMode->trigger();
  std::mt19937 random(15);
  paintPattern(w, random);
  QTest::qWait(50);
  std::printf("%.1f\n", facePress(w).micros);
  return 0;
}

// The numbers each run of a child printed, by column.
std::vector<std::vector<double>> childRuns(const QString& program, const QStringList& arguments, int runs,
                                           std::size_t columns) {
  std::vector<std::vector<double>> samples(columns);
  for (int n = 0; n < runs; ++n) {
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      std::fprintf(stderr, "%s\n", child.readAllStandardError().right(400).constData());
      fail("a child run failed");
    }
    const QList<QByteArray> words = child.readAllStandardOutput().simplified().split(' ');
    if (static_cast<std::size_t>(words.size()) != columns) fail("a child run printed something else");
    for (std::size_t k = 0; k < columns; ++k) samples[k].push_back(words[static_cast<qsizetype>(k)].toDouble());
  }
  return samples;
}

// One start of a start-up probe: from the launch to its first paint, and
// its peak memory, at the first paint or, running, 1.5 s after start.
struct Start {
  double paintMs = 0;
  double peakKiB = 0;
  double pcre2KiB = 0;
};

Start startOnce(const QString& program, const QString& display, bool running) {
  QTemporaryDir config;
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  if (!display.isEmpty()) {
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  }
  child.setProcessEnvironment(environment);
  const auto launched = std::chrono::system_clock::now().time_since_epoch();
  child.start(program, running ? QStringList{QStringLiteral("--run-ms"), QStringLiteral("1500")} : QStringList{});
  if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    std::fprintf(stderr, "%s ended with %d: %s\n", qPrintable(program), child.exitCode(),
                 child.readAllStandardError().right(400).constData());
    fail("a start-up probe failed");
  }
  Start start;
  bool painted = false;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 2) continue;
    const double value = words[1].toDouble();
    if (words[0] == "first_paint_ns") {
      painted = true;
      start.paintMs = (value - static_cast<double>(std::chrono::nanoseconds(launched).count())) / 1e6;
    }
    if (words[0] == "peak_kib") start.peakKiB = value;
    if (words[0] == "pcre2_kib") start.pcre2KiB = value;
  }
  if (!painted || (running && start.peakKiB == 0)) fail("a start-up probe printed no first paint or peak");
  return start;
}

struct Starts {
  std::vector<double> paintMs, runningKiB, pcre2KiB;
};

// A private X server of its own for the start-ups, as a player's desktop
// has one; without Xvfb they start on the offscreen platform.
class PrivateX {
 public:
  PrivateX() {
    // Unread, its messages would fill the pipe and stop the server.
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
                                          QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) return;
    runningServer = &server;
    // The server writes its display's number once it accepts clients.
    while (!server.canReadLine() && server.waitForReadyRead(10000)) {
    }
    const QByteArray number = server.readLine().trimmed();
    if (!number.isEmpty()) display = QStringLiteral(":") + QString::fromLatin1(number);
  }
  ~PrivateX() {
    runningServer = nullptr;
    server.terminate();
    if (!server.waitForFinished(5000)) server.kill();
  }
  QProcess server;
  QString display;  // empty when there is none
};

// The game and the bare window started by turns, so that both see the same
// load on the machine: runs that end at the first paint, for its time, and
// runs that go on as a player's game does, for the memory.
std::pair<Starts, Starts> startSamples(int runs, int runningRuns, const QString& display) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString game = folder + QStringLiteral("/tavi-startup-probe");
  const QString bare = folder + QStringLiteral("/tavi-bare-window");
  std::pair<Starts, Starts> starts;
  startOnce(game, display, false);  // the file cache warmed
  startOnce(bare, display, false);
  for (int n = 0; n < runs + runningRuns; ++n) {
    const bool running = n >= runs;
    for (auto [program, into] : {std::pair{&game, &starts.first}, std::pair{&bare, &starts.second}}) {
      const Start s = startOnce(*program, display, running);
      if (!running) into->paintMs.push_back(s.paintMs);
      if (running) into->runningKiB.push_back(s.peakKiB);
      if (running) into->pcre2KiB.push_back(s.pcre2KiB);
    }
  }
  return starts;
}

void row(const char* what, Figures f, double against) {
  std::printf("%-40s %10.1f %10.1f %8.2f\n", what, f.median, f.p99, f.median / against);
}

// A kind of press beside its fair floor, both timed by turns.
double pressRows(const char* what, const Samples& s) {
  const Figures press = figures(s.presses), floor = figures(s.floors);
  std::printf("%s\n", what);
  row("  fair floor", floor, floor.median);
  row("  press and release", press, floor.median);
  return press.median / floor.median;
}

std::string option(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == name) return argv[i + 1];
  }
  return {};
}

int argument(int argc, char** argv, const char* name, int fallback) {
  const std::string value = option(argc, argv, name);
  return value.empty() ? fallback : std::max(1, std::atoi(value.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--first-press") return firstPressOfProcess();
  if (argc > 1 && std::string(argv[1]) == "--first-analysis") return firstAnalysis();
  const int presses = argument(argc, argv, "--presses", 5000);
  const int processes = argument(argc, argv, "--processes", 41);
  const int starts = argument(argc, argv, "--starts", 40);
  const int runningStarts = argument(argc, argv, "--running", 10);
  // A first press takes a new game, which costs more than the press.
  const int firstPresses = std::max(1, presses / 5);

  Samples game, first, painting, analysis;
  {
    Window w;
    Floors floors(w.form->size());
    const std::string only = option(argc, argv, "--only");
    if (!only.empty()) {
      if (only == "game") gameSamples(w, floors, presses);
      if (only == "first") firstPressSamples(w, floors, firstPresses);
      if (only == "painting") paintingSamples(w, floors, presses);
      if (only == "face") analysisSamples(w, floors, presses);
      return 0;
    }
    game = gameSamples(w, floors, presses);
    first = firstPressSamples(w, floors, firstPresses);
    painting = paintingSamples(w, floors, presses);
    analysis = analysisSamples(w, floors, presses);
  }
  const QString self = QCoreApplication::applicationFilePath();
  const auto firstOfProcess = childRuns(self, {QStringLiteral("--first-press")}, processes, 6);
  const auto firstAnalysisRuns = childRuns(self, {QStringLiteral("--first-analysis")}, processes, 1);
  const PrivateX x;
  const auto [gameStarts, bareStarts] = startSamples(starts, runningStarts, x.display);

  std::printf("%d presses each (%d first presses of a game), microseconds from the press to the end of the\n"
              "release's frame, both frames timed; each floor timed right after its press\n",
              presses, firstPresses);
  std::printf("%-40s %10s %10s %8s\n", "", "median", "p99", "ratio");
  const double gameRatio = pressRows("game press", game);
  pressRows("first press of a later game", first);
  pressRows("analysis mode, painting press", painting);
  const double faceRatio = pressRows("analysis face", analysis);
  const Figures gamePress = figures(game.presses);
  std::printf("in fresh processes (%d), each press after a pause of 50 ms\n", processes);
  const Figures laterPress = figures(firstOfProcess[2]);
  row("  a game press after the first games", laterPress, laterPress.median);
  row("  first press of a process", figures(firstOfProcess[0]), laterPress.median);
  row("  first press of its second game", figures(firstOfProcess[1]), laterPress.median);
  row("  first analysis of a process", figures(firstAnalysisRuns[0]), laterPress.median);
  std::printf("  page faults in the timed frames: first press of a process %.0f, of its second game %.0f, a\n"
              "  game press after them %.0f (medians)\n",
              figures(firstOfProcess[3]).median, figures(firstOfProcess[4]).median, figures(firstOfProcess[5]).median);
  const double firstRatio = figures(firstOfProcess[0]).median / laterPress.median;
  std::printf("start-up against the bare Qt window, started by turns on %s (%d starts of each to the first\n"
              "paint, then %d run on to 1.5 s after start)\n",
              x.display.isEmpty() ? "the offscreen platform" : "a private Xvfb", starts, runningStarts);
  std::printf("%-40s %10s %10s %8s\n", "", "game", "bare", "ratio");
  const auto startRow = [](const char* what, const std::vector<double>& game, const std::vector<double>& bare) {
    const double g = figures(game).median, b = figures(bare).median;
    std::printf("%-40s %10.1f %10.1f %8.3f\n", what, g, b, b > 0 ? g / b : 0.0);
    return b > 0 ? g / b : 0.0;
  };
  const double startRatio = startRow("  launch to first paint, ms", gameStarts.paintMs, bareStarts.paintMs);
  const double memoryRatio = startRow("  peak memory running, KiB", gameStarts.runningKiB, bareStarts.runningKiB);
  startRow("  regular-expression engine resident, KiB", gameStarts.pcre2KiB, bareStarts.pcre2KiB);
  std::printf("(a game press in the long run: %.1f us)\n", gamePress.median);
  std::printf("fair-floor game-press %.2f analysis-face %.2f first-press-of-process %.2f memory %.3f start %.3f\n",
              gameRatio, faceRatio, firstRatio, memoryRatio, startRatio);
  return 0;
}
