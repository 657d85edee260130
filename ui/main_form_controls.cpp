// The window's definition: every control with its place, size, initial state
// and picture, and the order in which overlapping controls are drawn.
#include "ui/main_form.h"

#include "art/fonts.h"
#include "art/pictures.h"
#include "ui/analysis_captions.h"

#include <QStringList>

namespace ui {

using art::digitPicture;
using art::Picture;
using art::programFont;

namespace {

// Drawing ranks, bottom to top. Where two controls share a place the higher
// rank shows and takes the press.
enum Rank : int {
  kRedPressed = 1,  // IMG_R_OFF lies under every other cell image
  kBlueRaised,
  kBluePressed,
  kRedRaised,
  kMoveTens,
  kMoveUnits,
  kCounterCaption,
  kFace0,  // IMGFACE(0) lowest, IMGFACE(3), the pressed face, on top
  kTimerCaption = kFace0 + 4,
  kClockDigits,
  kNumbers,  // each number over its cell
  kArrowsAndAnalysisFace,  // over the digits and the game face
  kArrowDisabled,          // IMG_LEFT(2) over (0) and (1); IMGFACEK(1) over (0)
};

constexpr int kCellSize = 495;
constexpr int kCellPitch = 480;
constexpr int kRowY = 360;

Control control(ControlKind kind, const char* name, int index, QRect place, int rank) {
  Control c;
  c.name = QString::fromLatin1(name);
  c.index = index;
  c.kind = kind;
  c.twips = place;
  c.rank = rank;
  return c;
}

Control picture(const char* name, int index, QRect place, int rank, bool visible, bool enabled,
                const QImage* image) {
  Control c = control(ControlKind::Picture, name, index, place, rank);
  c.visible = visible;
  c.enabled = enabled;
  c.picture = image;
  return c;
}

Control label(const char* name, int index, QRect place, int rank, const QString& caption, const QFont& font) {
  Control c = control(ControlKind::Label, name, index, place, rank);
  c.enabled = false;
  c.caption = caption;
  c.font = font;
  return c;
}

}  // namespace

void MAIN_FORM::buildControls() {
  // Only element 0 of each cell array carries its picture; Picture_Copy
  // shares it with the other 24 at load.
  struct CellArray {
    const char* name;
    std::array<int, game::kCells>* ids;
    Rank rank;
    bool shown;
    Picture picture;
  };
  const CellArray cellArrays[] = {
      {"IMG_B_ON", &ids.B_ON, kBlueRaised, true, Picture::CellBlueRaised},
      {"IMG_B_OFF", &ids.B_OFF, kBluePressed, false, Picture::CellBluePressed},
      {"IMG_R_ON", &ids.R_ON, kRedRaised, false, Picture::CellRedRaised},
      {"IMG_R_OFF", &ids.R_OFF, kRedPressed, false, Picture::CellRedPressed},
  };
  for (const CellArray& cells : cellArrays) {
    for (int i = 0; i < game::kCells; ++i) {
      const QRect place(240 + kCellPitch * (i % game::kColumns), 960 + kCellPitch * (i / game::kColumns), kCellSize, kCellSize);
      const bool enabled = cells.picture == Picture::CellBlueRaised;
      (*cells.ids)[i] = board->add(picture(cells.name, i, place, cells.rank, cells.shown, enabled,
                                           i == 0 ? &art::picture(cells.picture) : nullptr));
    }
  }

  const QFont numberFont = programFont(12);
  for (int i = 0; i < game::kCells; ++i) {
    Control number = label("Answer_Label", i, QRect(360 + 480 * (i % game::kColumns), 1080 + 480 * (i / game::kColumns), 255, 255),
                           kNumbers, QString(), numberFont);
    number.alignment = Qt::AlignCenter;
    number.colourGroup = QPalette::Disabled;
    ids.Answer_Label[i] = board->add(number);
  }

  // The five digit positions in Digit_Shown order; only IMGP10 carries the
  // digit pictures in the definition.
  struct DigitPosition {
    const char* name;
    int x;
    Rank rank;
  };
  const DigitPosition positions[] = {{"IMGP10", 240, kMoveTens},
                                     {"IMGP1", 480, kMoveUnits},
                                     {"IMGTIM100", 1920, kClockDigits},
                                     {"IMGTIM10", 2160, kClockDigits},
                                     {"IMGTIM1", 2400, kClockDigits}};
  for (std::size_t p = 0; p < kDigitPositions; ++p) {
    for (int k = 0; k < 10; ++k) {
      const QImage* image = p == 0 ? &art::picture(digitPicture(k)) : nullptr;
      ids.digits[p][k] = board->add(picture(positions[p].name, k, QRect(positions[p].x, kRowY, 255, 495),
                                            positions[p].rank, k == 0, false, image));
    }
  }

  const QRect face(1200, kRowY, kCellSize, kCellSize);
  const Picture faces[] = {Picture::FaceNeutral, Picture::FaceGrin, Picture::FaceOver, Picture::FacePressed};
  for (int f = 0; f < 4; ++f)
    ids.FACE[f] = board->add(picture("IMGFACE", f, face, kFace0 + f, f == 0, true, &art::picture(faces[f])));
  ids.FACEK[0] = board->add(
      picture("IMGFACEK", 0, face, kArrowsAndAnalysisFace, false, true, &art::picture(Picture::FaceAnalysis)));
  ids.FACEK[1] = board->add(
      picture("IMGFACEK", 1, face, kArrowDisabled, false, true, &art::picture(Picture::FaceAnalysisPressed)));

  const Picture left[] = {Picture::ArrowLeftActive, Picture::ArrowLeftPressed, Picture::ArrowLeftDisabled};
  const Picture right[] = {Picture::ArrowRightActive, Picture::ArrowRightPressed, Picture::ArrowRightDisabled};
  for (int k = 0; k < 3; ++k) {
    const int rank = k == 2 ? kArrowDisabled : kArrowsAndAnalysisFace;
    ids.LEFT[k] = board->add(
        picture("IMG_LEFT", k, QRect(180, kRowY, 735, 495), rank, true, false, &art::picture(left[k])));
    ids.RIGHT[k] = board->add(
        picture("IMG_RIGHT", k, QRect(1920, kRowY, 735, 495), rank, true, false, &art::picture(right[k])));
  }

  // Sized to their captions, like labels that fit their text.
  const QFont windowFont = programFont(9.75);
  Control counter = label("lblCounter", 0, QRect(180, 120, 735, 195), kCounterCaption,
                          tr("Counter"), windowFont);
  counter.autoSize = true;
  ids.lblCounter = board->add(counter);
  Control timer =
      label("lblTimer", 0, QRect(1920, 120, 525, 195), kTimerCaption, tr("Timer"), windowFont);
  timer.autoSize = true;
  ids.lblTimer = board->add(timer);

  // What an analysis shows, ready before the first one: its numbers and the
  // counts above the board.
  QStringList numbers, best, total;
  for (int n = 0; n <= game::kCells; ++n) {
    if (n > 0) numbers << QString::number(n);
    best << fewestPressesCaption(n);
    total << answerCountCaption(n);
  }
  board->prepareCaptions(ids.Answer_Label[0], numbers);
  board->prepareCaptions(ids.lblCounter, best);
  board->prepareCaptions(ids.lblTimer, total);

  const auto mark = [this](std::span<const int> some, PressTarget target) {
    for (const int id : some) {
      const auto k = static_cast<std::size_t>(id);
      if (pressTargets.size() <= k) pressTargets.resize(k + 1, PressTarget::None);
      pressTargets[k] = target;
    }
  };
  mark(ids.B_ON, PressTarget::Cell);
  mark(ids.R_ON, PressTarget::Cell);
  mark(ids.FACE, PressTarget::Face);
  mark(ids.FACEK, PressTarget::AnalysisFace);
  mark(ids.LEFT, PressTarget::LeftArrow);
  mark(ids.RIGHT, PressTarget::RightArrow);
}

}  // namespace ui
