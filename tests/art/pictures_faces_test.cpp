// The six face pictures.
#include <gtest/gtest.h>

#include <array>

#include "tests/art/picture_checks.h"
#include "art/pictures.h"

namespace {

using namespace picture_checks;
using art::Picture;
using art::picture;

// Checks the six face pictures in layers. The raised faces are first held against the neutral one
// for the button around the disc, then against tables for the disc's outline and for single spots
// of each expression. The pressed faces are derived from their raised partners by a shift of one
// pixel, so they need only the shift and the flat frame checked. The two arrays choose which faces
// a loop covers; the pressed ones stay out of kRaisedFaces because their pixels sit one place
// further on.
constexpr std::array kRaisedFaces{Picture::FaceNeutral, Picture::FaceGrin, Picture::FaceOver, Picture::FaceAnalysis};
constexpr std::array kAllFaces{Picture::FaceNeutral, Picture::FaceGrin,     Picture::FaceOver,
                               Picture::FacePressed, Picture::FaceAnalysis, Picture::FaceAnalysisPressed};

bool isCorner(int x, int y) { return (x == 0 || x == 31) && (y == 0 || y == 31); }

TEST(Face, OnlyTheFourCornersAreTransparent) {
  for (Picture face : kAllFaces) {
    ASSERT_EQ(picture(face).size(), QSize(32, 32));
    EXPECT_TRUE(alphaIs(picture(face), isCorner)) << art::pictureName(face).toStdString();
  }
}

TEST(Face, RaisedFacesShareAButtonLitFromTheTopLeft) {
  const QImage& neutral = picture(Picture::FaceNeutral);
  // The spots also fix how the bevels meet. Row 1 is white as far as x = 29, silver at 30 and grey
  // at 31, while row 2 makes the same change one pixel sooner, at 28, 29 and 30, which gives a
  // slanted corner.
  expectSpots(neutral, {
      {5, 0, kGrey},     {30, 0, kGrey},    {0, 5, kGrey},     {0, 30, kGrey},    {5, 1, kWhite},
      {5, 2, kWhite},    {28, 2, kWhite},   {29, 1, kWhite},   {1, 5, kWhite},    {2, 28, kWhite},
      {1, 30, kWhite},   {1, 1, kSilver},   {2, 2, kSilver},   {30, 1, kSilver},  {29, 2, kSilver},
      {2, 30, kSilver},  {3, 29, kSilver},  {29, 29, kSilver}, {30, 30, kSilver}, {31, 1, kGrey},
      {30, 2, kGrey},    {15, 29, kGrey},   {15, 31, kGrey},   {1, 31, kGrey},    {29, 15, kGrey},
      {31, 15, kGrey},   {3, 3, kSilver},   {28, 28, kSilver}, {3, 28, kSilver},  {28, 3, kSilver},
  });
  // Outside the disc's box the four raised faces are one and the same button.
  for (Picture face : kRaisedFaces) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // The disc and its expression lie within 4 to 27 both ways, and there the faces may
        // differ.
        if (x >= 4 && x <= 27 && y >= 4 && y <= 27) continue;
        ASSERT_EQ(picture(face).pixel(x, y), neutral.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(Face, DiscIsAFilledCircleWithABlackOutline) {
  // Left end of the outline on the upper rows 4..15; the rest mirrors it.
  const int left[12] = {12, 10, 9, 8, 7, 6, 5, 5, 4, 4, 4, 4};
  for (Picture face : kRaisedFaces) {
    const QImage& image = picture(face);
    // The analysis face alone among the raised ones has a red disc. The last check of the loop
    // makes sure that the other fill colour does not appear anywhere in the image.
    const QRgb fill = face == Picture::FaceAnalysis ? kRed : kYellow;
    for (int i = 0; i < 12; ++i) {
      // One table entry serves four pixels. For i = 0 it gives rows 4 and 27 with columns 12 and
      // 19; for i = 11 it gives the middle rows 15 and 16 with columns 4 and 27.
      for (int y : {4 + i, 27 - i}) {
        for (int x : {left[i], 31 - left[i]}) {
          EXPECT_EQ(image.pixel(x, y), kBlack) << x << "," << y;
          // The next pixel outwards must already be button colour, so the outline can neither be
          // thicker at its ends nor reach further out than the table says.
          EXPECT_EQ(image.pixel(x < 16 ? x - 1 : x + 1, y), kSilver) << x << "," << y;
        }
      }
    }
    // The loop looks only at the ends of each row. Eight black pixels from 12 to 19 show that the
    // outline is closed across the top.
    EXPECT_EQ(count(image, kBlack, 12, 4, 19, 4), 8);
    EXPECT_EQ(image.pixel(12, 5), fill);
    // This spot and the next two lie directly inside the outline, whose edges are column 4, column
    // 27 and row 27, so the line is one pixel thick there.
    EXPECT_EQ(image.pixel(5, 15), fill);
    EXPECT_EQ(image.pixel(26, 16), fill);
    EXPECT_EQ(image.pixel(15, 26), fill);
    EXPECT_EQ(coloursIn(image).count(face == Picture::FaceAnalysis ? kYellow : kRed), 0u);
  }
}

TEST(Face, ExpressionsAtTheirPlaces) {
  struct FaceSpot {
    Picture face;
    int x, y;
    QRgb colour;
  };
  // Many spots come in pairs across an edge, which pins a shape down with few pixels. On the
  // neutral face (10,8) is yellow beside the black (11,8), yet (10,11) is black: the eye reaches
  // column 10 further down, so its corner is cut. Likewise (10,23) and (11,23) mark the left end
  // of the mouth.
  const FaceSpot spots[] = {
      // Upright oval eyes, corners cut; a straight mouth.
      {Picture::FaceNeutral, 11, 8, kBlack},   {Picture::FaceNeutral, 10, 8, kYellow},
      {Picture::FaceNeutral, 10, 11, kBlack},  {Picture::FaceNeutral, 21, 13, kBlack},
      {Picture::FaceNeutral, 21, 14, kYellow}, {Picture::FaceNeutral, 14, 11, kYellow},
      {Picture::FaceNeutral, 11, 23, kBlack},  {Picture::FaceNeutral, 20, 23, kBlack},
      {Picture::FaceNeutral, 10, 23, kYellow}, {Picture::FaceNeutral, 15, 22, kYellow},
      // Same eyes; an open grin with rising corners.
      {Picture::FaceGrin, 12, 14, kBlack},     {Picture::FaceGrin, 11, 21, kBlack},
      {Picture::FaceGrin, 12, 23, kYellow},    {Picture::FaceGrin, 13, 23, kBlack},
      {Picture::FaceGrin, 8, 19, kBlack},      {Picture::FaceGrin, 23, 19, kBlack},
      {Picture::FaceGrin, 9, 18, kBlack},      {Picture::FaceGrin, 11, 18, kYellow},
      // Crosses for eyes; a zigzag mouth.
      {Picture::FaceOver, 10, 10, kBlack},     {Picture::FaceOver, 13, 10, kBlack},
      {Picture::FaceOver, 11, 11, kBlack},     {Picture::FaceOver, 11, 10, kYellow},
      {Picture::FaceOver, 21, 13, kBlack},     {Picture::FaceOver, 11, 8, kYellow},
      {Picture::FaceOver, 10, 21, kBlack},     {Picture::FaceOver, 11, 21, kYellow},
      {Picture::FaceOver, 21, 22, kBlack},     {Picture::FaceOver, 10, 22, kYellow},
      // Angry brows slanting to the middle; an inverted V.
      {Picture::FaceAnalysis, 8, 10, kBlack},  {Picture::FaceAnalysis, 23, 10, kBlack},
      {Picture::FaceAnalysis, 14, 13, kBlack}, {Picture::FaceAnalysis, 17, 13, kBlack},
      {Picture::FaceAnalysis, 14, 14, kRed},   {Picture::FaceAnalysis, 15, 19, kBlack},
      {Picture::FaceAnalysis, 15, 21, kRed},   {Picture::FaceAnalysis, 9, 22, kBlack},
      {Picture::FaceAnalysis, 22, 22, kBlack}, {Picture::FaceAnalysis, 15, 23, kRed},
  };
  for (const FaceSpot& s : spots) {
    EXPECT_EQ(picture(s.face).pixel(s.x, s.y), s.colour) << art::pictureName(s.face).toStdString() << " " << s.x << "," << s.y;
  }
}

TEST(Face, PressedFacesAreTheButtonFaceMovedOnePixelInAFlatFrame) {
  for (auto [raisedFace, pressedFace] : {std::pair{Picture::FaceNeutral, Picture::FacePressed},
                                         {Picture::FaceAnalysis, Picture::FaceAnalysisPressed}}) {
    const QImage& raised = picture(raisedFace);
    const QImage& pressed = picture(pressedFace);
    for (int y = 3; y <= 28; ++y) {
      // The area from 3 to 28 includes the disc and the button around it, and lands on 4 to 29.
      for (int x = 3; x <= 28; ++x) ASSERT_EQ(pressed.pixel(x + 1, y + 1), raised.pixel(x, y)) << x << "," << y;
    }
    // Runs from 1 to 30 because positions 0 and 31 would reach the corner pixels, which are
    // transparent and not grey.
    for (int i = 1; i <= 30; ++i) {
      for (auto [x, y] : {std::pair{i, 0}, {i, 31}, {0, i}, {31, i}}) ASSERT_EQ(pressed.pixel(x, y), kGrey);
      // These lines include the ones that carry the white light on a raised button. Here they must
      // be silver, and no white may be left elsewhere either.
      for (auto [x, y] : {std::pair{i, 1}, {1, i}, {i, 2}, {2, i}, {3, i}}) ASSERT_EQ(pressed.pixel(x, y), kSilver);
    }
    EXPECT_EQ(coloursIn(pressed).count(kWhite), 0u);
  }
}

}  // namespace
