// What the two dialogs share: their window style and the mapping of their
// twips layouts to pixels.
#pragma once

#include <QRect>

class QWidget;

namespace dialogs {

// A rectangle given in twips (1/1440 inch) in pixels of the widget's screen:
// 15 twips a pixel at 96 dpi.
QRect twipsRect(const QWidget& widget, int left, int top, int width, int height);

// Gives a dialog a fixed client area in twips, a title bar with only a close
// box, no taskbar entry of its own (it is owned), the program icon and the font.
void setUpDialogWindow(QWidget& dialog, const QString& caption, int widthTwips, int heightTwips);

}  // namespace dialogs
