#include "dialogs/help.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "art/pictures.h"
#include "dialogs/help_accessible.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace dialogs {

using art::programIcon;

namespace {

const QString kMissingNoteName = QStringLiteral("helpFileMissing");
const QString kHelpKeyName = QStringLiteral("helpKey");

// Far more than any help page or picture; a file beyond it is not help.
constexpr qint64 kLargestResource = 4 << 20;

// The bytes of a plain file, or nothing for a device, a FIFO, a folder or a
// file too large. Special files are not even opened (opening some devices
// acts on them); the open is without waiting and checked on the open file
// itself, so nothing swapped in after the look at its name can block the viewer.
std::optional<QByteArray> plainFileBytes(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestResource) {
    QByteArray read(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < read.size()) {
      const ssize_t n = ::read(fd, read.data() + done, static_cast<size_t>(read.size() - done));
      if (n <= 0) break;
      done += n;
    }
    read.truncate(done);
    bytes = read;
  }
  ::close(fd);
  return bytes;
}

// The viewer itself: everything it loads, the page, its pictures and the
// pages its links lead to, must be a plain file inside the help's folder.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

  void showFile(const QString& path) {
    folder = QFileInfo(path).canonicalPath();
    setSource(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()), QTextDocument::HtmlResource);
  }

  // A refusal is an empty resource, not a null one: given nothing, the
  // document would go and read the file itself.
  QVariant loadResource(int, const QUrl& name) override {
    const QString path = insidePath(name);
    const auto bytes = path.isEmpty() ? std::nullopt : plainFileBytes(path);
    return QVariant(bytes.value_or(QByteArray("")));
  }

 protected:
  // Tab selects the next link without a word to a screen reader.
  bool focusNextPrevChild(bool next) override {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    if (moved && textCursor().hasSelection()) tellReader(*this, HelpViewer::tr("Link: %1").arg(textCursor().selectedText()));
    return moved;
  }

  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    // Handed on whole, so the source stays a full address that the next
    // relative link resolves against.
    const QUrl url = resolved(name);
    const QString path = insidePath(url);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
      QTextBrowser::doSetSource(url, type);
      if (url.hasFragment()) caretToAnchor(url.fragment());
    }
  }

 private:
  // A relative name is relative to the page shown.
  QUrl resolved(const QUrl& name) const {
    if (!name.isRelative()) return name;
    const QUrl base = source().isLocalFile() ? source() : QUrl::fromLocalFile(folder + u'/');
    return base.resolved(name);
  }

  // The canonical path of the file a link or a picture names, when it lies
  // in the help's folder; empty for anything else.
  QString insidePath(const QUrl& name) const {
    if (folder.isEmpty()) return {};
    const QUrl url = resolved(name);
    if (!url.isLocalFile()) return {};
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return path.startsWith(folder + u'/') ? path : QString();
  }

  // The caret follows a link to the line it leads to, where a screen reader
  // reads on from; scrolling alone would leave it, and the reader, behind.
  void caretToAnchor(const QString& anchor) {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().anchorNames().contains(anchor)) continue;
        QTextCursor at(document());
        at.setPosition(it.fragment().position());
        setTextCursor(at);
        // A reader says nothing of a caret that Enter moved.
        tellReader(*this, block.text());
        return;
      }
    }
  }

  QString folder;  // canonical, set when a file is shown
};

// F1 goes to the widget with the focus and, when ignored, to its parents; the
// first of them opens the help and the key goes no further.
class HelpKey : public QObject {
 public:
  HelpKey(const QString& bareName, const QStringList& folders, QObject* parent)
      : QObject(parent), bareName(bareName), folders(folders) {
    setObjectName(kHelpKeyName);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    helpContents(static_cast<QWidget*>(watched), bareName, folders);
    return true;
  }

 private:
  QString bareName;
  QStringList folders;
};

// Said once per window: a second F1 raises the same note instead of piling up more.
void tellMissing(QWidget* window, const QString& bareName) {
  auto* note = window ? window->findChild<QMessageBox*>(kMissingNoteName, Qt::FindDirectChildrenOnly) : nullptr;
  if (!note) {
    note = new QMessageBox(QMessageBox::NoIcon, HelpViewer::tr("TAVI"),
                           HelpViewer::tr("The help file %1 was not found.").arg(bareName),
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
  if (!QCoreApplication::instance()) return {};
  const QString data = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tavi"));
  // The translation the player reads names the folder of the help in the
  // same language, so the two cannot disagree; the English help, in the data
  // folder itself, stands in for a missing one.
  //: The folder, under the program's data folder, of the help in this language: "." for the English help there.
  const QString language = HelpViewer::tr(".", "help folder");
  if (language == u".") return {data};
  return {QDir::cleanPath(data + u'/' + language), data};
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
  setWindowTitle(tr("TAVI Help"));
  installHelpTextAccessibility();
  view = new HelpBrowser(this);
  view->setObjectName(QLatin1String(kHelpTextName));
  view->setOpenExternalLinks(false);
  // A keyboard caret to read the page line by line with the arrow keys;
  // Tab still goes from link to link and Enter follows one.
  view->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  auto* close = new QAction(this);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  resize(560, 520);
}

void HelpViewer::showContents(const QString& path) {
  // Named .HLP, written in HTML.
  static_cast<HelpBrowser*>(view)->showFile(path);
  view->reload();
  view->moveCursor(QTextCursor::Start);
  view->verticalScrollBar()->setValue(0);
  if (!view->documentTitle().isEmpty()) setWindowTitle(view->documentTitle());
  show();
  raise();
  activateWindow();
}

bool helpContents(QWidget* owner, const QString& bareName, const QStringList& folders) {
  QWidget* window = owner ? owner->window() : QApplication::activeWindow();
  const QString path = findHelpFile(bareName, folders);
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

void setApplicationHelpFile(QApplication& application, const QString& bareName, const QStringList& folders) {
  // A later call replaces the file rather than adding a second F1.
  delete application.findChild<QObject*>(kHelpKeyName, Qt::FindDirectChildrenOnly);
  application.installEventFilter(new HelpKey(bareName, folders, &application));
}

}  // namespace dialogs
