// The program's help: a small window that shows the help file, found by its
// bare name, at its contents page, and F1 in every window of the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QApplication;
class QTextBrowser;

namespace dialogs {

inline const QString kHelpFile = QStringLiteral("TAVI.HLP");

// Where a bare help file name is looked for: only where the program installs
// it, the data folder of the program (<prefix>/share/tavi beside
// <prefix>/bin, and build/share/tavi beside build/app in a build tree), after
// its folder for the player's language when the help is translated
// (share/tavi/ja for Japanese). Never the working folder: anyone who can
// write there could put a file that crashes, hangs or misleads the viewer.
QStringList helpFolders();

// The path of the first readable file of that name in the folders, or empty.
QString findHelpFile(const QString& bareName, const QStringList& folders = helpFolders());

// A help window owned by the window it was opened for. It reads only plain
// files in the shown file's own folder, and follows only links to them (its
// anchors among them); every other link is ignored.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner);

  // Loads the file and shows it from its top, the contents page.
  void showContents(const QString& path);
  QTextBrowser& browser() { return *view; }

 private:
  QTextBrowser* view = nullptr;
};

// What the program calls to open its help (on Windows WinHelp with
// HELP_CONTENTS): the contents of the file in the help window of the owner's
// window, or a short note that no file was found. Nothing else changes;
// callers may ignore the result, true when the file was shown.
bool helpContents(QWidget* owner, const QString& bareName, const QStringList& folders = helpFolders());

// Makes bareName the application's help file: from then on F1 in any window
// of the program opens its contents for that window. main() calls it once,
// right after creating the QApplication.
void setApplicationHelpFile(QApplication& application, const QString& bareName,
                            const QStringList& folders = helpFolders());

}  // namespace dialogs
