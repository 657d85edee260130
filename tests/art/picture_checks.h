// Colours as the player sees them and small helpers over whole pictures.
#pragma once

#include <QImage>
#include <QRgb>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace picture_checks {

// Named colours and pixel loops for tests that compare pictures exactly, without tolerance. Each
// colour comes from qRgb and so has alpha 255; as QImage::pixel returns alpha too, a see-through
// pixel never equals one of them.
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kMaroon = qRgb(128, 0, 0);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kPurple = qRgb(128, 0, 128);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kMagenta = qRgb(255, 0, 255);
inline constexpr QRgb kCyan = qRgb(0, 255, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

// Comparing the whole set catches a stray colour that spot checks would miss.
inline std::set<QRgb> coloursIn(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

// Both corners are included, so 0, 0, 0, 30 is one column of 31 pixels. The rectangle must lie
// inside the image.
inline int count(const QImage& image, QRgb colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) n += image.pixel(x, y) == colour;
  }
  return n;
}

// Every pixel fully opaque or, at the listed places only, fully transparent.
template <typename IsClear>
bool alphaIs(const QImage& image, IsClear isClear) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Half-transparent pixels fail in either case, since alpha must be exactly 0 or 255.
      if (qAlpha(image.pixel(x, y)) != (isClear(x, y) ? 0 : 255)) return false;
    }
  }
  return true;
}

// A pixel and the colour it must have.
struct Spot {
  int x, y;
  QRgb colour;
};

// Goes on after a wrong spot, so one run reports them all with their places.
inline void expectSpots(const QImage& image, std::initializer_list<Spot> spots) {
  for (const Spot& s : spots) EXPECT_EQ(image.pixel(s.x, s.y), s.colour) << s.x << "," << s.y;
}

}  // namespace picture_checks
