#include "ui/caption_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace ui {

CaptionText::CaptionText(const QString& caption, const QFont& font, Qt::Alignment alignment, QSize size,
                         bool engraved, const QWidget& widget)
    : caption(caption), font(font), alignment(alignment) {
  if (caption.isEmpty()) return;
  const QRectF place(QPointF(0, 0), size);
  offset = QFontMetricsF(font, &widget).boundingRect(place, static_cast<int>(alignment), caption).topLeft();
  text = QStaticText(caption);
  text.setTextFormat(Qt::PlainText);
  // The painter resolves the label's font for the device; prepared with the
  // same, the text is not laid out again at its first paint.
  text.prepare(QTransform(), QFont(font, &widget));
  laidOut = drawsAsDrawText(size, engraved, widget.devicePixelRatioF());
}

bool CaptionText::drawsAsDrawText(QSize size, bool engraved, qreal devicePixelRatio) const {
  // One pixel more each way than the place, so a glyph drawn outside it shows.
  const QRect place(QPoint(1, 1), size);
  // What the label's clip lets through: its place, and for the engraved
  // look, whose light copy lies one pixel down and right, the strip above
  // and left of the copy's place too.
  const QRect seen = engraved ? QRect(QPoint(0, 0), place.bottomRight()) : place;
  QImage images[2];
  for (int way = 0; way < 2; ++way) {
    QImage& image = images[way];
    image = QImage((size + QSize(2, 2)) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setClipRect(seen);
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 32));
    if (way == 0) {
      painter.drawStaticText(QPointF(place.topLeft()) + offset, text);
    } else {
      drawText(painter, place);
    }
  }
  return images[0] == images[1];
}

void CaptionText::drawText(QPainter& painter, QRect place) const {
  painter.drawText(place, static_cast<int>(alignment), caption);
}

void CaptionText::draw(QPainter& painter, QRect place) const {
  if (laidOut) {
    painter.drawStaticText(QPointF(place.topLeft()) + offset, text);
  } else if (!caption.isEmpty()) {
    drawText(painter, place);
  }
}

}  // namespace ui
