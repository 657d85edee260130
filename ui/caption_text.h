// A label's caption laid out once for its font, alignment and the size of its
// place, then drawn just as QPainter::drawText(place, alignment, caption)
// draws it, to the pixel, without shaping the text again on every paint.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

class CaptionText {
 public:
  // Lays the caption out as it would be drawn on widget; an engraved caption
  // is also drawn one pixel down and right under the same clip.
  CaptionText(const QString& caption, const QFont& font, Qt::Alignment alignment, QSize size, bool engraved,
              const QWidget& widget);
  // Draws it at place in the painter's pen; the painter's font is the label's.
  void draw(QPainter& painter, QRect place) const;

 private:
  // Whether the laid-out text gives drawText's very pixels at size.
  bool drawsAsDrawText(QSize size, bool engraved, qreal devicePixelRatio) const;
  void drawText(QPainter& painter, QRect place) const;

  QString caption;
  QFont font;
  Qt::Alignment alignment;
  QStaticText text;
  QPointF offset;  // of the text's top left from the place's
  // Where the two would differ, say for a caption that overflows its place,
  // which drawText places by rules of its own, drawText draws it.
  bool laidOut = false;
};

}  // namespace ui
