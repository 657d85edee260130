#include "ui/surface.h"

#include "store/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {


int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

Surface::Surface(QSize clientTwips, QWidget* parent) : QWidget(parent), clientTwips(clientTwips) {
  setFixedSize(sizeHint());
}

QSize Surface::sizeHint() const { return {pixels(clientTwips.width()), pixels(clientTwips.height())}; }

int Surface::pixels(int twips) const {
  return store::twipsToPixels(twips, logicalDpiX());
}

QRect Surface::pixelRect(int id) const {
  // Each edge is rounded on its own, so controls that overlap by a strip of
  // twips overlap by the same pixels whatever the resolution.
  const QRect& r = controls[id].twips;
  const int left = pixels(r.x());
  const int top = pixels(r.y());
  return QRect(QPoint(left, top), QPoint(pixels(r.x() + r.width()) - 1, pixels(r.y() + r.height()) - 1));
}

int Surface::add(Control control) {
  const int id = static_cast<int>(controls.size());
  ids[{control.name, control.index}] = id;
  if (control.kind == ControlKind::Label && control.autoSize) fitCaption(control);
  controls.push_back(std::move(control));
  // Equal ranks keep the order they were added in: a later element of an
  // array lies over an earlier one where neighbours overlap.
  const auto place = std::upper_bound(drawingOrder.begin(), drawingOrder.end(), controls[id].rank,
                                      [this](int rank, int other) { return rank < controls[other].rank; });
  drawingOrder.insert(place, id);
  return id;
}

int Surface::find(const QString& name, int index) const {
  const auto found = ids.find({name, index});
  return found == ids.end() ? kNone : found->second;
}

const Control& Surface::control(const QString& name, int index) const {
  const int id = find(name, index);
  Q_ASSERT_X(id != kNone, "Surface::control", qPrintable(name));
  return controls.at(static_cast<std::size_t>(id));
}

void Surface::setControlVisible(int id, bool visible) {
  Control& c = controls[id];
  if (c.visible == visible) return;
  c.visible = visible;
  update(pixelRect(id));
  emit controlChanged(id);
}

void Surface::setControlEnabled(int id, bool enabled) {
  Control& c = controls[id];
  if (c.enabled == enabled) return;
  c.enabled = enabled;
  emit controlChanged(id);
}

void Surface::setCaption(int id, const QString& caption) {
  Control& c = controls[id];
  if (c.caption == caption) return;
  const QRect before = pixelRect(id);
  c.caption = caption;
  if (c.autoSize) fitCaption(c);
  if (c.visible) update(before.united(pixelRect(id)));
  emit controlChanged(id);
}

void Surface::setPicture(int id, const QImage* picture) {
  controls[id].picture = picture;
  if (controls[id].visible) update(pixelRect(id));
}

void Surface::fitCaption(Control& label) {
  const QFontMetrics metrics(label.font, this);
  const double perPixel = store::pixelsToTwips(1, logicalDpiX());
  const int width = label.caption.isEmpty() ? 0 : metrics.horizontalAdvance(label.caption);
  label.twips.setSize(QSize(static_cast<int>(std::ceil(width * perPixel)),
                            static_cast<int>(std::ceil(metrics.height() * perPixel))));
}

int Surface::controlAt(QPoint pixel) const {
  for (auto id = drawingOrder.rbegin(); id != drawingOrder.rend(); ++id) {
    const Control& c = controls[*id];
    if (c.kind == ControlKind::Picture && c.visible && c.enabled && pixelRect(*id).contains(pixel))
      return *id;
  }
  return kNone;
}

const QImage& Surface::scaled(const QImage& picture, QSize size) const {
  auto& image = scaledPictures[{&picture, size.width(), size.height()}];
  if (image.isNull()) image = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return image;
}

void Surface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  for (int id : drawingOrder) {
    const Control& c = controls[id];
    const QRect place = pixelRect(id);
    if (!c.visible || !event->region().intersects(place)) continue;
    if (c.kind == ControlKind::Picture) {
      if (c.picture) painter.drawImage(place.topLeft(), scaled(*c.picture, place.size()));
      continue;
    }
    painter.setFont(c.font);
    painter.save();
    painter.setClipRect(place);
    if (c.colourGroup == QPalette::Disabled) {
      // The engraved disabled look: a light copy one pixel down and right
      // under nearly black text. A style's pale disabled grey alone vanishes on
      // the cyan key tops, and mid grey on the red ones.
      painter.setPen(palette().color(QPalette::Light));
      painter.drawText(place.translated(1, 1), static_cast<int>(c.alignment), c.caption);
      painter.setPen(QColor(32, 32, 32));
    } else {
      painter.setPen(palette().color(c.colourGroup, QPalette::WindowText));
    }
    painter.drawText(place, static_cast<int>(c.alignment), c.caption);
    painter.restore();
  }
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (heldByKey) return;  // its release is ignored as well
  const int button = buttonNumber(event->button());
  const bool first = event->buttons() == event->button();
  if (first && held != kNone) {
    // The release of an earlier press never came (the pointer grab was taken
    // away): finish that press before this one starts, so no cell stays down.
    const int stale = held;
    held = kNone;
    emit released(stale, heldButton);
  }
  if (held == kNone) {
    held = controlAt(event->position().toPoint());
    heldButton = button;
  }
  if (held != kNone) emit pressed(held, button);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (heldByKey) return;
  const int id = held;
  // Let go before telling anyone: the release may open a modal dialog.
  if (event->buttons() == Qt::NoButton) held = kNone;
  if (id != kNone) emit released(id, buttonNumber(event->button()));
}

bool Surface::pressControl(int id, int button) {
  if (held != kNone || id == kNone) return false;
  held = id;
  heldButton = button;
  heldByKey = true;
  emit pressed(id, button);
  return true;
}

void Surface::releaseControl() {
  if (!heldByKey) return;
  const int id = std::exchange(held, kNone);
  heldByKey = false;
  emit released(id, heldButton);
}

}  // namespace ui
