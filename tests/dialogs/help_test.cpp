// The help layer: finding the file, the viewer at its contents, F1, and the
// help file shipped with the program.
#include "dialogs/help.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <utility>

#include <sys/stat.h>

#include "dialogs/hiscore_form.h"
#include "dialog_fixture.h"

namespace {

using dialogs::HelpViewer;

// Tests the way from a bare file name to a readable help page, and then the help files that come
// with the program. helpContents looks the name up in a list of folders and opens a HelpViewer as
// a child of the given window, or shows a message box there when no folder holds the file. The
// tests find either one again through the window's children. setApplicationHelpFile does the same
// for F1 and leaves an object named helpKey on the application, which the tests that call it
// delete at the end. Calls without a folder list use the program's data folder.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Each of the 4000 spaces is replaced by a paragraph, which makes the page long enough to scroll.
const QByteArray kSmallHelp =
    "<html><head><title>Small Help</title></head><body><h1>Contents</h1>"
    "<p>Top line</p>" + QByteArray(4000, ' ').replace(' ', "<p>filler</p>") + "</body></html>";

// Makes a temporary folder the working folder for the length of a test. The old folder is noted
// before the change, and the destructor goes back to it before the members are destroyed, so the
// process is no longer inside the temporary folder when that is deleted.
class HelpTest : public testing::Test {
 protected:
  HelpTest() : oldFolder(QDir::currentPath()) { QDir::setCurrent(work.path()); }
  ~HelpTest() override { QDir::setCurrent(oldFolder); }

  // Looks at direct children only, so a viewer that belongs to a dialog of this window is not
  // taken for the window's own. Gives null when there is none.
  HelpViewer* viewerOf(QWidget& window) {
    return window.findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
  }
  QMessageBox* noteOf(QWidget& window) { return window.findChild<QMessageBox*>(); }

