// The main window's accessible tree on the real window: one child per thing a
// player uses while it is shown, states that follow the board and the
// counters, actions that play as a click does, and the events a screen reader
// hears, caught in place of the desktop's bridge.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <string>
#include <vector>

#include "dialogs/hiscore_form.h"
#include "game/levels.h"
#include "main_form_fixture.h"
#include "ui/surface_accessible.h"
#include "ui/surface_items.h"

namespace ui::testing {
namespace {

struct Heard {
  QAccessible::Event type;
  QString name;
};
std::vector<Heard> heard;

void hear(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  heard.push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

class AccessibleTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    heard.clear();
    setAccessibleEventSink(hear);
  }
  void TearDown() override {
    form.reset();
    setAccessibleEventSink(nullptr);
  }

  void startTree() {
    start();
    root = QAccessible::queryAccessibleInterface(&surface());
    ASSERT_NE(root, nullptr);
  }
  // The things a player uses; the window's last utterance, a notification
  // after them, is heard in spoken_steps_test.
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (int n = 0; n < root->childCount(); ++n) {
      if (root->child(n)->role() != QAccessible::Notification)
        all.push_back(root->child(n)->text(QAccessible::Name).toStdString());
    }
    return all;
  }
  QAccessibleInterface* item(const QString& name) {
    for (int n = 0; n < root->childCount(); ++n) {
      if (root->child(n)->text(QAccessible::Name) == name) return root->child(n);
    }
    return nullptr;
  }
  QAccessibleInterface* cell(int i) { return item(QStringLiteral("Row %1, column %2").arg(i / 5 + 1).arg(i % 5 + 1)); }
  std::string description(QAccessibleInterface* iface) { return iface->text(QAccessible::Description).toStdString(); }
  void act(QAccessibleInterface* iface, const QString& action = QAccessibleActionInterface::pressAction()) {
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(action);
  }
  bool wasHeard(QAccessible::Event type, const QString& name) {
    QApplication::processEvents();  // the tree tells once a burst of changes is over
    for (const Heard& h : heard) {
      if (h.type == type && h.name == name) return true;
    }
    return false;
  }
  // Every cell tells the board's colour, and none says it is held.
  void expectCellsFollowTheBoard() {
    for (int i = 0; i < game::kCells; ++i) {
      QAccessibleInterface* c = cell(i);
      ASSERT_NE(c, nullptr) << i;
      const bool blue = form->game().board[i] == game::Blue;
      EXPECT_EQ(c->text(QAccessible::Value), blue ? "blue" : "red") << i;
      EXPECT_TRUE(description(c).starts_with(blue ? "blue" : "red")) << i;
      EXPECT_FALSE(c->state().pressed) << i;
    }
  }

  QAccessibleInterface* root = nullptr;
};

std::vector<std::string> withCells(std::vector<std::string> first) {
  for (int i = 0; i < game::kCells; ++i)
    first.push_back("Row " + std::to_string(i / 5 + 1) + ", column " + std::to_string(i % 5 + 1));
  return first;
}

TEST_F(AccessibleTest, TreeAfterLoad) {
  startTree();
  EXPECT_EQ(root->role(), QAccessible::Pane);
  EXPECT_EQ(root->text(QAccessible::Name), "Game");
  EXPECT_EQ(names(), withCells({"Counter", "Timer", "Moves 0", "Start", "Time 0"}));
  for (const char* caption : {"Counter", "Timer", "Moves 0", "Time 0"})
    EXPECT_EQ(item(caption)->role(), QAccessible::StaticText) << caption;
  QAccessibleInterface* face = item("Start");
  EXPECT_EQ(face->role(), QAccessible::Button);
  EXPECT_EQ(description(face), "neutral");
  EXPECT_EQ(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  for (int i = 0; i < game::kCells; ++i) {
    QAccessibleInterface* c = cell(i);
    EXPECT_EQ(c->role(), QAccessible::Button);
    EXPECT_EQ(description(c), "blue");
    EXPECT_TRUE(c->state().disabled) << "the board is off until Start";
    EXPECT_EQ(c->parent(), root);
    EXPECT_EQ(root->indexOfChild(c), 5 + i);
    // Where the cell is, a screen reader's pointer finds it.
    EXPECT_EQ(root->childAt(c->rect().center().x(), c->rect().center().y()), c);
  }
  // At rest nothing is pressed, and a disabled board plays nothing.
  act(cell(12));
  EXPECT_EQ(form->game().board[12], game::Blue);
}

TEST_F(AccessibleTest, TreeFollowsTheBoardAndTheCounter) {
  startTree();
  act(item("Start"));  // the face starts a game
  ASSERT_TRUE(form->Clock_Running());
  expectCellsFollowTheBoard();
  EXPECT_FALSE(cell(0)->state().disabled);
  QApplication::processEvents();  // the puzzle told, so the press is heard on its own
  heard.clear();

  press(Qt::LeftButton, centre("IMG_B_ON", 6));
  EXPECT_TRUE(cell(6)->state().pressed);
  EXPECT_TRUE(description(cell(6)).ends_with(", held"));
  EXPECT_NE(item("Moves 1"), nullptr);
  EXPECT_TRUE(wasHeard(QAccessible::StateChanged, "Row 2, column 2"));  // held
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, "Moves 1"));
  EXPECT_TRUE(wasHeard(QAccessible::DescriptionChanged, "Row 2, column 1"));  // a neighbour flipped
  heard.clear();
  release(Qt::LeftButton, centre("IMG_B_ON", 6));
  expectCellsFollowTheBoard();
  EXPECT_TRUE(wasHeard(QAccessible::StateChanged, "Row 2, column 2"));  // let go
  EXPECT_FALSE(wasHeard(QAccessible::NameChanged, "Moves 1"));  // told once

  for (int n = 0; n < 11; ++n) click(Qt::LeftButton, centre("IMG_B_ON", 24));
  EXPECT_NE(item("Moves 12"), nullptr);
  form->Undo_MENU->trigger();
  EXPECT_NE(item("Moves 11"), nullptr);
  expectCellsFollowTheBoard();
  // The clock runs on its own too; one more second from wherever it stands.
  const QString time = QStringLiteral("Time %1").arg(form->game().Game_Time + 1);
  form->game().Clock_Tick();
  EXPECT_NE(item(time), nullptr);
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, time));
}

