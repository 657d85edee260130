// The press rules as one table: event sequences with both buttons, Space,
// the mode keys and modal windows opened inside a press or a release are
// played through the window system onto the real main window, and the
// requests it made and how it looks at the end are compared with the rules.
// A mouse release made while a modal window is up goes where the window
// system sends it: not to the blocked main window.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main_form_fixture.h"

namespace ui::testing {
namespace {

// The main window, writing the requests a press can lead to into a trace:
// "down i" and "up i" for a cell shown pressed and raised again, "face k"
// for a game face shown by the clear test, "off" for the board disabled,
// "start" for the clock started, "faceK down"/"faceK up" for the analysis
// face, "result best/total", "box" for the no-solution message and "record"
// for the record table, written once the table is up (one asked for while
// another modal window is up never shows). A modal window it opens plays
// the steps given for it and is then closed with Return. Its puzzles press the cells in turn
// from 0, three at level 1: the set-up's Start takes 0, 1 and 2.
class TracingForm : public MAIN_FORM {
 public:
  using MAIN_FORM::MAIN_FORM;

  std::vector<std::string> trace;
  std::function<void()> insideModal;  // played once the next modal window is up
  int drawn = 0;

  void Cell_Show(int i, game::CellColour colour, game::CellLook look) override {
    if (look == game::CellLook::Pressed) {
      trace.push_back("down " + std::to_string(i));
    } else if (surface().control("IMG_B_OFF", i).visible || surface().control("IMG_R_OFF", i).visible) {
      trace.push_back("up " + std::to_string(i));
    }
    MAIN_FORM::Cell_Show(i, colour, look);
  }
  void Face_Show(int face, bool shown) override {
    if (shown) trace.push_back("face " + std::to_string(face));
    MAIN_FORM::Face_Show(face, shown);
  }
  void Cells_Disable() override {
    trace.push_back("off");
    MAIN_FORM::Cells_Disable();
  }
  void Clock_Start() override {
    trace.push_back("start");
    MAIN_FORM::Clock_Start();
  }
  void FaceK_Show(int image, bool shown) override {
    if (shown) trace.push_back(image == 1 ? "faceK down" : "faceK up");
    MAIN_FORM::FaceK_Show(image, shown);
  }
  void Result_Show(int best, int total) override {
    trace.push_back("result " + std::to_string(best) + "/" + std::to_string(total));
    MAIN_FORM::Result_Show(best, total);
  }
  void NoAnswer_Tell() override {
    trace.push_back("box");
    playInsideTheModal();
    MAIN_FORM::NoAnswer_Tell();
  }
  void HiScore_Open() override {
    playInsideTheModal("record");
    MAIN_FORM::HiScore_Open();
  }
  double Random_Next() override { return (drawn++ % game::kCells + 0.5) / game::kCells; }

