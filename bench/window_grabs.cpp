// Grabs of the real main window in fixed states, to show that a change made
// for speed leaves every pixel as it was:
//
//   tavi-window-grabs DIR            writes one PNG per state into DIR
//   tavi-window-grabs --against DIR  grabs again and compares pixel by pixel
//
// Run it from a build before the change, then --against from the build after,
// once as it is and once with QT_SCALE_FACTOR=2 for a device pixel ratio of 2
// (a grab names its ratio), in the language the locale chooses, as the game
// does: LC_ALL=C and LC_ALL=ja_JP.UTF-8 must show the very same pixels. The comparison exits with 1 when any pixel of any
// state differs, or when what the screen holds after the state's partial
// repaints is not what a whole repaint draws.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/translation.h"
#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace {

struct Window {
  Window() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<ui::MAIN_FORM>(state, *settings);
    form->game().Game_Init();
    form->Form_Load();
  }
  ~Window() { form->close(); }

  ui::Surface& surface() { return form->surface(); }
  QPoint cell(int i) { return surface().pixelRect(surface().find("IMG_B_ON", i)).center(); }
  QPoint centre(const char* name) { return surface().pixelRect(surface().find(name, 0)).center(); }
  void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&surface(), button, {}, at);
  }

  // A game in progress whatever the dice gave: a fixed board, moves and time.
  void fixedGame() {
    form->game().Start();
    form->Clock_Stop();
    form->Cells_Enable();
    for (int i = 0; i < game::kCells; ++i) {
      const auto colour = (i * 7 % 5 == 1 || i % 6 == 0) ? game::Red : game::Blue;
      form->game().board[i] = colour;
      form->Cell_Show(i, colour, game::CellLook::Raised);
    }
    for (int i : {3, 11, 17}) click(cell(i));
    form->Time_Show(42);
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  std::unique_ptr<ui::MAIN_FORM> form;
};

using State = std::pair<const char*, std::function<void(Window&)>>;

const std::vector<State>& states() {
  static const std::vector<State> all{
      {"rest", [](Window&) {}},
      {"game", [](Window& w) { w.fixedGame(); }},
      {"cell_held",
       [](Window& w) {
         w.fixedGame();
         QTest::mousePress(&w.surface(), Qt::LeftButton, {}, w.cell(12));
       }},
      {"face_held",
       [](Window& w) { QTest::mousePress(&w.surface(), Qt::LeftButton, {}, w.centre("IMGFACE")); }},
      {"answer_shown",
       [](Window& w) {
         w.fixedGame();
         w.form->Answer_Label(4, "1");
         w.form->Answer_Label(20, "12");
         w.form->Answer_Label(12, "7");
       }},
      {"analysis_mode", [](Window& w) { w.form->mnuKaisekiMode->trigger(); }},
      {"analysis_done",
       [](Window& w) {
         w.form->mnuKaisekiMode->trigger();
         // Single flips of a whole cross keep the pattern solvable.
         for (int i : {0, 7, 18, 24}) w.click(w.cell(i), Qt::RightButton);
         for (int i : {7, 11, 12, 13, 17}) w.click(w.cell(i));
         w.click(w.centre("IMGFACEK"));
       }},
      {"analysis_stepped",
       [](Window& w) {
         w.form->mnuKaisekiMode->trigger();
         for (int i : {1, 6, 13, 22}) w.click(w.cell(i), Qt::RightButton);
         w.click(w.centre("IMGFACEK"));
         w.click(w.centre("IMG_RIGHT"));
         QTest::mousePress(&w.surface(), Qt::LeftButton, {}, w.centre("IMG_RIGHT"));
       }},
      {"back_to_game",
       [](Window& w) {
         w.form->mnuKaisekiMode->trigger();
         for (int i : {2, 9}) w.click(w.cell(i), Qt::RightButton);
         w.click(w.centre("IMGFACEK"));
         w.form->mnuGameMode->trigger();
       }},
  };
  return all;
}

// The window painted whole. What the screen holds after the state's own,
// partial repaints must be the same, or a repaint left something behind.
QImage grab(const State& state, int& stale) {
  Window w;
  w.form->show();
  QCoreApplication::processEvents();
  state.second(w);
  QCoreApplication::processEvents();
  const QImage whole = w.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  QImage onScreen = w.form->screen()->grabWindow(w.form->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
  onScreen.setDevicePixelRatio(whole.devicePixelRatio());
  // Offscreen, a screen grab comes in device-independent pixels only, so at
  // a higher ratio there is nothing to compare it with.
  if (onScreen.size() == whole.size() && onScreen != whole) {
    std::printf("%-18s the screen differs from a whole repaint\n", state.first);
    ++stale;
  }
  return whole;
}

QString fileName(const QDir& dir, const char* state, double ratio) {
  return dir.filePath(QStringLiteral("%1@%2x.png").arg(QLatin1String(state)).arg(ratio));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // In the language the game itself would choose here.
  app::installTranslation(application);
  const bool compare = argc == 3 && QByteArray(argv[1]) == "--against";
  if (argc != 2 && !compare) {
    std::fprintf(stderr, "usage: tavi-window-grabs DIR | --against DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[argc - 1]));
  int differing = 0;
  for (const State& state : states()) {
    const QImage now = grab(state, differing);
    const QString file = fileName(dir, state.first, now.devicePixelRatio());
    if (!compare) {
      if (!now.save(file)) {
        std::fprintf(stderr, "tavi-window-grabs: cannot write %s\n", qPrintable(file));
        return 2;
      }
      continue;
    }
    const QImage before = QImage(file).convertToFormat(QImage::Format_ARGB32);
    long pixels = before.size() == now.size() ? 0 : -1;
    for (int y = 0; pixels >= 0 && y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) pixels += before.pixel(x, y) != now.pixel(x, y);
    }
    std::printf("%-18s %s\n", qPrintable(QFileInfo(file).fileName()),
                pixels == 0 ? "same" : pixels < 0 ? "other size" : qPrintable(QString::number(pixels) + " pixels differ"));
    differing += pixels != 0;
  }
  return differing == 0 ? 0 : 1;
}