// The tree hears of the surface's changes only while someone listens; a
// screen reader that starts once the window is up hears the next press.
TEST_F(AccessibleTest, AReaderThatStartsLaterHearsTheNextPress) {
  setAccessibleEventSink(nullptr);
  startTree();  // built while nobody listens
  act(item("Start"));
  press(Qt::LeftButton, centre("IMG_B_ON", 6));
  release(Qt::LeftButton, centre("IMG_B_ON", 6));
  QApplication::processEvents();
  setAccessibleEventSink(hear);
  struct ReaderRunning {
    ReaderRunning() { QAccessible::setActive(true); }
    ~ReaderRunning() { QAccessible::setActive(false); }
  } reader;
  heard.clear();
  press(Qt::LeftButton, centre("IMG_B_ON", 7));
  EXPECT_TRUE(wasHeard(QAccessible::StateChanged, "Row 2, column 3"));  // held
  release(Qt::LeftButton, centre("IMG_B_ON", 7));
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, "Moves 2"));
}

TEST_F(AccessibleTest, PressActionPlaysTheCellAsAClickDoes) {
  startTree();
  form->game().Start();
  game::Board& board = form->game().board;
  for (int i = 0; i < game::kCells; ++i) {
    board[i] = game::Blue;
    form->Cell_Show(i, game::Blue, game::CellLook::Raised);
  }
  game::Cell_Toggle(board, static_cast<game::WindowRequests&>(*form), 7, false, game::GamePress);
  // A reader has been told of the started board, enabled, before anyone can
  // press it: the tree tells once the event loop runs, as it always does
  // between a Start and a press. (Without it the board's disabling at the
  // clear is no change from the board at load, and Qt 6.11 rightly tells
  // nothing; Qt 6.4 let the loop run somewhere in the calls below.)
  QApplication::processEvents();
  heard.clear();
  EXPECT_EQ(cell(7)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  act(cell(7));
  EXPECT_EQ(form->game().Undo_Count, 1);
  expectCellsFollowTheBoard();
  EXPECT_EQ(surface().heldControl(), Surface::kNone);
  // The clear test ran on the release: the face says so, and is heard.
  EXPECT_EQ(description(item("Start")), "grinning: cleared within par");
  EXPECT_TRUE(wasHeard(QAccessible::DescriptionChanged, "Start"));
  EXPECT_TRUE(cell(7)->state().disabled);
  EXPECT_TRUE(wasHeard(QAccessible::StateChanged, "Row 2, column 3"));
  // A cross action does not exist in game mode.
  act(cell(0), SurfaceItems::kCrossAction);
  EXPECT_EQ(form->game().board[0], game::Blue);

  // Over par: another face, another description.
  form->game().Start();
  for (int n = 0; n < 4; ++n) act(cell(0));
  EXPECT_EQ(description(item("Start")), "over par");
}

TEST_F(AccessibleTest, AnalysisModeShowsItsOwnControls) {
  startTree();
  form->mnuKaisekiMode->trigger();
  // The captions are empty, the digits lie under the arrows, the game face under the analysis face.
  EXPECT_EQ(names(), withCells({"Previous answer", "Analyse", "Next answer"}));
  EXPECT_TRUE(wasHeard(QAccessible::ObjectReorder, "Game"));
  EXPECT_TRUE(wasHeard(QAccessible::ObjectHide, "Start"));
  EXPECT_TRUE(wasHeard(QAccessible::ObjectShow, "Analyse"));
  for (const char* arrow : {"Previous answer", "Next answer"}) {
    EXPECT_EQ(item(arrow)->role(), QAccessible::Button);
    EXPECT_TRUE(item(arrow)->state().disabled) << arrow;
  }
  EXPECT_EQ(cell(12)->actionInterface()->actionNames(),
            (QStringList{QAccessibleActionInterface::pressAction(), SurfaceItems::kCrossAction}));

  act(cell(12), SurfaceItems::kCrossAction);
  for (int i : {7, 11, 12, 13, 17}) EXPECT_EQ(cell(i)->text(QAccessible::Value), "red") << i;
  act(cell(0));
  act(cell(0));  // a single flip there and back
  EXPECT_EQ(cell(0)->text(QAccessible::Value), "blue");
  EXPECT_EQ(form->game().Undo_Count, 0);

  act(item("Analyse"));
  EXPECT_EQ(names(), withCells({"最低数 1", "回答数 4", "Previous answer", "Analyse", "Next answer"}));
  EXPECT_EQ(description(cell(12)), "red, number 1");
  EXPECT_EQ(description(cell(0)), "blue");
  EXPECT_TRUE(item("Previous answer")->state().disabled);
  EXPECT_FALSE(item("Next answer")->state().disabled);
  act(item("Previous answer"));  // disabled: nothing
  EXPECT_EQ(description(cell(12)), "red, number 1");

  heard.clear();
  act(item("Next answer"));
  int numbered = 0;
  for (int i = 0; i < game::kCells; ++i) numbered += description(cell(i)).find(", number ") != std::string::npos;
  EXPECT_EQ(numbered, 13);
  EXPECT_FALSE(item("Previous answer")->state().disabled);
  EXPECT_TRUE(wasHeard(QAccessible::StateChanged, "Previous answer"));

  // Back in game mode: the game's controls again, and the numbers stay on the cells.
  form->mnuGameMode->trigger();
  EXPECT_EQ(names(), withCells({"Counter", "Timer", "Moves 0", "Start", "Time 0"}));
  EXPECT_EQ(cell(12)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

TEST_F(AccessibleTest, NothingHiddenIsAChild) {
  startTree();
  auto expectAllShown = [&] {
    for (int n = 0; n < root->childCount(); ++n) {
      QAccessibleInterface* child = root->child(n);
      EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
      EXPECT_TRUE(surface().rect().contains(surface().mapFromGlobal(child->rect().center())));
    }
  };
  expectAllShown();
  form->mnuKaisekiMode->trigger();
  expectAllShown();
  // The analysis face is found where the game face lies beneath it.
  QAccessibleInterface* face = item("Analyse");
  EXPECT_EQ(root->childAt(face->rect().center().x(), face->rect().center().y()), face);
}

TEST_F(AccessibleTest, TheCursorCellHasTheFocus) {
  startTree();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  EXPECT_EQ(root->focusChild(), cell(12));
  EXPECT_TRUE(cell(12)->state().focused);
  EXPECT_FALSE(cell(13)->state().focused);
  EXPECT_TRUE(wasHeard(QAccessible::Focus, "Row 3, column 3"));
  QTest::keyClick(form->windowHandle(), Qt::Key_Right);
  EXPECT_TRUE(wasHeard(QAccessible::Focus, "Row 3, column 4"));
  EXPECT_EQ(root->focusChild(), cell(13));
  EXPECT_EQ(cell(13)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{"Space"});
}

// Qt 6.11 gives the board the keys as the window shows, before a reader has
// asked for the tree: the cell with the focus is told once the tree is built.
TEST_F(AccessibleTest, TheCursorCellIsToldWhenTheTreeComesAfterTheFocus) {
  start();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  surface().setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(surface().hasFocus());
  // Whatever tree the start made goes: the next is built with the focus in place.
  if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&surface()))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
  QApplication::processEvents();
  heard.clear();
  root = QAccessible::queryAccessibleInterface(&surface());
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(wasHeard(QAccessible::Focus, "Row 3, column 3"));
}

TEST_F(AccessibleTest, RecordNamesAndLevelsAreNamedForAScreenReader) {
  startTree();
  dialogs::HISCORE_FORM dialog(state, *settings, form.get());
  // In the spoken words' English names (Easy, Mid, Hard): an English voice
  // cannot read the written captions' Japanese.
  for (const int k : game::recordLevels()) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dialog.ScoreName(k));
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Name for ") + QString::fromUtf8(game::levelInfo(k).spokenName));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog.ScoreName(2))->text(QAccessible::Name), "Name for Easy");
  form->Level_Check();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->GAME_MENU);
  int levelItems = 0;
  for (int n = 0; n < menu->childCount(); ++n) {
    QAccessibleInterface* entry = menu->child(n);
    if (!entry->text(QAccessible::Name).contains(u'手')) continue;
    ++levelItems;
    EXPECT_TRUE(entry->state().checkable) << entry->text(QAccessible::Name).toStdString();
    EXPECT_EQ(entry->state().checked, entry->text(QAccessible::Name).startsWith(u"練習"));
  }
  EXPECT_EQ(levelItems, game::kLevelCount);
}

}  // namespace
}  // namespace ui::testing
