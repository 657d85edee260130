// A focus reaches a reader on the next turn of the event loop, and not at
// all where its control was hidden by then or stands behind a modal dialog
// that opened meanwhile (a menu's command handing the focus back and opening
// a dialog at once); every other event goes on as it comes.
#include "ui/settled_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The focus and help changes that reached the reader, "Focus OK" or "Help
// Box"; from Qt 6.8 on Qt also hands on the widgets' own changes (names,
// states) as they are made and shown, which are no part of this.
std::vector<std::string> told;

void deliver(QAccessibleEvent* event) {
  const char* what = event->type() == QAccessible::Focus         ? "Focus "
                     : event->type() == QAccessible::HelpChanged ? "Help "
                                                                 : nullptr;
  QAccessibleInterface* iface = event->accessibleInterface();
  if (what && iface) told.push_back(what + iface->text(QAccessible::Name).toStdString());
}

class SettledFocus : public testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    ui::installSettledFocus(deliver);
    // Qt hands events to the handler only while a reader runs, which the
    // offscreen platform never has: the test hands them on as Qt would.
    handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    ASSERT_NE(handler, nullptr);
    window.resize(200, 100);
    box.setAccessibleName(QStringLiteral("Box"));
    window.show();
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
  void focusOn(QWidget& widget) {
    QAccessibleEvent event(&widget, QAccessible::Focus);
    handler(&event);
  }

  QAccessible::UpdateHandler handler = nullptr;

  QWidget window;
  QLineEdit box{&window};
};

TEST_F(SettledFocus, AFocusIsToldOnTheNextTurnAndOtherEventsAtOnce) {
  focusOn(box);
  QAccessibleEvent helped(&box, QAccessible::HelpChanged);
  handler(&helped);
  EXPECT_EQ(told, (std::vector<std::string>{"Help Box"}));
  QApplication::processEvents();
  EXPECT_EQ(told, (std::vector<std::string>{"Help Box", "Focus Box"}));
}

TEST_F(SettledFocus, AFocusOnAControlHiddenMeanwhileIsNotTold) {
  focusOn(box);
  box.hide();
  QApplication::processEvents();
  EXPECT_TRUE(told.empty()) << told.front();
}

TEST_F(SettledFocus, AFocusBehindADialogThatOpenedMeanwhileIsNotTold) {
  focusOn(box);
  QDialog dialog(&window);
  QPushButton ok(QStringLiteral("OK"), &dialog);
  dialog.setModal(true);
  dialog.show();
  focusOn(ok);
  QApplication::processEvents();
  EXPECT_EQ(told, (std::vector<std::string>{"Focus OK"}));
}

}  // namespace
