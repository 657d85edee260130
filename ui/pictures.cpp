/*
 * Draws the program's pictures in code and keeps one shared copy of each for the whole run. One
 * table pairs a name with a drawing function, and an enumeration value is the index into it. The
 * first request for a picture draws them all, while asking for a name draws nothing. The program
 * icon is made from the same stored icon picture, resampled to each listed size.
 */
#include "ui/pictures.h"

#include <QPixmap>

#include <array>

#include "ui/pictures_draw.h"

namespace ui {

namespace {

using art::ArrowLook;
using art::Face;

struct Entry {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing: each fixes its own
  // drawing arguments.
  QImage (*draw)();
};

// In the order of the Picture enumeration.
const std::array<Entry, kPictureCount> kEntries{{
    {"icon", [] { return art::drawIcon(); }},
    {"cell_blue_raised", [] { return art::drawCell(false, false); }},
    {"cell_blue_pressed", [] { return art::drawCell(false, true); }},
    {"cell_red_raised", [] { return art::drawCell(true, false); }},
    {"cell_red_pressed", [] { return art::drawCell(true, true); }},
    {"face_neutral", [] { return art::drawFace(Face::Neutral, false); }},
    {"face_grin", [] { return art::drawFace(Face::Grin, false); }},
    {"face_over", [] { return art::drawFace(Face::Over, false); }},
    {"face_pressed", [] { return art::drawFace(Face::Neutral, true); }},
    {"face_analysis", [] { return art::drawFace(Face::Analysis, false); }},
    {"face_analysis_pressed", [] { return art::drawFace(Face::Analysis, true); }},
    {"arrow_left_active", [] { return art::drawArrow(true, ArrowLook::Active); }},
    {"arrow_left_pressed", [] { return art::drawArrow(true, ArrowLook::Pressed); }},
    {"arrow_left_disabled", [] { return art::drawArrow(true, ArrowLook::Disabled); }},
    {"arrow_right_active", [] { return art::drawArrow(false, ArrowLook::Active); }},
    {"arrow_right_pressed", [] { return art::drawArrow(false, ArrowLook::Pressed); }},
    {"arrow_right_disabled", [] { return art::drawArrow(false, ArrowLook::Disabled); }},
    {"digit_0", [] { return art::drawDigit(0); }},
    {"digit_1", [] { return art::drawDigit(1); }},
    {"digit_2", [] { return art::drawDigit(2); }},
    {"digit_3", [] { return art::drawDigit(3); }},
    {"digit_4", [] { return art::drawDigit(4); }},
    {"digit_5", [] { return art::drawDigit(5); }},
    {"digit_6", [] { return art::drawDigit(6); }},
    {"digit_7", [] { return art::drawDigit(7); }},
    {"digit_8", [] { return art::drawDigit(8); }},
    {"digit_9", [] { return art::drawDigit(9); }},
}};

}  // namespace

// The static array is filled once, on the first call, and never changed, so the reference stays
// valid and its address can serve as a key, as the surface's cache of scaled pictures does.
const QImage& picture(Picture which) {
  static const std::array<QImage, kPictureCount> pictures = [] {
    std::array<QImage, kPictureCount> all;
    // A table shorter than kPictureCount would still compile, leaving a null draw to be called
    // here.
    for (int i = 0; i < kPictureCount; ++i) all[i] = kEntries[i].draw();
    return all;
  }();
  return pictures[static_cast<int>(which)];
}

QString pictureName(Picture which) { return QString::fromLatin1(kEntries[static_cast<int>(which)].name); }

QImage programIconImage(int size) {
  const QImage& icon = picture(Picture::Icon);
  // The new image starts uninitialised; the loops write each pixel, alpha included.
  QImage scaled(size, size, QImage::Format_ARGB32);
  // Nearest neighbour, sampling from each target pixel's top-left corner:
  // halving keeps the even rows and columns, which hold both white frame lines.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Multiplying before dividing keeps the fraction until the end: from width 32 to size 48, x
      // = 47 reads column 1504 / 48 = 31, the last one.
      scaled.setPixel(x, y, icon.pixel(x * icon.width() / size, y * icon.height() / size));
    }
  }
  return scaled;
}

QIcon programIcon() {
  QIcon icon;
  // QPixmap needs the QGuiApplication to exist already.
  for (int size : kProgramIconSizes) icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
  return icon;
}

}  // namespace ui