  QTemporaryDir work;
  QString oldFolder;
  QWidget owner;
};

TEST_F(HelpTest, FindsTheBareNameInTheFirstFolderThatHoldsIt) {
  QTemporaryDir data;
  struct Case { bool inWork; bool inData; const char* found; };
  const Case cases[] = {{true, false, "work"}, {false, true, "data"}, {true, true, "work"}, {false, false, ""}};
  for (const Case& c : cases) {
    // Clears both folders so that no file from the case before is found. Removing a file that is
    // not there merely returns false.
    QFile::remove(work.filePath("TAVI.HLP"));
    QFile::remove(data.filePath("TAVI.HLP"));
    if (c.inWork) writeFile(work.filePath("TAVI.HLP"), "w");
    if (c.inData) writeFile(data.filePath("TAVI.HLP"), "d");
    // The order of the list decides: with the file in both folders the first one, work, must win.
    const QString found = dialogs::findHelpFile("TAVI.HLP", {work.path(), data.path()});
    const QString expected = QString(c.found) == "work"   ? QFileInfo(work.filePath("TAVI.HLP")).absoluteFilePath()
                             : QString(c.found) == "data" ? QFileInfo(data.filePath("TAVI.HLP")).absoluteFilePath()
                                                          : QString();
    EXPECT_EQ(found, expected) << c.inWork << c.inData;
  }
  QDir(work.path()).mkdir("folder.HLP");
  EXPECT_EQ(dialogs::findHelpFile("folder.HLP", {work.path()}), "") << "a folder is not a help file";
}

TEST_F(HelpTest, DefaultSearchIsOnlyTheProgramsDataFolder) {
  // cleanPath works on the text alone and takes the step up out of it: /x/app/../share/tavi
  // becomes /x/share/tavi, whether or not the folder exists.
  EXPECT_EQ(dialogs::helpFolders(),
            QStringList{QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tavi")});
}

// Anyone who can write the folder the game is started from (a download
// folder, /tmp) could leave a help file there that crashes or hangs the viewer.
TEST_F(HelpTest, AHelpFileInTheWorkingFolderIsIgnoredForTheInstalledOne) {
  // The title differs from that of the installed help, so the window title below tells which file
  // was opened. None of the 3000 tables is closed, so each lies inside the one before.
  QByteArray hostile = "<html><head><title>Hostile</title></head><body><img src=\"/dev/zero\">";
  for (int n = 0; n < 3000; ++n) hostile += "<table><tr><td>";
  writeFile(work.filePath("TAVI.HLP"), hostile + "</body></html>");
  dialogs::setApplicationHelpFile(*qApp, "TAVI.HLP");
  owner.show();
  // The first pass asks for the help directly and the second presses F1, and both must lead to the
  // installed file.
  for (int way = 0; way < 2; ++way) {
    if (way == 0) EXPECT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP"));
    else QTest::keyClick(&owner, Qt::Key_F1);
    HelpViewer* viewer = viewerOf(owner);
    ASSERT_NE(viewer, nullptr) << way;
    EXPECT_EQ(viewer->windowTitle(), "TAVI Help") << way;
    // canonicalPath gives the folder of the opened file, canonicalFilePath the named folder
    // itself. Both resolve symbolic links, so a build reached through a link compares equal.
    EXPECT_EQ(QFileInfo(viewer->browser().source().toLocalFile()).canonicalPath(),
              QFileInfo(QCoreApplication::applicationDirPath() + "/../share/tavi").canonicalFilePath());
    viewer->close();
  }
  // The object belongs to the application and would otherwise stay in force for the tests that
  // follow.
  delete qApp->findChild<QObject*>("helpKey");
}

// The viewer goes to the help's own anchors and the pages beside it, and
// nowhere else; no picture or link makes it read a device, a FIFO or a file
// outside the help's folder.
TEST_F(HelpTest, FollowsOnlyLinksIntoTheHelpsOwnFolder) {
  QDir(work.path()).mkdir("help");
  const QString folder = work.filePath("help");
  // Opening a FIFO to read waits until something opens it to write. Nothing does here, so a viewer
  // that tried would hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/fifo.html").constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/fifo.png").constData(), 0600), 0);
  writeFile(work.filePath("outside.html"), "<html><body><p>Outside</p></body></html>");
  writeFile(folder + "/next.html", "<html><body><p>Next page</p></body></html>");
  // The link's name lies inside the help folder but its target does not, so a check of the name
  // alone would let it through.
  ASSERT_TRUE(QFile::link(work.filePath("outside.html"), folder + "/sneaky.html"));
  writeFile(folder + "/TAVI.HLP",
            "<html><head><title>Links</title></head><body><p>Start page</p>"
            "<img src=\"/dev/zero\"><img src=\"fifo.png\"><img src=\"/dev/stdin\">"
            "<p><a name=\"far\">Far anchor</a></p></body></html>");
  ASSERT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP", {folder}));
  QTextBrowser& browser = viewerOf(owner)->browser();
  const QUrl start = browser.source();
  ASSERT_TRUE(browser.toPlainText().contains("Start page"));

  const char* ignored[] = {"file:///etc/passwd", "/etc/passwd", "../outside.html", "sneaky.html", "fifo.html",
                           "/dev/zero", "http://example.com/", "missing.html", "qrc:/anything"};
  for (const char* link : ignored) {
    // Relative links are resolved against the page being shown. As each refused link leaves the
    // source where it was, the next one starts from the same page.
    browser.setSource(QUrl(link));
    EXPECT_EQ(browser.source().toString().toStdString(), start.toString().toStdString()) << link;
    EXPECT_TRUE(browser.toPlainText().contains("Start page")) << link;
  }
  // From here on come the links that must work, first an anchor within the page and then a page
  // beside it.
  browser.setSource(QUrl("#far"));
  EXPECT_EQ(browser.source().fragment(), "far");
  browser.setSource(QUrl("next.html"));
  EXPECT_TRUE(browser.toPlainText().contains("Next page"));
  // A refused picture leaves no trace in the plain text, so the loader is asked directly and must
  // return no bytes.
  for (const char* picture : {"/dev/zero", "fifo.png", "../outside.html"})
    EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl(picture)).toByteArray().isEmpty()) << picture;
  // Shows that the loader still delivers a page from the help's folder, so the empty results above
  // are not simply its answer to everything.
  EXPECT_TRUE(browser.loadResource(QTextDocument::HtmlResource, QUrl("next.html")).toByteArray().contains("Next"));
}

TEST_F(HelpTest, OpensTheFileAtItsTopInOneViewerPerWindow) {
  writeFile(work.filePath("TAVI.HLP"), kSmallHelp);
  EXPECT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
  HelpViewer* viewer = viewerOf(owner);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), "Small Help");
  EXPECT_TRUE(viewer->browser().toPlainText().startsWith("Contents\nTop line"));

  // Leaves the page at its end, so that the position 0 checked after reopening can only come from
  // a return to the top.
  viewer->browser().verticalScrollBar()->setValue(viewer->browser().verticalScrollBar()->maximum());
  viewer->close();
  EXPECT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
  EXPECT_EQ(owner.findChildren<HelpViewer*>().size(), 1);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->browser().verticalScrollBar()->value(), 0) << "not at the contents page";
  EXPECT_EQ(noteOf(owner), nullptr);
}