 private:
  void playInsideTheModal(const char* shown = nullptr) {
    QTimer::singleShot(0, this, [this, shown] {
      if (shown && QApplication::activeModalWidget()) trace.push_back(shown);
      if (insideModal) std::exchange(insideModal, nullptr)();
      if (QWidget* modal = QApplication::activeModalWidget()) {
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
      }
    });
  }
};

enum class Setup {
  GameOneFromClear,        // level 1, a started game one press on 12 from all blue
  RecordGameOneFromClear,  // the same at level 2, where a clear beats the empty record
  AnalysisBlue,            // analysis mode on an all-blue pad
  AnalysisRedCorner,       // analysis mode with only cell 0 red
};

enum class Act { Down, Up, UpOverItem, Key, SpaceDown, SpaceUp, Type, HighScoreMenu };

constexpr int kFace = -1;  // the place of the game face and the analysis face

struct Step {
  Act act;
  Qt::MouseButton button = Qt::NoButton;
  int place = 0;  // a cell, or kFace
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = {};
  const char* text = "";
  std::vector<Step> insideModal = {};  // played in the modal window this step opens
  QAction* MAIN_FORM::*item = nullptr;  // of the open menu, for UpOverItem
};

Step down(Qt::MouseButton button, int place, std::vector<Step> inside = {}) {
  return {Act::Down, button, place, Qt::Key_unknown, {}, "", std::move(inside)};
}
Step up(Qt::MouseButton button, int place, std::vector<Step> inside = {}) {
  return {Act::Up, button, place, Qt::Key_unknown, {}, "", std::move(inside)};
}
// The button let go over an item of the menu that is open.
Step upOverItem(Qt::MouseButton button, QAction* MAIN_FORM::*item) {
  return {Act::UpOverItem, button, 0, Qt::Key_unknown, {}, "", {}, item};
}
Step key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { return {Act::Key, Qt::NoButton, 0, k, modifiers}; }
Step spaceDown(std::vector<Step> inside = {}) {
  return {Act::SpaceDown, Qt::NoButton, 0, Qt::Key_Space, {}, "", std::move(inside)};
}
Step spaceUp() { return {Act::SpaceUp, Qt::NoButton, 0, Qt::Key_Space}; }
Step type(const char* text) { return {Act::Type, Qt::NoButton, 0, Qt::Key_unknown, {}, text}; }
Step highScoreMenu(std::vector<Step> inside) {
  return {Act::HighScoreMenu, Qt::NoButton, 0, Qt::Key_unknown, {}, "", std::move(inside)};
}

// How the window looks at the end: each cell as b/r (blue/red, raised) or
// B/R (pressed), rows split by '/'; the game face shown; whether the board
// takes presses; the move count.
struct Look {
  const char* board;
  int face;
  bool boardOn;
  int moves;
};

struct PressCase {
  const char* name;
  Setup setup;
  std::vector<Step> steps;
  std::vector<std::string> trace;
  Look look;
  // Empty where the rules alone give the row; otherwise what a mend of the
  // program changes against the program before it.
  const char* mended;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

const char* const kBlue = "bbbbb/bbbbb/bbbbb/bbbbb/bbbbb";
constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;

const PressCase kCases[] = {
    {"ALeftClickIsAGamePressWithTheClearTestOnRelease", Setup::GameOneFromClear,
     {down(L, 12), up(L, 12)},
     {"down 12", "up 12", "face 1", "off"},
     {kBlue, 1, false, 1}, ""},
    {"TheRightAndMiddleButtonsDoNothingInGameMode", Setup::GameOneFromClear,
     {down(R, 12), up(R, 12), down(M, 12), up(M, 12)},
     {},
     {"bbbbb/bbrbb/brrrb/bbrbb/bbbbb", 0, true, 0}, ""},
    {"ASecondButtonGoesToTheCellHeldByTheFirst", Setup::GameOneFromClear,
     {down(L, 0), down(R, 24), up(R, 24), up(L, 24)},
     {"down 0", "up 0", "face 0"},
     {"rrbbb/rbrbb/brrrb/bbrbb/bbbbb", 0, true, 1}, ""},
    {"AReleaseThatNeverCameIsFinishedBeforeTheNextPress", Setup::GameOneFromClear,
     {down(L, 0), down(L, 24), up(L, 24)},
     {"down 0", "up 0", "face 0", "down 24", "up 24", "face 0"},
     {"rrbbb/rbrbb/brrrb/bbrbr/bbbrr", 0, true, 2}, ""},
    {"TheAnalysisFaceRunsTheAnalysisOnTheLeftRelease", Setup::AnalysisRedCorner,
     {down(L, kFace), up(L, kFace)},
     {"faceK down", "result 0/0", "box", "faceK up"},
     {"rbbbb/bbbbb/bbbbb/bbbbb/bbbbb", 0, true, 0}, ""},
    {"TheRightReleaseOfTheAnalysisFaceGoesToTheBoxAndIsNotSentAgain", Setup::AnalysisRedCorner,
     {down(L, kFace), down(R, kFace), up(L, kFace, {up(R, kFace)}), down(L, 24), up(L, 24)},
     {"faceK down", "result 0/0", "box", "faceK up", "down 24", "up 24"},
     {"rbbbb/bbbbb/bbbbb/bbbbb/bbbbr", 0, true, 0},
     "the analysis ran again, a second box, and cell 24 stayed pressed"},
    // A box opened while the next press finishes a lost release takes that
    // press's release as well: the press is not started under the box.
    {"ALostReleaseThatOpensTheBoxInsideTheNextPressTakesThatPress", Setup::AnalysisRedCorner,
     {down(L, kFace), down(L, 24, {up(L, 24)})},
     {"faceK down", "result 0/0", "box", "faceK up"},
     {"rbbbb/bbbbb/bbbbb/bbbbb/bbbbb", 0, true, 0},
     "cell 24 was pressed after the box and stayed pressed"},
    {"APaintingPressHeldAcrossCtrlGIsAGamePressOnRelease", Setup::AnalysisBlue,
     {down(L, 0), up(L, 0), down(L, 0), key(Qt::Key_G, Ctrl), up(L, 0)},
     {"down 0", "up 0", "down 0", "up 0", "face 1", "off"},
     {kBlue, 1, false, 0},
     "the press's single flip was released without the clear test"},
    {"ARightPressHeldAcrossCtrlGIsReleasedRaised", Setup::AnalysisBlue,
     {down(R, 12), key(Qt::Key_G, Ctrl), up(R, 12)},
     {"down 12", "up 12"},
     {"bbbbb/bbrbb/brrrb/bbrbb/bbbbb", 0, true, 0}, ""},
    {"AGameFacePressHeldAcrossCtrlAOnlyBringsTheFaceUp", Setup::GameOneFromClear,
     {down(L, kFace), key(Qt::Key_A, Ctrl), up(L, kFace)},
     {},
     {"bbbbb/bbrbb/brrrb/bbrbb/bbbbb", 0, true, 0}, ""},
    {"AnAnalysisFacePressHeldAcrossCtrlGDoesNothing", Setup::AnalysisRedCorner,
     {down(L, kFace), key(Qt::Key_G, Ctrl), up(L, kFace)},
     {"faceK down"},
     {"rbbbb/bbbbb/bbbbb/bbbbb/bbbbb", 0, true, 0}, ""},
    {"TheRecordTableFromTheFirstReleaseTakesTheSecondAndSpaceStillPlays", Setup::RecordGameOneFromClear,
     {down(L, 12), down(R, 12), up(L, 12, {up(R, 12), type("AB")}), key(Qt::Key_A, Ctrl), spaceDown(), spaceUp()},
     {"down 12", "up 12", "face 1", "off", "record", "down 12", "up 12"},
     {"bbbbb/bbbbb/bbrbb/bbbbb/bbbbb", 1, true, 1},
     "the surface still held the cell, so Space did nothing until a mouse click"},
    {"ADialogFromTheKeyboardTakesTheReleaseOfAHeldCell", Setup::GameOneFromClear,
     {down(L, 12), highScoreMenu({up(L, 12)})},
     {"down 12", "record", "up 12", "face 1", "off"},
     {kBlue, 1, false, 1},
     "the cell stayed pressed until the next mouse press"},
    // Alt+G opens the Game menu, which the window system gives the release
    // to; Escape closes the menu and then leaves the menu bar.
    {"ACellReleasedInAMenuOpenedFromTheKeyboardComesUpAndIsTested", Setup::GameOneFromClear,
     {down(L, 12), key(Qt::Key_G, Alt), up(L, 12), key(Qt::Key_Escape), key(Qt::Key_Escape)},
     {"down 12", "up 12", "face 1", "off"},
     {kBlue, 1, false, 1},
     "the cell stayed pressed, the clear untested and the clock running until the next mouse press"},
    // Let go over "High Score": the table that item opens, then the clear's
    // own record dialog once the table has closed.
    {"ACellReleasedOverHighScoreOpensTheTableThenTheClearsRecordDialog", Setup::RecordGameOneFromClear,
     {down(L, 12), key(Qt::Key_G, Alt), upOverItem(L, &MAIN_FORM::HiScore_MENU)},
     {"down 12", "record", "up 12", "face 1", "off", "record"},
     {kBlue, 1, false, 1},
     "the clear was tested inside the table, and its record dialog never came"},
    {"TheGameFaceReleasedInAMenuOpenedFromTheKeyboardStarts", Setup::GameOneFromClear,
     {down(L, kFace), key(Qt::Key_G, Alt), up(L, kFace), key(Qt::Key_Escape), key(Qt::Key_Escape)},
     {"start"},
     {"rbrbb/rrbrr/rbbbb/bbbbb/bbbbb", 0, true, 0},
     "the face stayed pressed until the next mouse press, which started a puzzle first"},
    {"SpaceHeldKeepsTheMouseOut", Setup::GameOneFromClear,
     {spaceDown(), down(L, 24), up(L, 24), spaceUp()},
     {"down 12", "up 12", "face 1", "off"},
     {kBlue, 1, false, 1}, ""},
    {"ADialogOpenedWhileSpaceIsHeldEndsItsPress", Setup::GameOneFromClear,
     {spaceDown(), highScoreMenu({spaceUp()})},
     {"down 12", "record", "up 12", "face 1", "off"},
     {kBlue, 1, false, 1}, ""},
};

class PressRules : public MainFormTest, public ::testing::WithParamInterface<PressCase> {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    if (GetParam().setup == Setup::RecordGameOneFromClear) store("Level", "2");
    settings = std::make_unique<store::Settings>(state);
    auto owned = std::make_unique<TracingForm>(state, *settings);
    tracing = owned.get();
    form = std::move(owned);
    form->game().Game_Init();
    form->Form_Load();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    switch (GetParam().setup) {
      case Setup::GameOneFromClear:
      case Setup::RecordGameOneFromClear:
        form->game().Start();
        paint(12, game::Cross);
        break;
      case Setup::AnalysisRedCorner:
      case Setup::AnalysisBlue:
        form->mnuKaisekiMode->trigger();
        form->mnuClear->trigger();
        if (GetParam().setup == Setup::AnalysisRedCorner) paint(0, game::SingleFlip);
        break;
    }
    tracing->trace.clear();
  }

