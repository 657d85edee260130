// The program's start and end on real widgets: what the store holds after a
// run ended by Exit, the close box, UnInstall or a signal, the dialogs opened
// from the menu and by a record, and the one warning when nothing could be
// saved.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "app/startup.h"
#include "dialogs/about_form.h"
#include "dialogs/help.h"
#include "dialogs/hiscore_form.h"
#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace {

// Ends the program's event loop with status 1 if it still runs after 20 s, so
// that a signal that does not end the program fails the test instead of
// hanging it.
class HangGuard {
 public:
  HangGuard() {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      hung = true;
      QCoreApplication::exit(1);
    });
    timer.start(20000);
  }

  bool hung = false;

 private:
  QTimer timer;
};

// Records and closes every modal window that comes up, while it lives: a
// message box by its OK, a dialog by whatever the test asks.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget&)> answer = {}) : answer(std::move(answer)) {
    QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
    timer.start(10);
  }

  QStringList titles;
  QStringList texts;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last) return;
    last = modal;
    titles << modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      texts << box->text();
      box->accept();
    } else if (answer) {
      answer(*modal);
    } else {
      modal->close();
    }
  }

  std::function<void(QWidget&)> answer;
  QTimer timer;
  QWidget* last = nullptr;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  }

  QString storeFile() const { return config.path() + "/TAVI/TAVI.ini"; }

  void store(const QString& key, const QString& value) {
    QSettings file(storeFile(), QSettings::IniFormat);
    file.setValue("TAVI Win32/" + key, value);
  }

  QString stored(const QString& key) {
    QSettings file(storeFile(), QSettings::IniFormat);
    return file.value("TAVI Win32/" + key).toString();
  }

  bool has(const QString& key) {
    QSettings file(storeFile(), QSettings::IniFormat);
    return file.contains("TAVI Win32/" + key);
  }

  // Start-up as main does it.
  void start() {
    settings = std::make_unique<store::Settings>(state);
    form = std::make_unique<ui::MAIN_FORM>(state, *settings);
    form->game().Game_Init();
    form->Form_Load();
  }

  // Plays the puzzle's own presses, which clear it whatever their order.
  void solve() { solve(*form); }
  static void solve(ui::MAIN_FORM& window) {
    ui::Surface& surface = window.surface();
    for (int k = 0; k < window.game().Question_Length(); ++k) {
      const int cell = window.game().Question_Cell[k];
      const char* image = window.game().board[cell] == game::Blue ? "IMG_B_ON" : "IMG_R_ON";
      const QPoint at = surface.pixelRect(surface.find(image, cell)).center();
      QTest::mousePress(&surface, Qt::LeftButton, {}, at);
      QTest::mouseRelease(&surface, Qt::LeftButton, {}, at);
    }
  }

  QTemporaryDir config;
  game::AppState state;
  std::unique_ptr<store::Settings> settings;
  std::unique_ptr<ui::MAIN_FORM> form;
};

