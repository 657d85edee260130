// Placeholder drawings of the right sizes until the real pictures land.
#include "ui/pictures.h"

#include <array>

namespace ui {

namespace {

QSize storedSize(Picture which) {
  const int index = static_cast<int>(which);
  if (which == Picture::Icon || index <= static_cast<int>(Picture::FaceAnalysisPressed)) return {32, 32};
  if (index <= static_cast<int>(Picture::ArrowRightDisabled)) return {48, 31};
  return {16, 31};
}

QImage draw(Picture which) {
  QImage image(storedSize(which), QImage::Format_ARGB32);
  image.fill(QColor::fromHsv(static_cast<int>(which) * 13 % 360, 200, 220));
  return image;
}

}  // namespace

const QImage& picture(Picture which) {
  static const std::array<QImage, kPictureCount> pictures = [] {
    std::array<QImage, kPictureCount> all;
    for (int i = 0; i < kPictureCount; ++i) all[i] = draw(static_cast<Picture>(i));
    return all;
  }();
  return pictures[static_cast<int>(which)];
}

QString pictureName(Picture which) { return QString::number(static_cast<int>(which)); }

QIcon programIcon() { return QIcon(QPixmap::fromImage(picture(Picture::Icon))); }

}  // namespace ui
