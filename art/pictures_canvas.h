// A small pixel canvas for drawing the built-in pictures at their stored
// sizes, with the colours of the standard 16-colour palette.
#pragma once

#include <QImage>
#include <QRgb>

#include <utility>

namespace art::detail {

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kMaroon = 0xff800000;
inline constexpr QRgb kNavy = 0xff000080;
inline constexpr QRgb kPurple = 0xff800080;
inline constexpr QRgb kTeal = 0xff008080;
inline constexpr QRgb kGrey = 0xff808080;
inline constexpr QRgb kSilver = 0xffc0c0c0;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kGreen = 0xff00ff00;
inline constexpr QRgb kYellow = 0xffffff00;
inline constexpr QRgb kBlue = 0xff0000ff;
inline constexpr QRgb kMagenta = 0xffff00ff;
inline constexpr QRgb kCyan = 0xff00ffff;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kClear = 0x00000000;

class Canvas {
 public:
  Canvas(int width, int height, QRgb ground);

  void dot(int x, int y, QRgb colour);
  void hline(int y, int x0, int x1, QRgb colour);
  void vline(int x, int y0, int y1, QRgb colour);
  // Outline of the rectangle with corners (x0, y0) and (x1, y1).
  void frame(int x0, int y0, int x1, int y1, QRgb colour);
  void fill(int x0, int y0, int x1, int y1, QRgb colour);
  // A straight line from end to end, one pixel per step of the longer axis.
  void line(int x0, int y0, int x1, int y1, QRgb colour);

  QRgb at(int x, int y) const { return image.pixel(x, y); }
  QImage take() { return std::move(image); }

 private:
  QImage image;
};

}  // namespace art::detail
