// Every translated caption fits the control that shows it, as the written
// texts do: the windows keep their places and sizes in twips whatever the
// language. ctest runs this at 96 and 192 dpi (TAVI_TEST_DPI).
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "../dialogs/dialog_fixture.h"
#include "../ui/main_form_fixture.h"
#include "dialogs/dialog_support.h"
#include "dialogs/hiscore_form.h"
#include "translation_fixture.h"
#include "ui/analysis_captions.h"

namespace app::testing {
namespace {

const Language kLanguages[] = {Language::Source, Language::English, Language::Japanese};

class CaptionFit : public ui::testing::MainFormTest {};

// The two captions above the board size themselves to their text: the left
// one must end before the right one begins, the right one inside the window.
TEST_F(CaptionFit, AnalysisCaptionsStayClearOfEachOtherAndInsideTheWindow) {
  for (const Language language : kLanguages) {
    const InstalledTranslation installed(language);
    start();
    ui::Surface& board = surface();
    const int counter = board.find("lblCounter", 0);
    const int timer = board.find("lblTimer", 0);
    const int timerLeft = board.pixels(1920);
    // Every caption the window prepares: the counts of 0 to 25.
    for (int n = 0; n <= game::kCells; ++n) {
      form->Result_Show(n, n);
      EXPECT_LE(board.pixelRect(counter).right(), timerLeft - 1)
          << languageName(language) << ": " << ui::fewestPressesCaption(n).toStdString();
      EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1)
          << languageName(language) << ": " << ui::answerCountCaption(n).toStdString();
    }
    form->GameMode_Start();
    EXPECT_LE(board.pixelRect(counter).right(), timerLeft - 1) << languageName(language);
    EXPECT_LE(board.pixelRect(timer).right(), board.width() - 1) << languageName(language);
    form->close();
    form.reset();
  }
}

class RecordTableFit : public DialogTest {};

// The level captions size themselves to their text and must stay within the
// 720 twips the written captions take; the empty record's name must fit
// inside the frame of its row's name.
TEST_F(RecordTableFit, LevelCaptionsAndTheEmptyNameFitTheirControls) {
  state.HiScore_Name = {"", "", game::kEmptyName, game::kEmptyName, game::kEmptyName};
  for (const Language language : kLanguages) {
    const InstalledTranslation installed(language);
    dialogs::HISCORE_FORM dialog(state, *settings, &owner);
    state.Entry_Level = 0;
    whileShown(dialog, [&] {
      const int captionWidth = dialogs::twipsRect(dialog, 240, 0, 720, 240).width();
      for (int k = 2; k <= 4; ++k) {
        const QLabel& level = dialog.HiScoreLabel(k);
        EXPECT_LE(level.width(), captionWidth) << languageName(language) << ": " << level.text().toStdString();
        EXPECT_GE(level.width(), QFontMetrics(level.font()).horizontalAdvance(level.text()))
            << "the caption is sized to its text";
        const QLabel& name = dialog.Name_Label(k);
        EXPECT_LE(QFontMetrics(name.font()).horizontalAdvance(name.text()), name.contentsRect().width())
            << languageName(language) << ": " << name.text().toStdString();
      }
      dialog.HiscoreOK_Command().click();
    }, [&] { dialog.Show_Modal(0); });
  }
}

}  // namespace
}  // namespace app::testing
