// Thousands of random presses, releases, keys, menu commands and clock ticks
// on the real window, from a fixed seed, checking after every step that what the
// window shows still matches the game: one image per cell in the board's
// colour, the digits equal to the counters, the faces and arrows of the mode.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>
#include <vector>

#include "game/levels.h"
#include "main_form_fixture.h"

namespace ui::testing {
namespace {

constexpr unsigned kSeed = 20261220;
constexpr int kSteps = 15000;
constexpr game::Board kAllBlue = [] {
  game::Board board{};
  board.fill(game::Blue);
  return board;
}();

// The window with the game's dice taken from the soak's own generator, so a
// seed replays the same puzzles as well as the same events.
class SeededForm : public MAIN_FORM {
 public:
  SeededForm(game::AppState& state, store::Settings& settings, std::mt19937& dice)
      : MAIN_FORM(state, settings), dice(dice) {}
  void Random_Seed() override {}
  double Random_Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(dice) * 0.999999; }

 private:
  std::mt19937& dice;
};

class SoakTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<SeededForm>(state, *settings, dice);
    form->game().Game_Init();
    form->Form_Load();
    // Whatever modal window a step opens is closed from inside its own loop.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      QPointer<QWidget> modal = QApplication::activeModalWidget();
      if (!modal) return;
      ++modalsClosed;
      modal->close();
      if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible()) dialog->reject();
    });
    closer.start();
  }

  // One random thing a player (or the clock) could do.
  void step() {
    if (std::uniform_int_distribution(0, 4)(rng) == 0) return keyStep();
    const int pick = std::uniform_int_distribution(0, 99)(rng);
    if (pick < 40) {
      pressSomewhere();
    } else if (pick < 75) {
      releaseSomething();
    } else if (pick < 89) {
      menuCommand();
    } else if (pick < 92) {
      playTheAnswer();
    } else {
      clockTicks(pick < 99 ? 1 : std::uniform_int_distribution(100, 1000)(rng));
    }
    if (pick % 50 == 0) surface().grab();  // paint it as it stands
  }

  QPoint anywhere() {
    // Mostly on a control, sometimes anywhere on the window or outside it.
    const int where = std::uniform_int_distribution(0, 9)(rng);
    if (where < 7) {
      static const char* const names[] = {"IMG_B_ON", "IMGFACE", "IMGFACEK", "IMG_LEFT", "IMG_RIGHT"};
      const char* name = names[std::uniform_int_distribution(0, 4)(rng)];
      const int index = std::uniform_int_distribution(0, name == names[0] ? 24 : 0)(rng);
      const QRect place = surface().pixelRect(surface().find(name, index));
      return {std::uniform_int_distribution(place.left(), place.right())(rng),
              std::uniform_int_distribution(place.top(), place.bottom())(rng)};
    }
    const int margin = where == 9 ? 60 : 0;
    return {std::uniform_int_distribution(-margin, surface().width() + margin)(rng),
            std::uniform_int_distribution(-margin, surface().height() + margin)(rng)};
  }

  void pressSomewhere() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[std::uniform_int_distribution(0, 3)(rng)];
    if (held.testFlag(button)) return releaseSomething();
    const QPoint at = anywhere();
    note("press " + std::to_string(button) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    held |= button;
    press(button, at);
  }

  void releaseSomething() {
    std::vector<Qt::MouseButton> down;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (held.testFlag(b)) down.push_back(b);
    }
    if (down.empty()) return pressSomewhere();
    const Qt::MouseButton button = down[std::uniform_int_distribution<std::size_t>(0, down.size() - 1)(rng)];
    const QPoint at = anywhere();
    note("release " + std::to_string(button) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    held &= ~Qt::MouseButtons(button);
    release(button, at);
  }

  // A key of the board: the cursor, Space down and up (with Shift, or
  // repeating), Return, Page Up and Page Down.
  void keyStep() {
    const int pick = std::uniform_int_distribution(0, 9)(rng);
    if (pick < 4) {
      static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
      return keyClick(arrows[pick]);
    }
    if (pick < 7) {
      const bool shift = std::uniform_int_distribution(0, 2)(rng) == 0;
      note(std::string(spaceHeld ? "space up" : "space down") + (shift ? " with shift" : ""));
      spaceHeld = !spaceHeld;
      QTest::simulateEvent(&surface(), spaceHeld, Qt::Key_Space, shift ? Qt::ShiftModifier : Qt::NoModifier,
                           QStringLiteral(" "), false);
      keyPresses += spaceHeld && surface().heldWithoutPointer();
      return;
    }
    if (pick == 7 && spaceHeld) {
      note("space repeats");
      QTest::simulateEvent(&surface(), false, Qt::Key_Space, {}, QStringLiteral(" "), true);
      QTest::simulateEvent(&surface(), true, Qt::Key_Space, {}, QStringLiteral(" "), true);
      return;
    }
    static const Qt::Key others[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_PageUp, Qt::Key_PageDown};
    keyClick(others[std::uniform_int_distribution(0, 3)(rng)]);
  }

  void keyClick(Qt::Key key) {
    note("key " + QKeySequence(key).toString().toStdString());
    QTest::keyClick(&surface(), key);
  }

  void menuCommand() {
    // Only what a player can reach: shown, enabled items.
    std::vector<QAction*> items{form->START_MENU, form->RETRY_MENU, form->Answer_Menu, form->Undo_MENU,
                                form->mnuGameMode, form->mnuKaisekiMode, form->mnuClear, form->HiScore_MENU,
                                form->ABOUT_MENU};
    for (const game::LevelInfo& level : game::kLevels) items.push_back(form->Level_Menu[level.number]);
    // Undo is the one a player repeats most.
    items.push_back(form->Undo_MENU);
    QAction* item = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
    if (!item->isVisible() || !item->isEnabled()) return;
    note("menu " + item->text().toStdString());
    item->trigger();
  }

  // A player who read the Answer presses the puzzle's cells, which clears it
  // and may set a record.
  void playTheAnswer() {
    if (held != Qt::NoButton || spaceHeld || form->playMode() != 0) return;
    note("play the answer");
    const game::Game& game = form->game();
    for (int n = 0; n < game.Question_Length(); ++n) click(Qt::LeftButton, centre("IMG_B_ON", game.Question_Cell[n]));
  }

  void clockTicks(int count) {
    note("ticks " + std::to_string(count));
    for (int t = 0; t < count && form->Clock_Running(); ++t) form->game().Clock_Tick();
  }

  void note(std::string what) {
    recent.push_back(std::move(what));
    if (recent.size() > 12) recent.pop_front();
  }

  // What is wrong with the window now, or "" when it tells the truth.
  std::string fault() {
    std::ostringstream out;
    const game::Game& game = form->game();
    if (game.Undo_Count < 0 || game.Undo_Count > game::kMaxMoves) out << "Undo_Count " << game.Undo_Count << "; ";
    if (game.Game_Time < 0 || game.Game_Time > game::kMaxTime) out << "Game_Time " << game.Game_Time << "; ";
    const int digits[] = {game.Undo_Count / 10, game.Undo_Count % 10, game.Game_Time / 100, game.Game_Time / 10 % 10,
                          game.Game_Time % 10};
    const char* const positions[] = {"IMGP10", "IMGP1", "IMGTIM100", "IMGTIM10", "IMGTIM1"};
    for (int p = 0; p < 5; ++p) {
      if (shownOf(positions[p], 10) != std::vector<int>{digits[p]}) out << positions[p] << " wrong; ";
    }
    const bool analysis = form->playMode() == 1;
    if (form->playMode() != 0 && !analysis) out << "Play_Mode " << form->playMode() << "; ";
    if (form->mnuClear->isVisible() != analysis || form->START_MENU->isVisible() == analysis) out << "menus; ";
    if (!spaceHeld && surface().heldWithoutPointer()) out << "a key's press outlived the key; ";
    const bool nothingHeld = held == Qt::NoButton && !spaceHeld;
    if (nothingHeld) {
      if (surface().heldControl() != Surface::kNone) out << "a control still held; ";
      for (int i = 0; i < game::kCells; ++i) {
        const std::string want = game.board[i] == game::Blue ? "IMG_B_ON" : "IMG_R_ON";
        if (shownCellImage(i) != want) out << "cell " << i << " shows '" << shownCellImage(i) << "'; ";
      }
      if (shownOf("IMGFACE", 4).size() != 1 || visible("IMGFACE", 3)) out << "game face; ";
    }
    if (!analysis) {
      if (!shownOf("IMGFACEK", 2).empty() || !shownOf("IMG_LEFT", 3).empty() || !shownOf("IMG_RIGHT", 3).empty())
        out << "analysis controls in game mode; ";
      return out.str();
    }
    for (const char* arrow : {"IMG_LEFT", "IMG_RIGHT"}) {
      const std::vector<int> shown = shownOf(arrow, 3);
      // Element 2 lies over the rest; without it, 0 or 1 covers the digits.
      if (shown.empty()) out << arrow << " leaves the digits bare; ";
      // A hidden arrow may stay enabled (it takes no press), a shown one may not be dead.
      if (visible(arrow, 0) && !control(arrow, 0).enabled) out << arrow << "(0) shown but disabled; ";
      if (nothingHeld && shown.size() != 1) out << arrow << " shows " << shown.size() << " images; ";
    }
    if (nothingHeld && shownOf("IMGFACEK", 2) != std::vector<int>{0}) out << "analysis face; ";
    // The numbers are none at all, or those of the way the arrows stand at.
    solver::Press_Pattern pattern;
    form->kaisekiMode().results().Answer_Pattern(pattern);
    std::vector<std::string> shown, way;
    for (int i = 0; i < game::kCells; ++i) {
      if (visible("Answer_Label", i)) shown.push_back(control("Answer_Label", i).caption.toStdString());
      way.push_back(pattern[i] == 0 ? std::to_string(1 + std::count(pattern.begin(), pattern.begin() + i, 0)) : "");
    }
    std::erase(way, "");
    if (!shown.empty() && shown != way) out << "numbers of no current way; ";
    return out.str();
  }

  std::vector<int> shownOf(const char* name, int count) {
    std::vector<int> shown;
    for (int k = 0; k < count; ++k) {
      if (visible(name, k)) shown.push_back(k);
    }
    return shown;
  }

  std::string history() {
    std::string text;
    for (const std::string& what : recent) text += "\n  " + what;
    return text;
  }

  std::mt19937 rng{kSeed};
  std::mt19937 dice{kSeed + 1};
  QTimer closer;
  int modalsClosed = 0;
  int keyPresses = 0;  // Space presses that took a control
  Qt::MouseButtons held;
  bool spaceHeld = false;
  std::deque<std::string> recent;
};

TEST_F(SoakTest, WindowTellsTheTruthThroughRandomPlay) {
  int cleared = 0, analyses = 0, longestTime = 0;
  for (int n = 0; n < kSteps; ++n) {
    step();
    // The event loop turns between two inputs, as it does for a player: what
    // a step left for later (the end of a press whose key went to a dialog)
    // is done before the window is checked.
    QApplication::processEvents();
    const std::string wrong = fault();
    ASSERT_EQ(wrong, "") << "seed " << kSeed << ", step " << n << ", last steps:" << history();
    cleared += visible("IMGFACE", 1) || (visible("IMGFACE", 2) && form->game().board == kAllBlue);
    analyses += control("lblTimer").caption.startsWith(u"回答数");
    longestTime = std::max<int>(longestTime, form->game().Game_Time);
  }
  // The run reached the places it is meant to shake.
  EXPECT_GT(analyses, 0);
  EXPECT_GT(cleared, 0);
  EXPECT_EQ(longestTime, game::kMaxTime);
  EXPECT_GT(modalsClosed, 0);
  EXPECT_GT(keyPresses, 0);
  RecordProperty("modals_closed", modalsClosed);
  RecordProperty("key_presses", keyPresses);
}

}  // namespace
}  // namespace ui::testing
