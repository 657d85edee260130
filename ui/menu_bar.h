// The main window's menu bar: a QMenuBar that, when an item's command is
// only enabled or disabled, neither lays its items out again nor draws the
// item's text again. The first press of every game enables Undo; each item's
// look in its other state is drawn once the bar has shown, before a press.
#pragma once

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenuBar>
#include <QRect>
#include <QString>

#include <map>
#include <vector>

class QAction;

namespace ui {

class MenuBar : public QMenuBar {
 public:
  using QMenuBar::QMenuBar;

 protected:
  bool event(QEvent* event) override;
  void actionEvent(QActionEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new style draws every item anew

 private:
  // What the bar's layout of an item depends on: all of the item but its
  // enabled state.
  struct Layout {
    QString text;
    qint64 icon = 0;
    QFont font;
    bool visible = false;
    bool separator = false;
    QMenu* menu = nullptr;
    bool checkable = false;
    bool checked = false;
    QKeySequence shortcut;
    bool operator==(const Layout&) const = default;
  };
  // An item's look as the bar draws it, with what its pixels depend on.
  struct Look {
    QRect place;
    QString text;
    QFont font;
    bool enabled = false;
    bool windowActive = false;
    qreal ratio = 1;
    qint64 palette = 0;
    bool altHeld = false;
    QImage pixels;
  };

  static Layout layoutOf(const QAction& item);
  // Whether the bar draws its items as it does at rest (nothing
  // highlighted, no menu open, no key navigation), in a way its kept looks
  // can repeat.
  bool atRest() const;
  Look lookNow(QAction& item) const;
  const Look* keptLook(QAction& item) const;
  // Keeps the item's look as it is now, or as it would be enabled or disabled.
  void keepLook(QAction& item);
  void keepLook(QAction& item, bool enabled);
  // Every item's look in both states, for the window as it is now, drawn
  // after the frame that showed the bar.
  void keepLooksSoon();
  void keepEveryLook();
  static QEvent::Type keepLooksEvent();
  // The bar's own handling, with its repaint of every item held back to
  // the one item changed when no item moved.
  void relayOut(QActionEvent* event);

  std::map<const QAction*, Layout> layouts;
  std::map<const QAction*, std::vector<Look>> looks;  // at most one per state an item was drawn in
  bool keepingSoon = false;
  bool shown = false;  // painted once
};

}  // namespace ui
