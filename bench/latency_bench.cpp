// Input latency on the real main window, offscreen: the time from a press on
// a control to the end of the repainted frame, against a bare widget that
// repaints one 32 x 32 picture per press, measured in the same run.
//
//   tavi-bench-latency [--presses N] [--processes N] [--only game|painting|face]
//
// --only runs one kind of press and no child processes, for a profiler.
// Each sample is the press, the release and the event processing that
// repaints the window; a sample in which no paint reached the widget is an
// error, so every figure includes a real repaint. The first analysis in a
// fresh process is timed in child processes of this program. The last line,
// "game-press R1 analysis-face R2", gives the two ratios of the medians to
// the floor's for a script to read.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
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

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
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

// The floor, sampled between the window's samples so that both see the
// same load on the machine.
struct Floor {
  explicit Floor(QSize size) : target(size), counter(target) {
    target.show();
    while (counter.paints == 0) QCoreApplication::processEvents();
  }
  void sample() { samples.push_back(timedClick(target, counter, {16, 16}, Qt::LeftButton)); }

  BareTarget target;
  PaintCounter counter;
  std::vector<double> samples;
};

// Game presses at the practice level, where a clear never asks for a name;
// a new game (not timed) whenever the last one ended or nears 99 moves.
std::vector<double> gameSamples(Window& w, Floor& floor, int presses) {
  w.form->game().Level_Change(1);
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    game::Game& g = w.form->game();
    if (n == 0 || g.Undo_Count >= 90 || game::Board_Cleared(g.board) || !w.form->clock().isActive()) {
      g.Start();
      QCoreApplication::processEvents();
    }
    const int cell = n * 7 % game::kCells;
    const std::int16_t colour = g.board[cell];
    floor.sample();
    samples.push_back(timedClick(w.surface(), *w.counter, w.centre("IMG_B_ON", cell), Qt::LeftButton));
    if (g.board[cell] == colour) fail("a game press that flipped nothing");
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

std::vector<double> analysisSamples(Window& w, Floor& floor, int presses) {
  w.form->mnuKaisekiMode->trigger();
  std::mt19937 random(15);
  std::vector<double> samples;
  for (int n = 0; n < presses; ++n) {
    paintPattern(w, random);
    floor.sample();
    samples.push_back(timedClick(w.surface(), *w.counter, w.centre("IMGFACEK", 0), Qt::LeftButton));
    if (w.form->surface().control("lblTimer", 0).caption.isEmpty()) fail("an analysis that showed nothing");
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

  std::vector<double> game, painting, analysis;
  Figures floor;
  {
    Window w;
    Floor bare(w.surface().size());
    const std::string only = option(argc, argv, "--only");
    if (!only.empty()) {
      if (only == "game") gameSamples(w, bare, presses);
      if (only == "painting") paintingSamples(w, bare, presses);
      if (only == "face") analysisSamples(w, bare, presses);
      return 0;
    }
    game = gameSamples(w, bare, presses);
    painting = paintingSamples(w, bare, presses);
    analysis = analysisSamples(w, bare, presses);
    floor = figures(bare.samples);
  }
  const Figures first = firstAnalysisFigures(QCoreApplication::applicationFilePath(), processes);

  std::printf("%d presses each, microseconds from press to repainted frame\n", presses);
  std::printf("%-34s %10s %10s %8s\n", "", "median", "p99", "ratio");
  const Figures gamePress = figures(game);
  const Figures facePress = figures(analysis);
  row("bare widget, one picture (floor)", floor, floor.median);
  row("game press", gamePress, floor.median);
  row("analysis mode, painting press", figures(painting), floor.median);
  row("analysis face press", facePress, floor.median);
  std::printf("%-34s %10.1f %10.1f   (%d processes)\n", "first analysis in a process", first.median, first.p99,
              processes);
  std::printf("game-press %.2f analysis-face %.2f\n", gamePress.median / floor.median,
              facePress.median / floor.median);
  return 0;
}
