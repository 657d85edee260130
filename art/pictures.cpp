/*
 * Holds a table that pairs each picture's name with the function that draws it, and serves the
 * drawn images and a scaled icon from it. The enumeration's value is the index into both the table
 * and the image array, so their orders must agree. The images are drawn together on the first
 * request and then shared. The window icon starts from the shared icon image, which is resampled
 * once for each window size and gathered into one QIcon.
 */
#include "art/pictures.h"

#include <QPixmap>

#include <array>
#include <cstring>
#include <vector>

#include "art/pictures_draw.h"

namespace art {

namespace {

using detail::ArrowLook;
using detail::Face;

// The lambdas in the table capture nothing, so they convert to plain function pointers, and
// filling the table draws no picture.
struct Entry {
  const char* name;
  QImage (*draw)();
};

// In the order of the Picture enumeration.
const std::array<Entry, kPictureCount> kEntries{{
    {"icon", [] { return detail::drawIcon(); }},
    {"cell_blue_raised", [] { return detail::drawCell(false, false); }},
    {"cell_blue_pressed", [] { return detail::drawCell(false, true); }},
    {"cell_red_raised", [] { return detail::drawCell(true, false); }},
    {"cell_red_pressed", [] { return detail::drawCell(true, true); }},
    {"face_neutral", [] { return detail::drawFace(Face::Neutral, false); }},
    {"face_grin", [] { return detail::drawFace(Face::Grin, false); }},
    {"face_over", [] { return detail::drawFace(Face::Over, false); }},
    {"face_pressed", [] { return detail::drawFace(Face::Neutral, true); }},
    {"face_analysis", [] { return detail::drawFace(Face::Analysis, false); }},
    {"face_analysis_pressed", [] { return detail::drawFace(Face::Analysis, true); }},
    {"arrow_left_active", [] { return detail::drawArrow(true, ArrowLook::Active); }},
    {"arrow_left_pressed", [] { return detail::drawArrow(true, ArrowLook::Pressed); }},
    {"arrow_left_disabled", [] { return detail::drawArrow(true, ArrowLook::Disabled); }},
    {"arrow_right_active", [] { return detail::drawArrow(false, ArrowLook::Active); }},
    {"arrow_right_pressed", [] { return detail::drawArrow(false, ArrowLook::Pressed); }},
    {"arrow_right_disabled", [] { return detail::drawArrow(false, ArrowLook::Disabled); }},
    {"digit_0", [] { return detail::drawDigit(0); }},
    {"digit_1", [] { return detail::drawDigit(1); }},
    {"digit_2", [] { return detail::drawDigit(2); }},
    {"digit_3", [] { return detail::drawDigit(3); }},
    {"digit_4", [] { return detail::drawDigit(4); }},
    {"digit_5", [] { return detail::drawDigit(5); }},
    {"digit_6", [] { return detail::drawDigit(6); }},
    {"digit_7", [] { return detail::drawDigit(7); }},
    {"digit_8", [] { return detail::drawDigit(8); }},
    {"digit_9", [] { return detail::drawDigit(9); }},
}};

}  // namespace

const QImage& picture(Picture which) {
  // The first call draws the whole set, whichever picture it asks for; C++ runs this initialiser
  // once even if threads race to it. Later calls only index the array, and the reference they
  // return stays good until the program's statics are destroyed.
  static const std::array<QImage, kPictureCount> pictures = [] {
    std::array<QImage, kPictureCount> all;
    for (int i = 0; i < kPictureCount; ++i) all[i] = kEntries[i].draw();
    return all;
  }();
  return pictures[static_cast<int>(which)];
}

QString pictureName(Picture which) { return QString::fromLatin1(kEntries[static_cast<int>(which)].name); }

QImage programIconImage(int size) {
  // The loops below read and write whole pixels as QRgb, which needs a 32-bit format on both
  // sides.
  const QImage icon = picture(Picture::Icon).convertToFormat(QImage::Format_ARGB32);
  QImage scaled(size, size, QImage::Format_ARGB32);
  // Nearest neighbour, sampling from each target pixel's top-left corner:
  // halving keeps the even rows and columns, which hold both white frame lines.
  // A row is built once from its source row and copied while the source row
  // stays the same.
  std::vector<int> column(static_cast<std::size_t>(size));
  // Integer division rounds down, so the index stays inside the icon. With the 32-pixel icon, size
  // 16 takes columns 0, 2, 4 up to 30, and size 48 takes 0, 0, 1, 2, 2, 3 and so on up to 31.
  for (int x = 0; x < size; ++x) column[static_cast<std::size_t>(x)] = x * icon.width() / size;
  // No source row is -1, so row 0 is always built and the copy from row y - 1 never reaches above
  // the image.
  int lastSource = -1;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    const int source = y * icon.height() / size;
    if (source == lastSource) {
      std::memcpy(row, scaled.constScanLine(y - 1), static_cast<std::size_t>(size) * sizeof(QRgb));
      continue;
    }
    const auto* from = reinterpret_cast<const QRgb*>(icon.constScanLine(source));
    for (int x = 0; x < size; ++x) row[x] = from[column[static_cast<std::size_t>(x)]];
    lastSource = source;
  }
  return scaled;
}

QIcon programIcon() {
  QIcon icon;
  // Kept as drawn, not premultiplied: the window system takes the sizes
  // unpremultiplied, so they reach it without a converted copy of each.
  for (int size : kWindowIconSizes) {
    icon.addPixmap(QPixmap::fromImage(programIconImage(size), Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace art
