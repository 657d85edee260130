// A note for a screen reader: an accessible child that a reader speaks at
// once each time it is shown, whatever has the focus. Qt 6.4 has no
// announcement event, and readers drop the name and text changes it sends
// (they carry the object where the new text should be); a notification
// shown anew is what they do speak.
#pragma once

#include <QAccessibleInterface>
#include <QString>

#include <functional>
#include <utility>

namespace dialogs {

class ReaderNote : public QAccessibleInterface {
 public:
  // words gives what the note says now; parent owns the note.
  ReaderNote(QAccessibleInterface& parent, std::function<QString()> words) : owner(parent), words(std::move(words)) {}

  // Tells the readers to speak it; the interface must be registered.
  void show();

  bool isValid() const override { return owner.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &owner; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words() : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  // Over its owner, though it draws nothing: readers skip what has no size.
  QRect rect() const override { return owner.rect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QAccessibleInterface& owner;
  std::function<QString()> words;
};

}  // namespace dialogs
