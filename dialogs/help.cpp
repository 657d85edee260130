#include "dialogs/help.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "art/pictures.h"

namespace dialogs {

using art::programIcon;

namespace {

const QString kMissingNoteName = QStringLiteral("helpFileMissing");
const QString kHelpKeyName = QStringLiteral("helpKey");

// F1 goes to the widget with the focus and, when ignored, to its parents; the
// first of them opens the help and the key goes no further.
class HelpKey : public QObject {
 public:
  HelpKey(const QString& bareName, QObject* parent) : QObject(parent), bareName(bareName) {
    setObjectName(kHelpKeyName);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    helpContents(static_cast<QWidget*>(watched), bareName);
    return true;
  }

 private:
  QString bareName;
};

// Said once per window: a second F1 raises the same note instead of piling up more.
void tellMissing(QWidget* window, const QString& bareName) {
  auto* note = window ? window->findChild<QMessageBox*>(kMissingNoteName, Qt::FindDirectChildrenOnly) : nullptr;
  if (!note) {
    note = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("TAVI"),
                           QStringLiteral("The help file %1 was not found.").arg(bareName),
                           QMessageBox::Ok, window);
    note->setObjectName(kMissingNoteName);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowModality(Qt::NonModal);
  }
  note->show();
  note->raise();
}

}  // namespace

QStringList helpFolders() {
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance())
    folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tavi"));
  return folders;
}

QString findHelpFile(const QString& bareName, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), bareName);
    if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
  }
  return {};
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowIcon(art::programIcon());
  setWindowTitle(QStringLiteral("TAVI Help"));
  view = new QTextBrowser(this);
  view->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  resize(560, 520);
}

void HelpViewer::showContents(const QString& path) {
  // Named .HLP, written in HTML.
  view->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
  view->reload();
  view->moveCursor(QTextCursor::Start);
  view->verticalScrollBar()->setValue(0);
  if (!view->documentTitle().isEmpty()) setWindowTitle(view->documentTitle());
  show();
  raise();
  activateWindow();
}

bool helpContents(QWidget* owner, const QString& bareName) {
  QWidget* window = owner ? owner->window() : QApplication::activeWindow();
  const QString path = findHelpFile(bareName);
  if (path.isEmpty()) {
    tellMissing(window, bareName);
    return false;
  }
  // F1 inside a help window shows its own contents again.
  auto* viewer = qobject_cast<HelpViewer*>(window);
  if (!viewer && window) viewer = window->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
  if (!viewer) {
    viewer = new HelpViewer(window);
    if (!window) viewer->setAttribute(Qt::WA_DeleteOnClose);
  }
  viewer->showContents(path);
  return true;
}

void setApplicationHelpFile(QApplication& application, const QString& bareName) {
  // A later call replaces the file rather than adding a second F1.
  delete application.findChild<QObject*>(kHelpKeyName, Qt::FindDirectChildrenOnly);
  application.installEventFilter(new HelpKey(bareName, &application));
}

}  // namespace dialogs