// Read without a mouse: the arrow keys move a caret line by line, Tab
// reaches the links, Enter follows one and puts the caret where it leads,
// Escape and Ctrl+W close the window.
TEST_F(HelpTest, IsReadAndFollowedWithTheKeysAndClosedByEscapeOrCtrlW) {
  writeFile(work.filePath("TAVI.HLP"),
            "<html><body><p>First line</p><p>Second line</p><p><a href=\"#far\">Go far</a></p>" +
                QByteArray(60, ' ').replace(' ', "<p>filler</p>") +
                "<h2><a name=\"far\">Far heading</a></h2><p>After</p></body></html>");
  // The second pass opens the viewer that the first one closed. The caret was left at the far
  // heading then, so finding it on the first line again shows that opening resets it.
  for (const QKeySequence& closing : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    ASSERT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
    HelpViewer* viewer = viewerOf(owner);
    QTextBrowser& browser = viewer->browser();
    browser.setFocus();
    // The viewer must be on the screen before the focus and the keys are tested.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_EQ(browser.textCursor().block().text(), "First line");
    QTest::keyClick(&browser, Qt::Key_Down);
    EXPECT_EQ(browser.textCursor().block().text(), "Second line") << "no caret to read with";

    // Tab selects the link's text, and that selection is what Return follows. Afterwards the caret
    // stands at the target with nothing selected.
    QTest::keyClick(&browser, Qt::Key_Tab);
    EXPECT_EQ(browser.textCursor().selectedText(), "Go far");
    EXPECT_TRUE(browser.hasFocus()) << "Tab left the page instead of reaching its link";
    QTest::keyClick(&browser, Qt::Key_Return);
    EXPECT_EQ(browser.source().fragment(), "far");
    EXPECT_EQ(browser.textCursor().block().text(), "Far heading") << "the caret stayed behind the link";
    EXPECT_FALSE(browser.textCursor().hasSelection());

    QTest::keySequence(&browser, closing);
    EXPECT_FALSE(viewer->isVisible()) << closing.toString().toStdString();
  }
}

// A screen reader reads the page from its caret a line at a time, not
// whole as it reads a label.
TEST_F(HelpTest, AScreenReaderSeesThePageAsReadOnlyTextInLines) {
  writeFile(work.filePath("TAVI.HLP"), "<html><body><p>First line</p><p>Second line</p></body></html>");
  ASSERT_TRUE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&viewerOf(owner)->browser());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::EditableText);
  EXPECT_TRUE(page->state().readOnly);
  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_NE(text, nullptr);
  int start = -1, end = -1;
  // Offset 3 lies in the first line. Its ten letters take offsets 0 to 9 and the line break takes
  // 10, so the line begins at 0 and the one after it at 11.
  EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), "First line\n");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end), "Second line");
  EXPECT_EQ(start, 11);
  // The whole text is 10 + 1 + 11 = 22 characters long, with no line break after the last line.
  EXPECT_EQ(text->text(0, text->characterCount()), "First line\nSecond line");
  text->setCursorPosition(12);
  EXPECT_EQ(text->cursorPosition(), 12);
  EXPECT_EQ(page->childCount(), 0) << "a note before anything was said";
}

TEST_F(HelpTest, WithoutAFileOnlyANoteAppears) {
  owner.setWindowTitle("unchanged");
  EXPECT_FALSE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
  // Asked a second time while the first note is still there, which must not add another.
  EXPECT_FALSE(dialogs::helpContents(&owner, "TAVI.HLP", {work.path()}));
  EXPECT_EQ(viewerOf(owner), nullptr);
  ASSERT_EQ(owner.findChildren<QMessageBox*>().size(), 1) << "one note, not one per request";
  QMessageBox* note = noteOf(owner);
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().contains("TAVI.HLP"));
  EXPECT_EQ(owner.windowTitle(), "unchanged");
}

