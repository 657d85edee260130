// How a screen reader sees the help's page: a read-only text with a caret,
// read line by line as the caret moves. Qt gives a text browser the role of
// a label, which a reader reads whole, six thousand characters at a time,
// and whose changes of name it ignores.
#pragma once

class QString;
class QTextBrowser;

namespace dialogs {

// Makes Qt's accessibility build this view of every text browser named
// kHelpTextName; by each help viewer.
void installHelpTextAccessibility();

inline constexpr const char* kHelpTextName = "helpText";

// Says words to a screen reader at once, from the page: a link reached or
// followed moves no caret that a reader would read from. Nothing while no
// reader listens.
void tellReader(QTextBrowser& page, const QString& words);

}  // namespace dialogs