  void TearDown() override {
    // QTest remembers the buttons it holds down from one test to the next.
    for (Qt::MouseButton button : {L, R, M}) {
      if (QGuiApplication::mouseButtons() & button) QTest::mouseRelease(window(), button, {}, at(24));
    }
  }

  // From all blue, one press of a kind on cell: the puzzle for the rows.
  void paint(int cell, game::PressKind kind) {
    game::Board& board = form->game().board;
    for (int i = 0; i < game::kCells; ++i) {
      board[i] = game::Blue;
      form->Cell_Show(i, game::Blue, game::CellLook::Raised);
    }
    game::Cell_Toggle(board, static_cast<game::WindowRequests&>(*form), cell, false, kind);
  }

  QWindow* window() { return form->windowHandle(); }
  QPoint at(int place) {
    const QPoint centre = place == kFace ? this->centre("IMGFACE", 0) : this->centre("IMG_B_ON", place);
    return surface().mapTo(form.get(), centre);
  }
  // Keys go where the window system sends them: to the window that has the focus.
  QWindow* keysTo() {
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused : window();
  }

  void play(const Step& step) {
    if (!step.insideModal.empty()) {
      tracing->insideModal = [this, inside = step.insideModal] {
        for (const Step& s : inside) play(s);
      };
    }
    switch (step.act) {
      case Act::Down: QTest::mousePress(window(), step.button, {}, at(step.place)); break;
      case Act::Up: QTest::mouseRelease(window(), step.button, {}, at(step.place)); break;
      case Act::UpOverItem: {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu is open";
        const QPoint over = menu->actionGeometry(form.get()->*step.item).center();
        QTest::mouseMove(menu->windowHandle(), over);
        QTest::mouseRelease(menu->windowHandle(), step.button, {}, over);
        break;
      }
      case Act::Key: QTest::keyClick(keysTo(), step.key, step.modifiers); break;
      case Act::SpaceDown: QTest::simulateEvent(keysTo(), true, Qt::Key_Space, {}, QStringLiteral(" "), false); break;
      case Act::SpaceUp: QTest::simulateEvent(keysTo(), false, Qt::Key_Space, {}, QStringLiteral(" "), false); break;
      case Act::Type: QTest::keyClicks(QApplication::focusWidget(), step.text); break;
      case Act::HighScoreMenu: form->HiScore_MENU->trigger(); break;
    }
    QApplication::processEvents();
  }

