// What a screen-reader player hears after a step of the game: one short
// utterance, handed to the desktop's screen reader by the surface's accessible
// tree as a notification. Nothing is said while no screen reader listens,
// and the window builds no words then either.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ui {

class Announcer : public QObject {
  Q_OBJECT

 public:
  // Lives as a child of the surface, where its accessible tree finds it.
  explicit Announcer(QWidget& surface);

  // Whether anyone hears an utterance: a screen reader, or a test's listener.
  static bool listening();

  // Said once the step's other changes have been told; a later utterance of
  // the same step replaces it.
  void say(const QString& utterance);
  const QString& lastUtterance() const { return last; }
  int utterances() const { return count; }  // how many were said so far

 signals:
  void said();

 private:
  QString last;
  int count = 0;
};

}  // namespace ui