struct Ending {
  const char* name;
  std::function<void(ui::MAIN_FORM&)> end;
  bool closes;  // the window goes; a quit without a close only saves
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending kEndings[] = {
    {"ExitCommand", [](ui::MAIN_FORM& form) { form.EXIT_MENU->trigger(); }, true},
    {"CloseBox", [](ui::MAIN_FORM& form) { form.close(); }, true},
    {"QuitWithoutClose", [](ui::MAIN_FORM& form) { form.Form_Unload(); }, false},
};

class EveryEnding : public Lifecycle, public ::testing::WithParamInterface<Ending> {};

TEST_P(EveryEnding, SavesOnlyThePlaceWhenNothingChanged) {
  store("Score_4", "hand-edited");
  store("Level", "3");
  start();
  form->move(40, 30);
  ModalWatcher watcher;
  GetParam().end(*form);

  EXPECT_EQ(form->isVisible(), !GetParam().closes);
  EXPECT_EQ(stored("Main_Left"), "600");
  EXPECT_EQ(stored("Main_Top"), "450");
  EXPECT_EQ(stored("Score_4"), "hand-edited");
  EXPECT_FALSE(has("Name_2"));
  EXPECT_TRUE(watcher.titles.isEmpty()) << "a good save asked nothing";
}

TEST_P(EveryEnding, AChosenLevelWritesAllSevenEntries) {
  store("Name_3", "Mika");
  store("Score_3", "41");
  start();
  form->Level_Menu[2]->trigger();
  GetParam().end(*form);

  EXPECT_EQ(stored("Level"), "2");
  EXPECT_EQ(stored("Name_3"), "Mika");
  EXPECT_EQ(stored("Score_3"), "41");
  EXPECT_EQ(stored("Name_2"), QString::fromUtf8("名前無し"));
  EXPECT_EQ(stored("Score_2"), "999");
  EXPECT_EQ(stored("Score_4"), "999");
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, EveryEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, ClosingTwiceSavesOnce) {
  start();
  form->close();
  store("Main_Left", "7");
  form->close();
  form->Form_Unload();
  EXPECT_EQ(stored("Main_Left"), "7");
}

TEST_F(Lifecycle, DialogsFromTheMenuAreUnloadedAtExitAndSaveTheirPlaces) {
  start();
  QStringList seen;
  ModalWatcher watcher([&](QWidget& modal) {
    seen << modal.windowTitle();
    modal.move(90, 60);
    if (auto* hiScore = qobject_cast<dialogs::HISCORE_FORM*>(&modal)) {
      EXPECT_FALSE(hiScore->ScoreName(2).isVisible()) << "the menu only shows the table";
      hiScore->HiscoreOK_Command().click();
    } else if (auto* about = qobject_cast<dialogs::ABOUT_FORM*>(&modal)) {
      about->Command1().click();
    }
  });
  state.Entry_Level = 3;
  form->HiScore_MENU->trigger();
  EXPECT_EQ(state.Entry_Level, 0);
  form->ABOUT_MENU->trigger();
  EXPECT_EQ(seen, QStringList({"Hi Score", "About"}));
  // Hidden by OK, not unloaded: nothing is written until the window closes.
  EXPECT_FALSE(has("Hiscore_Left"));
  EXPECT_FALSE(has("About_Left"));

  form->close();
  EXPECT_EQ(stored("Hiscore_Left"), "1350");
  EXPECT_EQ(stored("Hiscore_Top"), "900");
  EXPECT_EQ(stored("About_Left"), "1350");
  EXPECT_EQ(stored("About_Top"), "900");
  EXPECT_FALSE(has("Level")) << "looking at the table changes nothing";
}

TEST_F(Lifecycle, ACloseWhileADialogIsOpenUnloadsItAndEnds) {
  start();
  ModalWatcher watcher([&](QWidget&) { form->close(); });
  form->ABOUT_MENU->trigger();  // returns once the closing has unloaded the box
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(has("About_Left"));
  EXPECT_TRUE(has("Main_Left"));
}

TEST_F(Lifecycle, AFastClearOpensTheRecordDialogAndTheNameIsStoredAtExit) {
  store("Level", "2");
  start();
  form->START_MENU->trigger();
  int shown = 0;
  ModalWatcher watcher([&](QWidget& modal) {
    auto& hiScore = dynamic_cast<dialogs::HISCORE_FORM&>(modal);
    ++shown;
    EXPECT_EQ(state.Entry_Level, 2);
    EXPECT_TRUE(hiScore.ScoreName(2).isVisible());
    QTest::keyClicks(&hiScore.ScoreName(2), "Aki");
    hiScore.HiscoreOK_Command().click();
  });
  solve();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(state.HiScore_Name[2], "Aki");
  form->EXIT_MENU->trigger();
  EXPECT_EQ(stored("Name_2"), "Aki");
  EXPECT_EQ(stored("Score_2").toInt(), state.HiScore_Data[2]);
  EXPECT_LT(stored("Score_2").toInt(), 999);
}

// The whole program as main runs it, ended by SIGTERM (as a system shutting
// down ends it) while the record dialog waits for a name: the record is kept
// with the name typed so far, or the empty record's name.
TEST_F(Lifecycle, ASignalWhileTheRecordDialogWaitsKeepsTheRecord) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{"Ak", "Ak"}, Case{"", "名前無し"}}) {
    SCOPED_TRACE(c.stored);
    QFile::remove(storeFile());
    store("Level", "2");
    int shown = 0;
    ModalWatcher watcher([&](QWidget& modal) {
      auto& hiScore = dynamic_cast<dialogs::HISCORE_FORM&>(modal);
      ++shown;
      QTest::keyClicks(&hiScore.ScoreName(2), c.typed);
      ::raise(SIGTERM);
    });
    HangGuard guard;
    const int status = app::run(*qApp, [](ui::MAIN_FORM& window) {
      QTimer::singleShot(0, &window, [&window] {
        window.START_MENU->trigger();
        solve(window);
      });
    });
    ASSERT_FALSE(guard.hung) << "the signal did not end the program";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(stored("Name_2"), QString::fromUtf8(c.stored));
    EXPECT_LT(stored("Score_2").toInt(), 999);
    EXPECT_TRUE(has("Hiscore_Left")) << "the dialog was unloaded";
  }
}

