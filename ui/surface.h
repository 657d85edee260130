// The main window's client area: every picture and label it shows, placed once
// in twips, painted in a fixed drawing order, hit-tested from the top down,
// with the pointer held by the control that took a press until its release.
#pragma once

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/caption_text.h"
#include "ui/tile_index.h"

class QPainter;
class QScreen;

namespace ui {

class PopupReleaseWatch;

enum class ControlKind { Picture, Label };

struct Control {
  QString name;  // the control array, e.g. "IMG_R_ON"
  int index = 0;
  ControlKind kind = ControlKind::Picture;
  QRect twips;  // place and size in the client area
  int rank = 0;  // a higher rank is drawn over a lower one and hit first
  bool visible = true;
  bool enabled = true;  // takes pointer presses; never changes the look
  const QImage* picture = nullptr;  // shared, stretched to fill the control
  // Labels only: they never take the pointer.
  QString caption;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  QPalette::ColorGroup colourGroup = QPalette::Active;  // of the palette's window text
  bool autoSize = false;  // the width and height follow the caption
};

class Surface : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNone = -1;
  static constexpr int kLeftButton = 1;  // the button numbers of pressed and released
  static constexpr int kRightButton = 2;

  Surface(QSize clientTwips, QWidget* parent = nullptr);

  // Controls are added once, while the window is being built.
  int add(Control control);
  int find(const QString& name, int index) const;  // kNone when there is no such control
  const Control& control(int id) const { return controls[id]; }
  int controlCount() const { return static_cast<int>(controls.size()); }
  const Control& control(const QString& name, int index) const;

  void setControlVisible(int id, bool visible);
  void setControlEnabled(int id, bool enabled);
  void setCaption(int id, const QString& caption);
  void setPicture(int id, const QImage* picture);
  // Keeps the captions a label may show, for prepareCaptionsNow to lay out
  // and draw once off screen, so that the first time one is shown costs no
  // more than later times. Nothing is prepared before it is called, so a
  // game that never needs them holds none of them.
  void prepareCaptions(int id, const QStringList& captions);
  void prepareCaptionsNow();

  // The topmost shown, enabled picture under a point in pixels, or kNone.
  int controlAt(QPoint pixel) const;
  // A control's rectangle in device-independent pixels.
  QRect pixelRect(int id) const { return places[static_cast<std::size_t>(id)].pixels; }
  int pixels(int twips) const;
  int heldControl() const { return held; }

  // A press made without the pointer (a key, an accessible action) on a
  // control, held and released as a pointer press is. One press at a time:
  // it is refused while any press holds a control, and while it holds one the
  // pointer's presses and releases are ignored. A pointer press whose
  // releases went to another window is ended first.
  bool pressControl(int id, int button);
  void releaseControl();  // ends that press; nothing when none is held
  bool heldWithoutPointer() const { return heldByKey; }

  QSize sizeHint() const override;

 signals:
  // Buttons as numbers: 1 left, 2 right, 4 middle, 0 any other.
  void pressed(int id, int button);
  void released(int id, int button);
  // A control was shown, hidden, enabled, disabled or given a new caption.
  void controlChanged(int id);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Tells the held control of the releases of these of its buttons, which
  // will not come here, and lets it go once none of its buttons is left.
  void endPointerPress(Qt::MouseButtons lost);
  // Whether another window (a modal one, a menu) took the pointer or the
  // keys since the held pointer press began: its releases may go there.
  bool pointerTaken() const;
  // After another window took the pointer: the buttons of the held press
  // that are up now were released in that window.
  void endPressReleasedElsewhere();
  // A button of the held press was let go over a menu.
  void endPressReleasedInPopup(Qt::MouseButton button);
  void watchForThePointerLeaving(QEvent::Type type);
  // What a paint needs of a control that only changes with the screen's dpi,
  // the control's picture or its caption.
  struct Place {
    QRect pixels;
    const QImage* shown = nullptr;  // the picture scaled to pixels' size, once painted
    bool opaque = false;  // shown has no see-through pixel
    const CaptionText* text = nullptr;  // labels only
  };
  // Caption, font, alignment, size, engraved.
  using CaptionKey = std::tuple<QString, QFont, int, int, int, bool>;

  void fitCaption(Control& label);
  const QImage& scaled(const QImage& picture, QSize size) const;
  // Every control's picture scaled to its place, shown or not, so that the
  // first press that shows one (a cell held down) scales none.
  void scaleEveryPicture();
  static QEvent::Type scaleEveryPictureEvent();
  // Every place again when the dpi is not the one they were made for.
  void placeAll();
  void place(int id);
  QRect pixelsOf(const QRect& twips) const;
  void repaintLater(QRect place);
  // While a press or a release is told, the places its requests repaint are
  // gathered and asked of Qt in one region once it has been told: Qt marks a
  // whole region for about what it takes to mark one rectangle. A window
  // opened meanwhile (a dialog) asks for them first, so they show behind it.
  class Gathering {
   public:
    explicit Gathering(Surface& surface) : surface(surface) { ++surface.gathering; }
    ~Gathering() {
      if (--surface.gathering == 0) surface.askGathered();
    }
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

