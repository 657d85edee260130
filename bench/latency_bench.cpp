// Input latency on the real main window, offscreen: the time from a press on
// a control to the end of the repainted frame, measured in the same run
// against two floors: a bare widget that repaints one 32 x 32 picture per
// press, and the true floor of each press, a widget that repaints exactly
// the rectangles that press repainted, each with one copy of the game's own
// pictures as the window showed them.
//
//   tavi-bench-latency [--presses N] [--processes N] [--only game|first|painting|face]
//
// --only runs one kind of press and no child processes, for a profiler.
// Each sample is the press, the release and the event processing that
// repaints the window; a sample in which no paint reached the widget is an
// error, so every figure includes a real repaint. The first press of a game
// is sampled apart from the presses that follow it: it enables Undo on the
// menu bar. The first analysis in a fresh process is timed in child
// processes of this program. The last line, "game-press R1 analysis-face R2
// true-floor game-press T1 first-press T2 analysis-face T3", is for a script
// to read: R1 and R2 are the medians against the one-picture floor's, T1 and
// T3 against their true floors', T2 the first press against a game press.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace {

using Clock = QElapsedTimer;

// Counts the paint events a widget receives, and keeps what they repainted.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
  int paints = 0;
  QRegion painted;  // since the last call of takePainted
  QRegion takePainted() { return std::exchange(painted, QRegion()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return QObject::eventFilter(watched, event);
  }
};

// The floor: a bare widget of the window's size that swaps one 32 x 32
// picture on every press and repaints just that picture, kept in the
// painter's fastest form as the window keeps its own.
class BareTarget : public QWidget {
 public:
  explicit BareTarget(QSize size) : blue(fastest(art::Picture::CellBlueRaised)), red(fastest(art::Picture::CellRedRaised)) {
    setFixedSize(size);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    showRed = !showRed;
    update(QRect(0, 0, 32, 32));
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, showRed ? red : blue);
  }

 private:
  static QImage fastest(art::Picture which) {
    return art::picture(which).scaled(32, 32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  QImage blue, red;
  bool showRed = false;
};

// What a press repainted, and the pictures that repaint it at least cost:
// one for each rectangle of the region.
struct Repaint {
  QRegion region;
  std::vector<std::pair<QPoint, QImage>> blits;
};

// The true floor of a press: a widget of the window's size that repaints the
// same region in one update, copying each of its rectangles in one piece,
// from a picture of what the window shows there (its own pictures, drawn
// once beforehand) kept in the painter's fastest form.
class TrueFloor : public QWidget {
 public:
  explicit TrueFloor(QSize size) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel it repaints is copied
  }

  // The copies that repaint region as surface shows it now.
  static Repaint plan(ui::Surface& surface, const QRegion& region) {
    // What the screen shows, read without painting anything again.
    const QRect inWindow(surface.mapTo(surface.window(), QPoint()), surface.size());
    const QImage frame = surface.screen()
                             ->grabWindow(surface.window()->winId())
                             .toImage()
                             .copy(inWindow)
                             .convertToFormat(QImage::Format_RGB32);
    Repaint repaint{region, {}};
    for (const QRect& r : region) repaint.blits.emplace_back(r.topLeft(), frame.copy(r));
    return repaint;
  }
  void replay(Repaint repaint) { now = std::move(repaint); }

 protected:
  void mousePressEvent(QMouseEvent*) override { update(now.region); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const auto& [at, picture] : now.blits) painter.drawImage(at, picture);
  }

 private:
  Repaint now;
};

struct Figures {
  double median = 0;
  double p99 = 0;
};

Figures figures(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) { return samples[static_cast<std::size_t>(q * (samples.size() - 1))]; };
  return {at(0.5), at(0.99)};
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "tavi-bench-latency: %s\n", what);
  std::exit(1);
}

// One timed sample: the press and release at a point of widget, then the
// repaint, in microseconds. Fails unless a paint reached counter's widget.
double timedClick(QWidget& widget, const PaintCounter& counter, QPoint at, Qt::MouseButton button) {
  const int before = counter.paints;
  Clock clock;
  clock.start();
  QTest::mousePress(&widget, button, {}, at);
  QTest::mouseRelease(&widget, button, {}, at);
  QCoreApplication::processEvents();
  const double micros = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
  if (counter.paints == before) fail("a sample without a repaint");
  return micros;
}

