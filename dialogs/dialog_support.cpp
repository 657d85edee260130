#include "dialogs/dialog_support.h"

#include <QWidget>

#include "ui/fonts.h"
#include "ui/pictures.h"

namespace dialogs {

namespace {

int twipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

}  // namespace

QRect twipsRect(const QWidget& widget, int left, int top, int width, int height) {
  const int dpiX = widget.logicalDpiX();
  const int dpiY = widget.logicalDpiY();
  return {twipsToPixels(left, dpiX), twipsToPixels(top, dpiY), twipsToPixels(width, dpiX),
          twipsToPixels(height, dpiY)};
}

void setUpDialogWindow(QWidget& dialog, const QString& caption, int widthTwips, int heightTwips) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  dialog.setWindowTitle(caption);
  dialog.setWindowIcon(ui::programIcon());
  dialog.setFont(ui::programFont(12));
  dialog.setFixedSize(twipsRect(dialog, 0, 0, widthTwips, heightTwips).size());
}

}  // namespace dialogs