   private:
    Surface& surface;
  };
  void askGathered();
  // Paints the part r of the region being repainted.
  void paintPart(QPainter& painter, QRect r);
  // Paints r with one label's kept look where r is that label's place and
  // nothing lies over it; false where it does not.
  bool paintedAsOneLook(QPainter& painter, QRect r);
  void drawCaption(QPainter& painter, const Control& label, const Place& p, QRect place) const;
  // Label inPaint[k] as it shows over what lies beneath it, kept as a
  // picture, so that a number or a caption shown again is copied rather
  // than drawn as text; nullptr where what lies beneath is not one opaque
  // picture or the bare background.
  const QImage* labelLook(std::size_t k);
  // Whether what r shows of inPaint[k] is covered by an opaque picture
  // drawn after it.
  bool hiddenAbove(std::size_t k, QRect r) const;
  // Whether the opaque pictures of this paint together cover all of r.
  bool coveredByOpaque(QRect r) const;
  void layOutCaption(int id);
  const CaptionText& captionText(const Control& label, QSize size);
  // Follows the dpi of the screen the surface is on now.
  void watchScreen();

  QSize clientTwips;
  double dpi = 0;  // of the places
  // Whether a pixel is a whole number of device pixels, so that what is
  // drawn shifted by whole pixels gives the same device pixels.
  bool wholePixels = true;
  const QPalette* colours = nullptr;  // the surface's palette, during a paint
  qreal ratio = 1;  // the device pixel ratio the captions were laid out for
  QPointer<QScreen> watchedScreen;
  QMetaObject::Connection dpiWatch;
  std::vector<Control> controls;
  std::vector<Place> places;  // by id
  // Every caption laid out so far, shared by labels of one font and size.
  std::map<CaptionKey, CaptionText> captionTexts;
  std::map<std::pair<QString, QFont>, QSize> fittedSizes;  // in twips, by caption and font
  // A label's look: its laid-out caption, the picture beneath it and the
  // label's place on that picture (or the background's colour), and its pens.
  struct LookKey {
    const CaptionText* text;
    const QImage* beneath;
    QPoint offset;
    QRgb background;
    QRgb light;
    QRgb pen;
    bool operator<(const LookKey& other) const {
      return std::tuple(text, beneath, offset.x(), offset.y(), background, light, pen) <
             std::tuple(other.text, other.beneath, other.offset.x(), other.offset.y(), other.background,
                        other.light, other.pen);
    }
  };
  std::map<LookKey, QImage> labelLooks;
  std::vector<std::pair<int, QString>> captionsToPrepare;
  std::vector<QRect> askedRepaints;  // since the last paint
  int gathering = 0;  // the Gatherings alive
  std::vector<QRect> gathered;  // not yet asked of Qt
  std::vector<int> bandEdges;  // for askGathered
  std::vector<std::pair<int, int>> bandSpans, lastBandSpans;
  std::vector<int> inPaint;  // the shown controls a paint reaches, in drawing order
  std::vector<int> drawingOrder;  // ids, lowest rank first
  // The controls by the tiles their places reach, by drawing position; made
  // again at the next paint when a control was added or every place moved.
  TileIndex tiles;
  TileIndex::Marks reached;  // during a paint
  std::vector<std::size_t> positionOf;  // by id, in drawingOrder
  bool tilesStale = true;
  void makeTiles();
  std::map<std::pair<QString, int>, int> ids;
  // The pictures already scaled to their controls' pixel sizes, so that a
  // higher device pixel ratio repeats whole pixels.
  mutable std::map<std::tuple<const QImage*, int, int>, QImage> scaledPictures;
  bool picturesScaledSoon = false;  // since the places were last made
  int held = kNone;  // the control that took the press, until each of its buttons is up
  Qt::MouseButtons heldButtons;  // pressed on the held control, their releases still to come
  int keyButton = 0;  // the button a press made by pressControl stands for
  bool heldByKey = false;  // the held control was pressed by pressControl
  // Counts the times another window took the pointer or the keys (blocked,
  // deactivated, focus lost), and its count when the held press began.
  unsigned pointerLeft = 0;
  unsigned leftAtPress = 0;
  PopupReleaseWatch* popupReleases = nullptr;  // owned by the surface
};

}  // namespace ui
