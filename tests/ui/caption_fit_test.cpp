// The main window's words fit the window in every language it ships, as the
// written ones do: the window keeps its places in twips, its menu bar is as
// wide as the board, and the captions above the board size themselves to
// their text. ctest runs this at 96, 110 and 192 dpi (TAVI_TEST_DPI).
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <map>

#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "tests/support/translation_fixture.h"
#include "ui/analysis_captions.h"

namespace ui::testing {
namespace {

using app::testing::everyLanguage;
using app::testing::InstalledTranslation;
using app::testing::languageName;

class CaptionFit : public MainFormTest {
 protected:
  // Runs check in the window started in each language, in game mode and
  // then in analysis mode.
  template <typename Check>
  void inEveryLanguageAndMode(Check check) {
    for (const QString& language : everyLanguage()) {
      const InstalledTranslation installed(language);
      start();
      check(languageName(language) + ", game mode");
      form->KaisekiMode_Start();
      check(languageName(language) + ", analysis mode");
      form->close();
      form.reset();
    }
  }

  // What an item reads without its access key mark.
  static QString shown(const QAction* item) { return QString(item->text()).remove(u'&'); }

  // The shown items of a menu or of the bar with the same access key; a
  // player pressing it would get only the first.
  static void expectNoClash(const QList<QAction*>& items, const std::string& where) {
    std::map<int, QString> taken;
    for (const QAction* item : items) {
      if (!item->isVisible() || item->isSeparator()) continue;
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (key.isEmpty()) continue;
      const auto [place, added] = taken.emplace(key[0].toCombined(), item->text());
      EXPECT_TRUE(added) << where << ": " << item->text().toStdString() << " and " << place->second.toStdString()
                         << " share their access key";
    }
  }
};

// Every item of the bar in its place inside the bar, none moved into the
// overflow button (») that the bar shows when they do not fit.
TEST_F(CaptionFit, TheMenuBarHoldsEveryItem) {
  inEveryLanguageAndMode([&](const std::string& where) {
    // As wide as the window, whatever its items would like.
    QMenuBar& bar = *form->menuBar();
    ASSERT_EQ(bar.width(), form->width()) << where;
    const QRect inside = bar.rect();
    for (QAction* item : bar.actions()) {
      if (!item->isVisible()) continue;
      const QRect place = bar.actionGeometry(item);
      EXPECT_FALSE(place.isEmpty()) << where << ": " << item->text().toStdString() << " is in the overflow";
      EXPECT_TRUE(inside.contains(place)) << where << ": " << item->text().toStdString() << " ends at "
                                          << place.right() << ", the bar at " << inside.right();
      EXPECT_LE(QFontMetrics(bar.font()).horizontalAdvance(shown(item)), place.width())
          << where << ": " << item->text().toStdString();
    }
    const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisibleTo(&bar)) << where << ": the bar shows its overflow button";
    expectNoClash(bar.actions(), where + ", the menu bar");
  });
}

// The Game menu shows every item whole, inside the screen, and no two of its
// shown items share an access key. The screen has the same pixels at every
// dpi, so that bound alone would find an item too long only where the dpi
// is high; the menu is also held to twice the window's width, which grows
// with the dpi as the items do (the widest language's menu is now 1.2 times
// the window), so that such an item fails at every dpi alike.
TEST_F(CaptionFit, TheGameMenuShowsEveryItemWholeWithItsOwnAccessKey) {
  inEveryLanguageAndMode([&](const std::string& where) {
    QMenu& menu = *form->GAME_MENU;
    menu.ensurePolished();
    menu.adjustSize();
    const QRect screen = menu.screen()->availableGeometry();
    EXPECT_LE(menu.width(), screen.width()) << where;
    EXPECT_LE(menu.height(), screen.height()) << where;
    EXPECT_LE(menu.width(), 2 * form->width()) << where << ": an item too long for the menu";
    for (QAction* item : menu.actions()) {
      if (!item->isVisible() || item->isSeparator()) continue;
      const QRect place = menu.actionGeometry(item);
      EXPECT_TRUE(menu.rect().contains(place)) << where << ": " << item->text().toStdString();
      EXPECT_LE(QFontMetrics(menu.font()).horizontalAdvance(shown(item)), place.width())
          << where << ": " << item->text().toStdString();
    }
    expectNoClash(menu.actions(), where + ", the Game menu");
  });
}

// The two captions above the board size themselves to their text: the left
// one must end a clear gap (two word spaces) before the right one begins,
// so that the two never read as one phrase, and the right one inside the
// window.
TEST_F(CaptionFit, AnalysisCaptionsStandApartAndInsideTheWindow) {
  for (const QString& language : everyLanguage()) {
    const InstalledTranslation installed(language);
    start();
    Surface& board = surface();
    const int counter = board.find("lblCounter", 0);
    const int timer = board.find("lblTimer", 0);
    const int timerLeft = board.pixels(1920);
    const int gap = QFontMetrics(board.control("lblCounter", 0).font).horizontalAdvance(QStringLiteral("  "));
    form->KaisekiMode_Start();
    // Every caption the window prepares: the counts of 0 to 25.
    for (int n = 0; n <= game::kCells; ++n) {
      form->Result_Show(n, n);
      EXPECT_LE(board.pixelRect(counter).right() + gap, timerLeft - 1)
          << languageName(language) << ": " << fewestPressesCaption(n).toStdString() << " | "
          << answerCountCaption(n).toStdString();
      EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1)
          << languageName(language) << ": " << answerCountCaption(n).toStdString();
    }
    form->GameMode_Start();
    EXPECT_LE(board.pixelRect(counter).right() + gap, timerLeft - 1) << languageName(language);
    EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1) << languageName(language);
    form->close();
    form.reset();
  }
}

}  // namespace
}  // namespace ui::testing