TEST_F(Lifecycle, HelpOpensItsWindowForTheMainWindow) {
  start();
  form->HELPMENU->trigger();
  const auto viewers = form->findChildren<dialogs::HelpViewer*>();
  ASSERT_EQ(viewers.size(), 1);
  EXPECT_TRUE(viewers.front()->isVisible());
  form->HELPMENU->trigger();
  EXPECT_EQ(form->findChildren<dialogs::HelpViewer*>().size(), 1) << "one help window, shown again";

  // An open help window must not keep the program alive after Exit.
  form->EXIT_MENU->trigger();
  EXPECT_FALSE(viewers.front()->isVisible());
  EXPECT_TRUE(has("Main_Left"));
}

TEST_F(Lifecycle, UnInstallLeavesNothingAndNoLaterCloseWritesAgain) {
  store("Level", "4");
  start();
  form->Level_Menu[3]->trigger();
  // The real end would leave the application unable to run another event
  // loop, so no later test could open a dialog.
  int ends = 0;
  form->setProgramEnd([&ends] { ++ends; });
  ModalWatcher watcher([](QWidget& modal) { modal.hide(); });
  form->ABOUT_MENU->trigger();
  form->UNINSTALL_MENU->trigger();
  EXPECT_EQ(ends, 1) << "UnInstall ends the program";
  EXPECT_FALSE(QFile::exists(storeFile()));
  EXPECT_FALSE(QFile::exists(config.path() + "/TAVI"));

  // Whatever comes after, the window going away on the way out included.
  form->close();
  form->Form_Unload();
  form.reset();
  EXPECT_FALSE(QFile::exists(config.path() + "/TAVI"));
  EXPECT_TRUE(watcher.titles.contains("About"));
  EXPECT_FALSE(watcher.titles.contains("TAVI")) << "nothing to warn about";
}

TEST_F(Lifecycle, AStoreThatCannotBeWrittenIsToldOnceAndTheProgramStillEnds) {
  // A regular file where the store's folder should be: no one can write
  // there, not even root.
  QFile blocker(config.path() + "/TAVI");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  start();
  form->Level_Menu[2]->trigger();
  ModalWatcher watcher;
  form->close();

  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(watcher.titles, QStringList("TAVI"));
  ASSERT_EQ(watcher.texts.size(), 1);
  EXPECT_TRUE(watcher.texts.front().contains(settings->fileName())) << watcher.texts.front().toStdString();
  EXPECT_TRUE(watcher.texts.front().contains("could not save"));
}

// Exit with a store that cannot be written puts up the box that tells the
// loss; a signal then (nobody may be there to answer it) still ends the
// program, telling the loss on standard error.
TEST_F(Lifecycle, ASignalWhileTheLostSaveIsShownEndsTheProgramAndTellsItOnStandardError) {
  QFile blocker(config.path() + "/TAVI");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QTemporaryDir logFolder;
  const QString log = logFolder.filePath("stderr.txt");
  std::fflush(stderr);
  const int savedStderr = ::dup(2);
  const int logFile = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(logFile, 2);

  QStringList boxes;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || boxes.contains(box->text())) return;
    boxes << box->text();
    ::raise(SIGTERM);
  });
  poll.start(10);
  HangGuard guard;
  const int status = app::run(*qApp, [](ui::MAIN_FORM& window) {
    QTimer::singleShot(0, &window, [&window] {
      window.Level_Menu[2]->trigger();
      window.EXIT_MENU->trigger();
    });
  });
  std::fflush(stderr);
  ::dup2(savedStderr, 2);
  ::close(savedStderr);
  ::close(logFile);

  ASSERT_FALSE(guard.hung) << "the signal did not end the program";
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1) << "the box that tells the loss never came";
  QFile told(log);
  ASSERT_TRUE(told.open(QIODevice::ReadOnly));
  const QString text = QString::fromLocal8Bit(told.readAll());
  EXPECT_TRUE(text.contains("could not save") && text.contains(config.path() + "/TAVI/TAVI.ini"))
      << text.toStdString();
}

}  // namespace