// The program's main window with a store of its own, shown and painted.
struct Window {
  Window() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<ui::MAIN_FORM>(state, *settings);
    counter = new PaintCounter(form->surface());
    form->game().Game_Init();
    form->Form_Load();
    waitForPaint();
  }
  ~Window() { form->close(); }

  void waitForPaint() {
    Clock clock;
    clock.start();
    while (counter->paints == 0 && clock.elapsed() < 5000) QCoreApplication::processEvents();
    if (counter->paints == 0) fail("the window never painted");
  }
  ui::Surface& surface() { return form->surface(); }
  QPoint centre(const char* name, int index) { return surface().pixelRect(surface().find(name, index)).center(); }
  void click(const char* name, int index, Qt::MouseButton button) {
    QTest::mouseClick(&surface(), button, {}, centre(name, index));
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  std::unique_ptr<ui::MAIN_FORM> form;
  PaintCounter* counter = nullptr;
};

// The floors, sampled between the window's samples so that all see the
// same load on the machine: the bare widget before each, and the true
// floor of the press just made after it, into the samples given.
struct Floor {
  explicit Floor(QSize size) : target(size), counter(target), truly(size), trulyCounter(truly) {
    for (QWidget* widget : {static_cast<QWidget*>(&target), static_cast<QWidget*>(&truly)}) widget->show();
    while (counter.paints == 0 || trulyCounter.paints == 0) QCoreApplication::processEvents();
  }
  void sample() { samples.push_back(timedClick(target, counter, {16, 16}, Qt::LeftButton)); }
  // After a timed press on the window, whose paints w counted.
  void sampleTruly(ui::Surface& surface, PaintCounter& painted, std::vector<double>& into) {
    const QRegion region = painted.takePainted();
    if (region.isEmpty()) return;
    truly.replay(TrueFloor::plan(surface, region));
    trulyCounter.takePainted();
    into.push_back(timedClick(truly, trulyCounter, {0, 0}, Qt::LeftButton));
    if (trulyCounter.takePainted() != region) fail("a true floor that repainted another region");
  }

  BareTarget target;
  PaintCounter counter;
  TrueFloor truly;
  PaintCounter trulyCounter;
  std::vector<double> samples;
  std::vector<double> gameFloor, faceFloor;
};

// A game press on cell, timed, and checked to have flipped it. Each kind of
// timed press is a function of its own, which a profiler can single out
// (valgrind --tool=callgrind --toggle-collect='*gamePress*').
[[gnu::noinline]] double gamePress(Window& w, int cell) {
  const game::Game& g = w.form->game();
  const std::int16_t colour = g.board[cell];
  const double micros = timedClick(w.surface(), *w.counter, w.centre("IMG_B_ON", cell), Qt::LeftButton);
  if (g.board[cell] == colour) fail("a game press that flipped nothing");
  return micros;
}

// A new game at the practice level, where a clear never asks for a name.
void newGame(Window& w) {
  w.form->game().Start();
  QCoreApplication::processEvents();
}

// Game presses after the first of their game; a new game and its first
// press (neither timed) whenever the last one ended or nears 99 moves.
std::vector<double> gameSamples(Window& w, Floor& floor, int presses) {
  w.form->game().Level_Change(1);
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    game::Game& g = w.form->game();
    if (n == 0 || g.Undo_Count >= 90 || game::Board_Cleared(g.board) || !w.form->clock().isActive()) {
      newGame(w);
      w.click("IMG_B_ON", 12, Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    floor.sample();
    w.counter->takePainted();
    samples.push_back(gamePress(w, n * 7 % game::kCells));
    floor.sampleTruly(w.surface(), *w.counter, floor.gameFloor);
  }
  return samples;
}

// The first press of each of a run of new games.
std::vector<double> firstPressSamples(Window& w, Floor& floor, int presses) {
  w.form->game().Level_Change(1);
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    newGame(w);
    floor.sample();
    samples.push_back(gamePress(w, n * 7 % game::kCells));
  }
  return samples;
}

