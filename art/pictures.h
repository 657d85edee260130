// The program's 27 pictures, drawn pixel by pixel at their stored sizes when
// first asked for. Nothing is read from a file.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace art {

enum class Picture {
  Icon,
  CellBlueRaised, CellBluePressed, CellRedRaised, CellRedPressed,
  FaceNeutral, FaceGrin, FaceOver, FacePressed, FaceAnalysis, FaceAnalysisPressed,
  ArrowLeftActive, ArrowLeftPressed, ArrowLeftDisabled,
  ArrowRightActive, ArrowRightPressed, ArrowRightDisabled,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
constexpr int kPictureCount = 27;

inline Picture digitPicture(int digit) {
  return static_cast<Picture>(static_cast<int>(Picture::Digit0) + digit);
}

// The one shared image of a role (ARGB32, transparent pixels with alpha 0).
const QImage& picture(Picture which);

// The file name stem tavi-pictures writes it under, e.g. "cell_blue_raised".
QString pictureName(Picture which);

// The sizes at which the program icon is installed for the desktop's icon theme.
inline constexpr std::array<int, 6> kProgramIconSizes{16, 32, 48, 64, 128, 256};
// The sizes a window carries: those of title bars, task bars and window
// switchers. Every size is handed to the window system before the window is
// mapped, and the larger ones a desktop takes from the installed theme.
inline constexpr std::array<int, 3> kWindowIconSizes{16, 32, 48};

// The program icon scaled without smoothing to size x size pixels.
QImage programIconImage(int size);

// The program icon as a window icon, with a crisp pixmap at each of
// kWindowIconSizes. Needs a QGuiApplication.
QIcon programIcon();

}  // namespace art
