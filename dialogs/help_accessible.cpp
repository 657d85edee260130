/*
 * Presents the help page to a screen reader as read-only, multi-line text. A factory builds the
 * interface for a text browser of the expected name, and its answers come from that browser's live
 * document and cursor, so no copy of the text has to be kept in step. Offsets are document
 * positions throughout, clamped before a cursor is moved to them. Words to be spoken take a
 * separate path: they are stored as a property on the browser, and then the note, which reads them
 * from there, is shown.
 */
#include "dialogs/help_accessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <algorithm>

#include "dialogs/reader_note.h"

namespace dialogs {

namespace {

const char* const kWordsProperty = "wordsForReader";

class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  // The note fetches its words through the callback each time it is asked, so a later change of
  // the property needs no call to update it.
  explicit HelpTextAccessible(QTextBrowser* browser)
      : QAccessibleWidget(browser, QAccessible::EditableText),
        note(new ReaderNote(*this, [browser] { return browser->property(kWordsProperty).toString(); })),
        noteId(QAccessible::registerAccessibleInterface(note)) {}
  // Deleting by id also removes the note from Qt's table of interfaces and destroys it, so it must
  // not be deleted a second time.
  ~HelpTextAccessible() override { QAccessible::deleteAccessibleInterface(noteId); }

  ReaderNote& readerNote() { return *note; }
  // The note is the page's one child once it has something to say, where
  // it is a child at all.
  bool noteShown() const {
    return ReaderNote::kInTree && !browser().property(kWordsProperty).toString().isEmpty();
  }
  int childCount() const override { return noteShown() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override { return index == 0 && noteShown() ? note : nullptr; }
  // Answers -1 while the note is not shown, in step with childCount() and child().
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == note && noteShown() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  // The cast matters because the result is a void pointer: the text interface is the second base,
  // and a plain "this" would point at the wrong part of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  using QAccessibleWidget::text;

  void selection(int index, int* start, int* end) const override {
    const QTextCursor at = browser().textCursor();
    *start = *end = 0;
    if (index != 0 || !at.hasSelection()) return;
    *start = at.selectionStart();
    *end = at.selectionEnd();
  }
  int selectionCount() const override { return browser().textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Setting a cursor without an anchor of its own drops the selection and leaves the caret where
  // it was.
  void removeSelection(int) override { setCursorPosition(browser().textCursor().position()); }
  // The anchor goes to start and the caret to end, so a start beyond end selects the same text
  // with the caret at its front.
  void setSelection(int, int start, int end) override {
    QTextCursor at = cursorAt(start);
    at.setPosition(clamped(end), QTextCursor::KeepAnchor);
    browser().setTextCursor(at);
  }

  int cursorPosition() const override { return browser().textCursor().position(); }
  void setCursorPosition(int position) override { browser().setTextCursor(cursorAt(position)); }

  // One character for every position of the document: its blocks, table
  // cells and frames are told apart by a line break.
  QString text(int start, int end) const override {
    QTextCursor range = cursorAt(start);
    range.setPosition(clamped(end), QTextCursor::KeepAnchor);
    QString text = range.selectedText();
    // Each separator is replaced one for one, never removed or widened, so character i of the
    // result stays at document position start + i.
    for (QChar& c : text) {
      if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xfdd0 ||
          c.unicode() == 0xfdd1)
        c = u'\n';
    }
    return text;
  }

  // The document also counts its closing paragraph separator, which no caret can pass: a page of
  // just "Hello" counts 6 and gives 5, an empty one gives 0.
  int characterCount() const override { return document().characterCount() - 1; }

  // A line is a line as the window shows it, wrapped where the page wraps.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    lineAt(clamped(offset), start, end);
    return text(*start, *end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    int lineStart = 0, lineEnd = 0;
    lineAt(clamped(offset), &lineStart, &lineEnd);
    if (lineStart == 0) {
      *start = *end = -1;
      return {};
    }
    // The position before a line's start belongs to the line above, be it a wrapped character or a
    // block's break. With blocks "abc" and "de", offset 5 has its line start at 4, and position 3
    // yields "abc" with its break.
    return textAtOffset(lineStart - 1, type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    int lineStart = 0, lineEnd = 0;
    lineAt(clamped(offset), &lineStart, &lineEnd);
    if (lineEnd >= characterCount()) {
      *start = *end = -1;
      return {};
    }
    return textAtOffset(lineEnd + 1, type, start, end);
  }

  QRect characterRect(int offset) const override {
    // The cursor's rectangle is relative to the viewport; only its corner needs mapping, as the
    // size is the same on the screen.
    const QRect inView = browser().cursorRect(cursorAt(offset));
    return {browser().viewport()->mapToGlobal(inView.topLeft()), inView.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return browser().cursorForPosition(browser().viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int) override {
    const QRect place = browser().cursorRect(cursorAt(start));
    QScrollBar* bar = browser().verticalScrollBar();
    // The top is measured from the visible part, so the bar's value is added to it. With the bar
    // at 100, a top of 450 and a height of 300, the bar goes to 450 and the text lands 100 below
    // the upper edge. The bar itself limits values past its range.
    bar->setValue(bar->value() + place.top() - browser().viewport()->height() / 3);
  }
  // One run without attributes over the whole page: a reader splits the
  // lines it reads at the runs' ends.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QTextBrowser& browser() const { return *static_cast<QTextBrowser*>(widget()); }
  // Must stay declared before noteId, whose initializer registers the note.
  ReaderNote* note;
  QAccessible::Id noteId;
  const QTextDocument& document() const { return *browser().document(); }
  // The upper bound is included, since a caret may stand after the last character.
  int clamped(int position) const { return std::clamp(position, 0, characterCount()); }
  // A separate cursor: moving it leaves the page's own caret alone until it is handed to
  // setTextCursor().
  QTextCursor cursorAt(int position) const {
    QTextCursor at(browser().document());
    at.setPosition(clamped(position));
    return at;
  }
  // The wrapped line holding offset: [start, end).
  void lineAt(int offset, int* start, int* end) const {
    // With blocks "abc" and "de", offset 1 gives [0, 4), break included, and offset 5 gives [4,
    // 6), since no break is counted after the last block.
    const QTextBlock block = document().findBlock(offset);
    *start = *end = offset;
    if (!block.isValid()) return;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    // Without a laid-out line the whole block stands in for it, less the separator that its length
    // includes.
    if (!line.isValid()) {
      *start = block.position();
      *end = block.position() + block.length() - 1;
      return;
    }
    *start = block.position() + line.textStart();
    *end = *start + line.textLength();
    // The block's last line ends with its break, as a reader expects of a line.
    if (line.lineNumber() == layout->lineCount() - 1 && *end < characterCount()) ++*end;
  }
};

QAccessibleInterface* helpTextFactory(const QString&, QObject* object) {
  auto* browser = qobject_cast<QTextBrowser*>(object);
  // Qt keeps the interface it once built for an object, so the browser needs its name before it is
  // first queried. A null result leaves the object to other factories.
  if (browser && browser->objectName() == QLatin1String(kHelpTextName)) return new HelpTextAccessible(browser);
  return nullptr;
}

}  // namespace

void tellReader(QTextBrowser& page, const QString& words) {
  if (!QAccessible::isActive() || words.isEmpty()) return;
  // The words must be stored before the note is shown, because they are what it reads and what
  // makes it count as a child.
  page.setProperty(kWordsProperty, words);
  // The query builds the interface if there is none yet; if the page has one of another kind, the
  // cast gives null and no note is shown.
  if (auto* view = dynamic_cast<HelpTextAccessible*>(QAccessible::queryAccessibleInterface(&page)))
    view->readerNote().show();
}

// Qt keeps a factory once however often it is installed; installed at each
// use, it also comes back for a new application object, which starts without.
void installHelpTextAccessibility() { QAccessible::installFactory(helpTextFactory); }

}  // namespace dialogs