TEST_F(HelpTest, F1InAnyWindowOpensTheApplicationHelpFile) {
  writeFile(work.filePath("TAVI.HLP"), kSmallHelp);
  // Set twice, so the checks below also cover a repeated setting.
  dialogs::setApplicationHelpFile(*qApp, "TAVI.HLP", {work.path()});
  dialogs::setApplicationHelpFile(*qApp, "TAVI.HLP", {work.path()});
  // A local child of the fixture's window: it is destroyed at the end of the test, before its
  // parent, and so is not deleted twice.
  QLineEdit box(&owner);
  owner.show();
  // The key goes to the line edit, but the viewer has to belong to the window around it, and the
  // edit must not take the key as text.
  QTest::keyClick(&box, Qt::Key_F1);
  ASSERT_NE(viewerOf(owner), nullptr);
  EXPECT_EQ(owner.findChildren<HelpViewer*>().size(), 1) << "F1 handled once";
  EXPECT_EQ(box.text(), "");

  // F1 inside a modal dialog gets a viewer of its own that the modal
  // showing does not block.
  QTemporaryDir config;
  // Set before the store is made, as in DialogTest, so that the settings use this temporary
  // folder. This test has another fixture and must do it for itself.
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  game::AppState state;
  store::Settings settings(state);
  dialogs::HISCORE_FORM dialog(state, settings, &owner);
  state.Entry_Level = 2;
  whileShown(dialog, [&] {
    QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
    // The viewer has to be a child of the dialog and not of the owner, because a modal dialog
    // blocks input to the window behind it.
    HelpViewer* dialogViewer = viewerOf(dialog);
    ASSERT_NE(dialogViewer, nullptr);
    EXPECT_TRUE(dialogViewer->isVisible());
    dialogViewer->close();
    dialog.close();
  }, [&] { dialog.Show_Modal(3); });
  // Keeps this test's folder list, which names a temporary folder, from answering F1 in later
  // tests.
  delete qApp->findChild<QObject*>("helpKey");
}

// The help shipped with the program, as the build places it for the program
// in build/app: every link inside it leads somewhere, and it names the levels
// as the menu does.
// The English help and the Japanese one beside it in ja/.
TEST(ShippedHelp, LoadsWithWorkingLinksAndTheMenusLevelNames) {
  const QString english = QString::fromUtf8(TAVI_BUILD_HELP_FILE);
  // The Japanese file has the same name one folder further down: for .../tavi/TAVI.HLP it is
  // .../tavi/ja/TAVI.HLP.
  const QString japanese = QFileInfo(english).path() + "/ja/TAVI.HLP";
  for (const auto& [path, title] : {std::pair{english, QString("TAVI Help")},
                                    std::pair{japanese, QString::fromUtf8("TAVI ヘルプ")}}) {
    SCOPED_TRACE(path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    // Decodes the bytes as UTF-8 here, so the document receives finished text and need not work
    // out an encoding.
    document.setHtml(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), title);

    // Both sets are filled from the whole document before any link is checked, since a link may
    // stand ahead of its target.
    QSet<QString> anchors, links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        for (const QString& name : format.anchorNames()) anchors.insert(name);
        // A named target counts as an anchor as well, so only one with an address is taken as a
        // link.
        if (format.isAnchor() && !format.anchorHref().isEmpty()) links.insert(format.anchorHref());
      }
    // Without a lower limit a page whose links were not recognised would pass, as the loop below
    // would have nothing to check. Repeated links count once.
    EXPECT_GE(links.size(), 7);
    for (const QString& link : links) {
      ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
      // Drops the leading # to get the anchor's name: #far becomes far.
      EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
    const QString text = document.toPlainText();
    // The level names are looked for in Japanese in both files, so the English help has to quote
    // them as well.
    for (const char* level : {"練習(3手)", "初級(6手)", "中級(9手)", "上級(12手)", "名前無し"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(level))) << level;
  }
}

}  // namespace
