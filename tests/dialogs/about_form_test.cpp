// The About box driven with real keys and clicks.
#include "dialogs/about_form.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialog_fixture.h"
#include "art/pictures.h"

namespace {

using dialogs::ABOUT_FORM;

// Drives the About box through modal showings and checks its look, its icon and how it keeps its
// place. Each test opens the box with Show_Modal inside whileShown, whose first function runs once
// the box is up and must end the showing itself, or the test fails. Enter, Escape and OK hide the
// box, which stays loaded and keeps its position; close() unloads it and writes About_Left and
// About_Top to the store, which the next showing reads.
class AboutTest : public DialogTest {
 protected:
  // Built after DialogTest's constructor has filled settings, and destroyed before settings and
  // the owner are.
  ABOUT_FORM dialog{*settings, &owner};
};

TEST_F(AboutTest, ShowsTitleVersionAndCreditInTheirColours) {
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.windowTitle(), "About");
    struct Line { QLabel& label; const char* text; QColor colour; bool italic; };
    const Line lines[] = {{dialog.Label1(), "TAVI Win32", QColor(192, 64, 0), false},
                          {dialog.Label3(), "Ver.1.07", QColor(255, 255, 0), true},
                          {dialog.Label2(), "by K.Ramo", QColor(0, 255, 255), false}};
    for (const Line& line : lines) {
      EXPECT_EQ(line.label.text(), line.text);
      EXPECT_EQ(line.label.palette().color(QPalette::WindowText), line.colour) << line.text;
      EXPECT_EQ(line.label.font().italic(), line.italic) << line.text;
      EXPECT_EQ(line.label.font().pointSize(), 12) << line.text;
      EXPECT_TRUE(line.label.alignment() & Qt::AlignHCenter) << line.text;
    }
    EXPECT_EQ(dialog.focusWidget(), &dialog.Command1());
    EXPECT_TRUE(dialog.Command1().isDefault());
    // What a screen reader reads of the box as it opens: its labels are too
    // short for a reader to take them for its text.
    EXPECT_EQ(dialog.reading(), "TAVI Win32, Ver.1.07, by K.Ramo.");
    dialog.close();
  }, [&] { dialog.Show_Modal(); });
}

TEST_F(AboutTest, IconIsScaledInBlocksNotBlurred) {
  whileShown(dialog, [&] {
    QWidget& img = dialog.IMG();
    // A twip is 1/1440 inch: at 96 dpi 510 twips make 34 pixels, so the 32-pixel icon is not
    // scaled by a whole number there.
    const double perTwip = dialog.logicalDpiX() / 1440.0;
    EXPECT_EQ(img.size(), QSize(int(510 * perTwip + 0.5), int(510 * perTwip + 0.5)));
    EXPECT_TRUE(img.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage shown = img.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage& icon = art::picture(art::Picture::Icon);
    // Every shown pixel is one of the icon's own colours (or the dialog's
    // background where the icon is transparent): nothing is blended.
    QSet<QRgb> allowed{dialog.palette().color(QPalette::Window).rgb()};
    // The colour bits of a clear pixel are not shown, so only opaque ones add to the allowed set.
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (qAlpha(icon.pixel(x, y)) == 255) allowed.insert(icon.pixel(x, y));
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        ASSERT_TRUE(allowed.contains(shown.pixel(x, y) | 0xff000000)) << x << "," << y;
    dialog.close();
  }, [&] { dialog.Show_Modal(); });
}

TEST_F(AboutTest, EnterEscapeAndOkAllHideItAndItStaysWhereItWas) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Enter", [&] { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); }},
      {"Escape", [&] { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }},
      {"OK", [&] { QTest::mouseClick(&dialog.Command1(), Qt::LeftButton); }},
  };
  QPoint movedTo;
  for (const auto& way : ways) {
    const auto& [name, hide] = way;
    SCOPED_TRACE(name);
    storePlace(QPoint(5, 5), "About_Left", "About_Top");  // must not be read again
    whileShown(dialog, [&] {
      // Null on the first pass, so the comparison begins with the second showing, where a place
      // read again would give (5, 5) instead.
      if (!movedTo.isNull()) {
        EXPECT_EQ(dialog.pos(), movedTo);
      }
      dialog.move(dialog.pos() + QPoint(10, 6));
      movedTo = dialog.pos();
      way.second();  // by the pair: Clang before 16 cannot capture a structured binding
    }, [&] { dialog.Show_Modal(); });
    EXPECT_FALSE(dialog.isVisible());
    // Hidden but still loaded, which is what lets the next pass find the box where it was moved.
    EXPECT_TRUE(dialog.isLoaded());
  }
  EXPECT_EQ(storedPlace("About_Left", "About_Top"), QPoint(5, 5)) << "hiding writes nothing";
}

TEST_F(AboutTest, CloseBoxWritesThePlaceAtOnceAndTheNextShowingReadsIt) {
  QPoint movedTo;
  whileShown(dialog, [&] {
    dialog.move(dialog.pos() + QPoint(44, 22));
    movedTo = dialog.pos();
    dialog.close();
  }, [&] { dialog.Show_Modal(); });
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(storedPlace("About_Left", "About_Top"), movedTo);

  // Stored after the close wrote its own place, so the new position can come from the store alone.
  storePlace(QPoint(200, 150), "About_Left", "About_Top");
  whileShown(dialog, [&] {
    EXPECT_EQ(dialog.pos(), QPoint(200, 150));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
  }, [&] { dialog.Show_Modal(); });
  // Escape only hid the box, so Unload still has something to unload.
  EXPECT_TRUE(dialog.isLoaded());
  dialog.Unload();
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(storedPlace("About_Left", "About_Top"), QPoint(200, 150));
}

}  // namespace
