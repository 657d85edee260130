// What the two dialogs share: their window style, the mapping of their
// twips layouts to pixels, and what a screen reader reads as they open.
#pragma once

#include <QRect>

class QLabel;
class QString;
class QWidget;

namespace dialogs {

// A rectangle given in twips (1/1440 inch) in pixels of the widget's screen:
// 15 twips a pixel at 96 dpi.
QRect twipsRect(const QWidget& widget, int left, int top, int width, int height);

// Gives a dialog a fixed client area in twips, a title bar with only a close
// box, no taskbar entry of its own (it is owned), the program icon and the font.
void setUpDialogWindow(QWidget& dialog, const QString& caption, int widthTwips, int heightTwips);

// What a screen reader reads of a dialog as it opens, after its title and
// role, has one source: a label of the dialog's own that shows nothing, along
// its top edge (topTwips high, above the first control). A reader reads a
// dialog's text from the labels that label nothing, of three words or more;
// a description would be read twice from Orca 48 on (once as the dialog's
// description, once as its text), and the dialog has none.
QLabel* addReading(QWidget& dialog, int widthTwips, int topTwips);
void setReading(QLabel& reading, const QString& words);

}  // namespace dialogs
