// A caption laid out once draws the very pixels QPainter::drawText draws in
// its place, plain and engraved, at device pixel ratios 1 and 2, including a
// caption too wide for its place.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include "art/fonts.h"
#include "ui/caption_text.h"

namespace ui {
namespace {

struct LabelCase {
  double points;
  QSize size;
  Qt::Alignment alignment;
  bool engraved;
};

// The label painted as the window paints it: clipped to its place, the
// engraved look a light copy one pixel down and right under dark text.
template <typename Draw>
QImage painted(const LabelCase& label, qreal ratio, Draw draw) {
  QImage image(QSize(80, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0, 255, 255));
  QPainter painter(&image);
  painter.setFont(art::programFont(label.points));
  const QRect place(QPoint(5, 7), label.size);
  painter.setClipRect(place);
  if (label.engraved) {
    painter.setPen(Qt::white);
    draw(painter, place.translated(1, 1));
  }
  painter.setPen(QColor(32, 32, 32));
  draw(painter, place);
  return image;
}

TEST(CaptionText, DrawsTheSamePixelsAsDrawText) {
  QWidget widget;
  const LabelCase number{12, {17, 17}, Qt::AlignCenter, true};
  const LabelCase count{9.75, {59, 14}, Qt::AlignLeft | Qt::AlignTop, false};
  QStringList numbers;
  for (int n = 1; n <= 25; ++n) numbers << QString::number(n);
  const std::pair<LabelCase, QStringList> cases[] = {
      {number, numbers},
      {number, {QStringLiteral("最低数 5"), QStringLiteral("123")}},  // wider than the place
      {count, {QStringLiteral("最低数 0"), QStringLiteral("回答数 12"), QStringLiteral("Counter")}},
  };
  for (qreal ratio : {1.0, 2.0}) {
    for (const auto& [label, captions] : cases) {
      for (const QString& caption : captions) {
        const CaptionText text(caption, art::programFont(label.points), label.alignment, label.size,
                               label.engraved, widget);
        // The alignment by value: Clang before 16 cannot capture a structured binding.
        const QImage want = painted(label, ratio, [&, alignment = label.alignment](QPainter& p, QRect place) {
          p.drawText(place, static_cast<int>(alignment), caption);
        });
        const QImage got = painted(label, ratio, [&](QPainter& p, QRect place) { text.draw(p, place); });
        EXPECT_EQ(got, want) << caption.toStdString() << " at ratio " << ratio;
      }
    }
  }
}

}  // namespace
}  // namespace ui