// Single flips on the analysis pad; every pattern is fine, none is analysed.
std::vector<double> paintingSamples(Window& w, Floor& floor, int presses) {
  w.form->mnuKaisekiMode->trigger();
  QCoreApplication::processEvents();
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    const int cell = n * 7 % game::kCells;
    const std::int16_t colour = w.form->game().board[cell];
    floor.sample();
    samples.push_back(timedClick(w.surface(), *w.counter, w.centre("IMG_B_ON", cell), Qt::LeftButton));
    if (w.form->game().board[cell] == colour) fail("a painting press that flipped nothing");
  }
  return samples;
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
[[gnu::noinline]] double facePress(Window& w) {
  const double micros = timedClick(w.surface(), *w.counter, w.centre("IMGFACEK", 0), Qt::LeftButton);
  if (w.form->surface().control("lblTimer", 0).caption.isEmpty()) fail("an analysis that showed nothing");
  return micros;
}

std::vector<double> analysisSamples(Window& w, Floor& floor, int presses) {
  w.form->mnuKaisekiMode->trigger();
  std::mt19937 random(15);
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    paintPattern(w, random);
    floor.sample();
    w.counter->takePainted();
    samples.push_back(facePress(w));
    floor.sampleTruly(w.surface(), *w.counter, floor.faceFloor);
  }
  return samples;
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
  const double micros = timedClick(w.surface(), *w.counter, w.centre("IMGFACEK", 0), Qt::LeftButton);
  std::printf("%.1f\n", micros);
  return 0;
}

Figures firstAnalysisFigures(const QString& self, int processes) {
  std::vector<double> samples;
  for (int n = 0; n < processes; ++n) {
    QProcess child;
    child.start(self, {QStringLiteral("--first-analysis")});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) fail("a first-analysis run failed");
    samples.push_back(child.readAllStandardOutput().trimmed().toDouble());
  }
  return figures(samples);
}

void row(const char* what, Figures f, double floorMedian) {
  std::printf("%-34s %10.1f %10.1f %8.2f\n", what, f.median, f.p99, f.median / floorMedian);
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
  if (argc > 1 && std::string(argv[1]) == "--first-analysis") return firstAnalysis();
  const int presses = argument(argc, argv, "--presses", 5000);
  const int processes = argument(argc, argv, "--processes", 21);
  // A first press takes a new game, which costs more than the press.
  const int firstPresses = std::max(1, presses / 5);

  std::vector<double> game, first, painting, analysis;
  Figures floor, gameFloor, faceFloor;
  {
    Window w;
    Floor bare(w.surface().size());
    const std::string only = option(argc, argv, "--only");
    if (!only.empty()) {
      if (only == "game") gameSamples(w, bare, presses);
      if (only == "first") firstPressSamples(w, bare, firstPresses);
      if (only == "painting") paintingSamples(w, bare, presses);
      if (only == "face") analysisSamples(w, bare, presses);
      return 0;
    }
    game = gameSamples(w, bare, presses);
    first = firstPressSamples(w, bare, firstPresses);
    painting = paintingSamples(w, bare, presses);
    analysis = analysisSamples(w, bare, presses);
    floor = figures(bare.samples);
    gameFloor = figures(bare.gameFloor);
    faceFloor = figures(bare.faceFloor);
  }
  const Figures firstAnalysis = firstAnalysisFigures(QCoreApplication::applicationFilePath(), processes);

  std::printf("%d presses each (%d first presses), microseconds from press to repainted frame\n", presses,
              firstPresses);
  std::printf("%-34s %10s %10s %8s\n", "", "median", "p99", "ratio");
  const Figures gamePress = figures(game);
  const Figures firstPress = figures(first);
  const Figures facePress = figures(analysis);
  row("bare widget, one picture (floor)", floor, floor.median);
  row("game press", gamePress, floor.median);
  row("first press of a game", firstPress, floor.median);
  row("analysis mode, painting press", figures(painting), floor.median);
  row("analysis face press", facePress, floor.median);
  std::printf("against the true floor of each press\n");
  row("game press, true floor", gameFloor, gameFloor.median);
  row("game press", gamePress, gameFloor.median);
  row("first press, against a game press", firstPress, gamePress.median);
  row("analysis face, true floor", faceFloor, faceFloor.median);
  row("analysis face press", facePress, faceFloor.median);
  std::printf("%-34s %10.1f %10.1f   (%d processes)\n", "first analysis in a process", firstAnalysis.median,
              firstAnalysis.p99, processes);
  std::printf("game-press %.2f analysis-face %.2f true-floor game-press %.2f first-press %.2f analysis-face %.2f\n",
              gamePress.median / floor.median, facePress.median / floor.median, gamePress.median / gameFloor.median,
              firstPress.median / gamePress.median, facePress.median / faceFloor.median);
  return 0;
}
