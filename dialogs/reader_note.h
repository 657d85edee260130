// A note for a screen reader: a notification whose words a reader speaks at
// once each time they are told, whatever has the focus. From Qt 6.8 on the
// note announces them. Qt 6.4 has no announcement event, and readers drop
// the name and text changes it sends (they carry the object where the new
// text should be); there the note is an accessible child of its owner, and
// one shown anew is what readers do speak. (Shown anew on Qt 6.8, a reader
// reads its words from a cache that still holds the last ones.)
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtGlobal>
#include <QString>

#include <functional>
#include <utility>

namespace dialogs {

class ReaderNote : public QAccessibleInterface {
 public:
  // words gives what the note says now; parent owns the note.
  ReaderNote(QAccessibleInterface& parent, std::function<QString()> words) : owner(parent), words(std::move(words)) {}

  // Whether the note is its owner's child in the accessible tree: only
  // where Qt has no announcement event to carry the words.
  static constexpr bool kInTree = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

  // Tells the readers to speak its words now, through send (Qt's own
  // delivery unless given); the interface must be registered.
  void show(void (*send)(QAccessibleEvent* event) = &QAccessible::updateAccessibility);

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
