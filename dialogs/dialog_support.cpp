#include "dialogs/dialog_support.h"

#include <QWidget>

#include "ui/pictures.h"

namespace dialogs {

namespace {

const QString kDialogFamily = QStringLiteral("ＭＳ 明朝");

int twipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

}  // namespace

QFont dialogFont(double pointSize) {
  // Substitutions are looked up per family; adding the same pair again is harmless.
  if (!QFont::substitutes(kDialogFamily).contains(QStringLiteral("IPAMincho")))
    QFont::insertSubstitution(kDialogFamily, QStringLiteral("IPAMincho"));
  QFont font(kDialogFamily);
  font.setPointSizeF(pointSize);
  font.setStyleHint(QFont::Serif);
  return font;
}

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
  dialog.setFont(dialogFont(12));
  dialog.setFixedSize(twipsRect(dialog, 0, 0, widthTwips, heightTwips).size());
}

}  // namespace dialogs
