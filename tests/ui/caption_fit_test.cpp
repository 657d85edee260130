// The analysis captions fit above the board in every language, as the
// written ones do: they size themselves to their text, and the window keeps
// its places in twips. ctest runs this at 96 and 192 dpi (TAVI_TEST_DPI).
#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "tests/support/translation_fixture.h"
#include "ui/analysis_captions.h"

namespace ui::testing {
namespace {

using app::Language;
using app::testing::InstalledTranslation;
using app::testing::languageName;

class CaptionFit : public MainFormTest {};

// The two captions above the board size themselves to their text: the left
// one must end before the right one begins, the right one inside the window.
TEST_F(CaptionFit, AnalysisCaptionsStayClearOfEachOtherAndInsideTheWindow) {
  for (const Language language : {Language::Source, Language::English, Language::Japanese}) {
    const InstalledTranslation installed(language);
    start();
    Surface& board = surface();
    const int counter = board.find("lblCounter", 0);
    const int timer = board.find("lblTimer", 0);
    const int timerLeft = board.pixels(1920);
    // Every caption the window prepares: the counts of 0 to 25.
    for (int n = 0; n <= game::kCells; ++n) {
      form->Result_Show(n, n);
      EXPECT_LE(board.pixelRect(counter).right(), timerLeft - 1)
          << languageName(language) << ": " << fewestPressesCaption(n).toStdString();
      EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1)
          << languageName(language) << ": " << answerCountCaption(n).toStdString();
    }
    form->GameMode_Start();
    EXPECT_LE(board.pixelRect(counter).right(), timerLeft - 1) << languageName(language);
    EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1) << languageName(language);
    form->close();
    form.reset();
  }
}

}  // namespace
}  // namespace ui::testing
