// The drawing of each family of pictures, pixel by pixel at its stored size.
// Only the picture table in pictures.cpp calls these.
#pragma once

#include <QImage>

namespace art::detail {

QImage drawIcon();
QImage drawCell(bool red, bool pressed);

enum class Face { Neutral, Grin, Over, Analysis };
QImage drawFace(Face face, bool pressed);

enum class ArrowLook { Active, Pressed, Disabled };
QImage drawArrow(bool left, ArrowLook look);

QImage drawDigit(int digit);

}  // namespace art::detail
