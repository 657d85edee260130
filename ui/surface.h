// The main window's client area: every picture and label it shows, placed once
// in twips, painted in a fixed drawing order, hit-tested from the top down,
// with the pointer held by the control that took a press until its release.
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace ui {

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
  const Control& control(const QString& name, int index) const;

  void setControlVisible(int id, bool visible);
  void setControlEnabled(int id, bool enabled);
  void setCaption(int id, const QString& caption);
  void setPicture(int id, const QImage* picture);

  // The topmost shown, enabled picture under a point in pixels, or kNone.
  int controlAt(QPoint pixel) const;
  // A control's rectangle in device-independent pixels.
  QRect pixelRect(int id) const;
  int pixels(int twips) const;
  int heldControl() const { return held; }

  // A press made without the pointer (a key, an accessible action) on a
  // control, held and released as a pointer press is. One press at a time:
  // it is refused while any press holds a control, and while it holds one the
  // pointer's presses and releases are ignored.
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
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fitCaption(Control& label);
  const QImage& scaled(const QImage& picture, QSize size) const;

  QSize clientTwips;
  std::vector<Control> controls;
  std::vector<int> drawingOrder;  // ids, lowest rank first
  std::map<std::pair<QString, int>, int> ids;
  // The pictures already scaled to their controls' pixel sizes, so that a
  // higher device pixel ratio repeats whole pixels.
  mutable std::map<std::tuple<const QImage*, int, int>, QImage> scaledPictures;
  int held = kNone;  // the control that took the press, until every button is up
  int heldButton = 0;
  bool heldByKey = false;  // the held control was pressed by pressControl
};

}  // namespace ui