  std::string boardLook() {
    std::string look;
    for (int i = 0; i < game::kCells; ++i) {
      if (i > 0 && i % game::kColumns == 0) look += '/';
      const std::string shown = shownCellImage(i);
      look += shown == "IMG_B_ON" ? 'b' : shown == "IMG_B_OFF" ? 'B' : shown == "IMG_R_ON" ? 'r'
            : shown == "IMG_R_OFF" ? 'R' : '?';
    }
    return look;
  }
  int gameFace() {
    int shown = -1;
    for (int f = 0; f < 4; ++f) {
      if (visible("IMGFACE", f)) shown = shown == -1 ? f : -2;
    }
    return shown;
  }

  TracingForm* tracing = nullptr;
};

TEST_P(PressRules, GiveTheWrittenRequestsAndLook) {
  const PressCase& c = GetParam();
  SCOPED_TRACE(*c.mended ? std::string("a mended row; before the mend, ") + c.mended : std::string("unchanged"));
  for (const Step& step : c.steps) play(step);
  EXPECT_EQ(tracing->trace, c.trace);
  EXPECT_EQ(boardLook(), c.look.board);
  EXPECT_EQ(gameFace(), c.look.face);
  EXPECT_EQ(control("IMG_B_ON", 0).enabled, c.look.boardOn);
  EXPECT_EQ(form->game().Undo_Count, c.look.moves);
  // Every press has ended, and no window is left open.
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
  EXPECT_FALSE(surface().heldWithoutPointer());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sequences, PressRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::testing
