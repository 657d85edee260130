/*
 * Converts twips layouts to pixels at a widget's logical DPI, and uses that for a dialog's fixed
 * size and for its wordless reading label, which setReading fills later.
 */
#include "dialogs/dialog_support.h"

#include <QLabel>
#include <QWidget>

#include "art/fonts.h"
#include "art/pictures.h"
#include "store/twips.h"

namespace dialogs {

using art::programFont;
using art::programIcon;

QRect twipsRect(const QWidget& widget, int left, int top, int width, int height) {
  const int dpiX = widget.logicalDpiX();
  const int dpiY = widget.logicalDpiY();
  // Each axis uses its own DPI; at 96 dpi a left of 240 becomes 16 and a width of 1935 becomes
  // 129.
  return {store::twipsToPixels(left, dpiX), store::twipsToPixels(top, dpiY), store::twipsToPixels(width, dpiX),
          store::twipsToPixels(height, dpiY)};
}

void setUpDialogWindow(QWidget& dialog, const QString& caption, int widthTwips, int heightTwips) {
  // CustomizeWindowHint drops the default title bar hints, so only those listed apply.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  dialog.setWindowTitle(caption);
  dialog.setWindowIcon(art::programIcon());
  dialog.setFont(art::programFont(12));
  dialog.setFixedSize(twipsRect(dialog, 0, 0, widthTwips, heightTwips).size());
}

QLabel* addReading(QWidget& dialog, int widthTwips, int topTwips) {
  // The dialog, as parent, deletes the label; callers only borrow the pointer.
  auto* reading = new QLabel(&dialog);
  reading->setObjectName(QStringLiteral("Reading"));
  // The label starts at the top edge, so topTwips is its height.
  reading->setGeometry(twipsRect(dialog, 0, 0, widthTwips, topTwips));
  reading->setFocusPolicy(Qt::NoFocus);
  return reading;
}

// The words are the label's accessible name; its text, which the screen
// shows, stays empty.
void setReading(QLabel& reading, const QString& words) { reading.setAccessibleName(words); }

}  // namespace dialogs
