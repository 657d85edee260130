#include "ui/surface.h"

#include "store/twips.h"
#include "ui/popup_release.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// QRect's own intersection and containment are calls into the Qt library; a
// paint asks thousands of them, so these are written out here.
constexpr bool overlap(const QRect& a, const QRect& b) {
  return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

// The common part of two rectangles that overlap.
constexpr QRect common(const QRect& a, const QRect& b) {
  return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
               QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

constexpr bool within(const QRect& inner, const QRect& outer) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
         inner.bottom() <= outer.bottom();
}

constexpr bool within(const QPoint& point, const QRect& r) {
  return r.left() <= point.x() && point.x() <= r.right() && r.top() <= point.y() && point.y() <= r.bottom();
}

bool overlap(const QRegion& region, const QRect& r) {
  return std::any_of(region.begin(), region.end(), [&r](const QRect& part) { return overlap(part, r); });
}


// Whether every pixel of a 32-bit picture has full alpha.
bool opaque(const QImage& image) {
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) != 255) return false;
    }
  }
  return true;
}

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

Surface::Surface(QSize clientTwips, QWidget* parent)
    : QWidget(parent), clientTwips(clientTwips), dpi(logicalDpiX()), ratio(devicePixelRatioF()) {
  setFixedSize(sizeHint());
  // Every paint fills what it repaints, so nothing beneath is painted first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  popupReleases = new PopupReleaseWatch(*this, [this](Qt::MouseButton button) { endPressReleasedInPopup(button); });
}

QSize Surface::sizeHint() const { return {pixels(clientTwips.width()), pixels(clientTwips.height())}; }

int Surface::pixels(int twips) const { return store::twipsToPixels(twips, dpi); }

QEvent::Type Surface::scaleEveryPictureEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool Surface::event(QEvent* event) {
  // A window opened while a press is told (blocking this one, taking its
  // focus) runs its own loop before the press's repaints would be asked.
  if (!gathered.empty()) askGathered();
  if (event->type() == scaleEveryPictureEvent()) {
    scaleEveryPicture();
    return true;
  }
  // Asking Qt for the dpi goes through the window and its screen; it is asked
  // only when the surface may have come to another screen.
  if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
    watchScreen();
    placeAll();
  }
  watchForThePointerLeaving(event->type());
  return QWidget::event(event);
}

void Surface::watchForThePointerLeaving(QEvent::Type type) {
  switch (type) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
      ++pointerLeft;
      break;
    case QEvent::WindowUnblocked:
    case QEvent::WindowActivate:
      // Back from a window opened while a press was held (a dialog from the
      // keyboard): that press ends once the window's own events are done.
      if (pointerTaken()) QTimer::singleShot(0, this, &Surface::endPressReleasedElsewhere);
      break;
    default: break;
  }
}

void Surface::watchScreen() {
  QScreen* now = screen();
  if (now == watchedScreen) return;
  disconnect(dpiWatch);
  watchedScreen = now;
  if (now) dpiWatch = connect(now, &QScreen::logicalDotsPerInchChanged, this, &Surface::placeAll);
}

void Surface::placeAll() {
  const double now = logicalDpiX();
  const qreal nowRatio = devicePixelRatioF();
  if (now == dpi && nowRatio == ratio) return;
  dpi = now;
  ratio = nowRatio;
  labelLooks.clear();
  captionTexts.clear();
  fittedSizes.clear();
  tilesStale = true;
  for (int id = 0; id < static_cast<int>(controls.size()); ++id) place(id);
  picturesScaledSoon = false;
  update();
}

QRect Surface::pixelsOf(const QRect& r) const {
  // Each edge is rounded on its own, so controls that overlap by a strip of
  // twips overlap by the same pixels whatever the resolution.
  return QRect(QPoint(pixels(r.x()), pixels(r.y())),
               QPoint(pixels(r.x() + r.width()) - 1, pixels(r.y() + r.height()) - 1));
}

void Surface::place(int id) {
  const Control& c = controls[id];
  Place& p = places[id];
  const QRect before = p.pixels;
  p.pixels = pixelsOf(c.twips);
  // A label that fits its caption moves in the tiles when it grows or shrinks.
  if (!tilesStale && p.pixels != before) {
    tiles.remove(positionOf[id], before);
    tiles.add(positionOf[id], p.pixels);
  }
  p.shown = nullptr;  // scaled at the first paint that shows it
  p.opaque = false;
  if (c.kind == ControlKind::Label) layOutCaption(id);
}

void Surface::layOutCaption(int id) {
  places[id].text = &captionText(controls[id], places[id].pixels.size());
}

const CaptionText& Surface::captionText(const Control& label, QSize size) {
  const bool engraved = label.colourGroup == QPalette::Disabled;
  CaptionKey key{label.caption, label.font, static_cast<int>(label.alignment), size.width(), size.height(),
                 engraved};
  auto found = captionTexts.find(key);
  if (found == captionTexts.end()) {
    found = captionTexts
                .try_emplace(std::move(key), label.caption, label.font, label.alignment, size, engraved, *this)
                .first;
  }
  return found->second;
}

void Surface::prepareCaptions(int id, const QStringList& captions) {
  for (const QString& caption : captions) captionsToPrepare.emplace_back(id, caption);
}

void Surface::prepareCaptionsNow() {
  if (captionsToPrepare.empty()) return;
  // Drawing each once loads the glyphs, which the first number shown would
  // otherwise wait for.
  QImage scratch(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  scratch.setDevicePixelRatio(ratio);
  scratch.fill(Qt::white);
  QPainter painter(&scratch);
  for (auto& [id, caption] : std::exchange(captionsToPrepare, {})) {
    Control label = controls[id];
    label.caption = caption;
    if (label.autoSize) fitCaption(label);
    const QRect place = pixelsOf(label.twips);
    painter.setFont(label.font);
    captionText(label, place.size()).draw(painter, place);
  }
}

int Surface::add(Control control) {
  const int id = static_cast<int>(controls.size());
  ids[{control.name, control.index}] = id;
  tilesStale = true;  // every later drawing position moves
  if (control.kind == ControlKind::Label && control.autoSize) fitCaption(control);
  controls.push_back(std::move(control));
  places.emplace_back();
  place(id);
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
  repaintLater(pixelRect(id));
  emit controlChanged(id);
}

void Surface::repaintLater(QRect place) {
  // A cell shown in another picture hides one and shows the other at the
  // same place, and a game press shows the pressed cell again on its
  // release: asking Qt for a rectangle it already holds costs as much as
  // the first time and adds nothing.
  if (std::find(askedRepaints.begin(), askedRepaints.end(), place) != askedRepaints.end()) return;
  askedRepaints.push_back(place);
  if (gathering > 0) {
    gathered.push_back(place);
  } else {
    update(place);
  }
}

void Surface::askGathered() {
  if (gathered.size() <= 1) {
    if (!gathered.empty()) update(gathered.front());
    gathered.clear();
    return;
  }
  // Built in the form Qt keeps a region in, so that each rectangle is only
  // appended: bands from the top down, each a row of rectangles from the
  // left that neither overlap nor touch, no two touching bands alike.
  bandEdges.clear();
  for (const QRect& r : gathered) {
    bandEdges.push_back(r.top());
    bandEdges.push_back(r.bottom() + 1);
  }
  std::sort(bandEdges.begin(), bandEdges.end());
  bandEdges.erase(std::unique(bandEdges.begin(), bandEdges.end()), bandEdges.end());
  QRegion region;
  int top = 0, bottom = 0;  // of the band in lastBandSpans
  lastBandSpans.clear();
  const auto addBand = [&] {
    for (const auto& [left, right] : lastBandSpans) region += QRect(left, top, right - left, bottom - top);
  };
  for (std::size_t i = 0; i + 1 < bandEdges.size(); ++i) {
    const int y0 = bandEdges[i], y1 = bandEdges[i + 1];
    bandSpans.clear();
    for (const QRect& r : gathered) {
      if (r.top() <= y0 && y1 - 1 <= r.bottom()) bandSpans.emplace_back(r.left(), r.right() + 1);
    }
    std::sort(bandSpans.begin(), bandSpans.end());
    std::size_t n = 0;
    for (const auto& span : bandSpans) {
      if (n > 0 && span.first <= bandSpans[n - 1].second) {
        bandSpans[n - 1].second = std::max(bandSpans[n - 1].second, span.second);
      } else {
        bandSpans[n++] = span;
      }
    }
    bandSpans.resize(n);
    if (!bandSpans.empty() && bottom == y0 && bandSpans == lastBandSpans) {
      bottom = y1;
      continue;
    }
    addBand();
    std::swap(lastBandSpans, bandSpans);
    top = y0;
    bottom = y1;
  }
  addBand();
  gathered.clear();
  update(region);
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
  if (c.autoSize) {
    fitCaption(c);
    place(id);
  } else {
    layOutCaption(id);
  }
  if (c.visible) repaintLater(before.united(pixelRect(id)));
  emit controlChanged(id);
}

void Surface::setPicture(int id, const QImage* picture) {
  controls[id].picture = picture;
  place(id);
  if (controls[id].visible) repaintLater(pixelRect(id));
}

void Surface::fitCaption(Control& label) {
  auto& fitted = fittedSizes[{label.caption, label.font}];
  if (fitted.isValid()) {
    label.twips.setSize(fitted);
    return;
  }
  const QFontMetrics metrics(label.font, this);
  const double perPixel = store::pixelsToTwips(1, dpi);
  const int width = label.caption.isEmpty() ? 0 : metrics.horizontalAdvance(label.caption);
  label.twips.setSize(QSize(static_cast<int>(std::ceil(width * perPixel)),
                            static_cast<int>(std::ceil(metrics.height() * perPixel))));
  fitted = label.twips.size();
}

int Surface::controlAt(QPoint pixel) const {
  // Only the controls in the point's tile can hold it, tried from the top.
  if (const std::uint64_t* tile = tilesStale ? nullptr : tiles.at(pixel)) {
    for (std::size_t w = tiles.wordCount(); w-- > 0;) {
      for (std::uint64_t word = tile[w]; word != 0;) {
        const int bit = 63 - std::countl_zero(word);
        word &= ~(std::uint64_t(1) << bit);
        const int id = drawingOrder[w * 64 + static_cast<std::size_t>(bit)];
        const Control& c = controls[id];
        if (c.kind == ControlKind::Picture && c.visible && c.enabled && within(pixel, pixelRect(id))) return id;
      }
    }
    return kNone;
  }
  for (auto id = drawingOrder.rbegin(); id != drawingOrder.rend(); ++id) {
    const Control& c = controls[*id];
    if (c.kind == ControlKind::Picture && c.visible && c.enabled && within(pixel, pixelRect(*id)))
      return *id;
  }
  return kNone;
}

const QImage& Surface::scaled(const QImage& picture, QSize size) const {
  auto& image = scaledPictures[{&picture, size.width(), size.height()}];
  if (image.isNull()) {
    // At its stored size a picture needs no scaling.
    image = picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Kept in the form the painter copies fastest, to the same pixels: a
    // picture without a see-through pixel needs no blending at all.
    image = image.convertToFormat(opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  }
  return image;
}

void Surface::scaleEveryPicture() {
  for (std::size_t id = 0; id < controls.size(); ++id) {
    Place& p = places[id];
    if (!controls[id].picture || p.shown) continue;
    p.shown = &scaled(*controls[id].picture, p.pixels.size());
    p.opaque = p.shown->format() == QImage::Format_RGB32;
  }
}

void Surface::paintEvent(QPaintEvent* event) {
  if (!picturesScaledSoon) {
    picturesScaledSoon = true;
    // After the frame and after whatever else is waiting, which it does not
    // hold back.
    QCoreApplication::postEvent(this, new QEvent(scaleEveryPictureEvent()), Qt::LowEventPriority);
  }
  askedRepaints.clear();
  const QRegion& region = event->region();
  inPaint.clear();
  // Only the controls in the tiles the region reaches can overlap it, a few
  // of the hundreds; their marks are read lowest position first, which is
  // the drawing order.
  if (tilesStale) makeTiles();
  tiles.clear(reached);
  for (const QRect& r : region) tiles.collect(r, reached);
  for (std::size_t w = 0; w < reached.size(); ++w) {
    for (std::uint64_t word = reached[w]; word != 0; word &= word - 1) {
      const int id = drawingOrder[w * 64 + static_cast<std::size_t>(std::countr_zero(word))];
      const Control& c = controls[id];
      Place& p = places[id];
      if (!c.visible || !overlap(region, p.pixels)) continue;
      if (c.picture && !p.shown) {
        p.shown = &scaled(*c.picture, p.pixels.size());
        p.opaque = p.shown->format() == QImage::Format_RGB32;
      }
      inPaint.push_back(id);
    }
  }
  QPainter painter(this);
  // A region of several rectangles (a cross, the counter's digit) clips each
  // picture span by span; clipped to one of its rectangles at a time, the
  // painter copies the pictures row by row instead. The rectangles do not
  // overlap, so each pixel is still drawn once, in the drawing order.
  wholePixels = ratio == std::round(ratio);
  colours = &palette();  // asking the widget resolves its palette each time
  const bool several = region.rectCount() > 1;
  for (const QRect& r : region) {
    if (several) painter.setClipRect(r);
    if (!paintedAsOneLook(painter, r)) paintPart(painter, r);
  }
}

void Surface::makeTiles() {
  tilesStale = false;
  tiles.reset(sizeHint(), drawingOrder.size());
  positionOf.assign(controls.size(), 0);
  for (std::size_t position = 0; position < drawingOrder.size(); ++position) {
    const int id = drawingOrder[position];
    positionOf[static_cast<std::size_t>(id)] = position;
    tiles.add(position, places[static_cast<std::size_t>(id)].pixels);
  }
}

bool Surface::paintedAsOneLook(QPainter& painter, QRect r) {
  // A number shown or given another repaints just its label's place; the
  // label's kept look is then all that place shows.
  for (std::size_t k = inPaint.size(); k-- > 0;) {
    const int id = inPaint[k];
    if (!overlap(places[id].pixels, r)) continue;
    if (controls[id].kind != ControlKind::Label || places[id].pixels != r || !wholePixels) return false;
    const QImage* look = labelLook(k);
    if (look) painter.drawImage(r.topLeft(), *look);
    return look != nullptr;
  }
  return false;
}

void Surface::paintPart(QPainter& painter, QRect r) {
  // The background only where no opaque picture will cover it.
  if (!coveredByOpaque(r)) painter.fillRect(r, colours->window());
  for (std::size_t k = 0; k < inPaint.size(); ++k) {
    const int id = inPaint[k];
    const Control& c = controls[id];
    const Place& p = places[id];
    const QRect place = p.pixels;
    if (!overlap(place, r) || hiddenAbove(k, r)) continue;
    if (c.kind == ControlKind::Picture) {
      if (p.shown) painter.drawImage(place.topLeft(), *p.shown);
      continue;
    }
    if (wholePixels && within(place, r)) {
      if (const QImage* look = labelLook(k)) {
        painter.drawImage(place.topLeft(), *look);
        continue;
      }
    }
    painter.save();
    // Within r: what lies outside it is another rectangle's, drawn in its turn.
    painter.setClipRect(place & r);
    drawCaption(painter, c, p, place);
    painter.restore();
  }
}

void Surface::drawCaption(QPainter& painter, const Control& label, const Place& p, QRect place) const {
  painter.setFont(label.font);
  if (label.colourGroup == QPalette::Disabled) {
    // The engraved disabled look: a light copy one pixel down and right
    // under nearly black text. A style's pale disabled grey alone vanishes on
    // the cyan key tops, and mid grey on the red ones.
    painter.setPen(colours->color(QPalette::Light));
    p.text->draw(painter, place.translated(1, 1));
    painter.setPen(QColor(32, 32, 32));
  } else {
    painter.setPen(colours->color(label.colourGroup, QPalette::WindowText));
  }
  p.text->draw(painter, place);
}

const QImage* Surface::labelLook(std::size_t k) {
  const int id = inPaint[k];
  const Control& label = controls[id];
  const Place& p = places[id];
  const QRect place = p.pixels;
  if (!p.text) return nullptr;
  // What the label is drawn over: the picture drawn last before it where
  // it lies, when that picture is opaque and holds all of it, or the bare
  // background when nothing lies there.
  const Place* beneath = nullptr;
  for (std::size_t j = k; j-- > 0;) {
    const Place& under = places[inPaint[j]];
    if (!overlap(under.pixels, place)) continue;
    if (!under.opaque || !within(place, under.pixels)) return nullptr;
    beneath = &under;
    break;
  }
  const QBrush& background = colours->window();
  if (!beneath && background.style() != Qt::SolidPattern) return nullptr;
  const bool engraved = label.colourGroup == QPalette::Disabled;
  LookKey key{p.text,
              beneath ? beneath->shown : nullptr,
              beneath ? place.topLeft() - beneath->pixels.topLeft() : QPoint(),
              beneath ? QRgb(0) : background.color().rgba(),
              engraved ? colours->color(QPalette::Light).rgba() : QRgb(0),
              colours->color(label.colourGroup, QPalette::WindowText).rgba()};
  QImage& look = labelLooks[key];
  if (look.isNull()) {
    // The same drawing as on the surface, shifted by whole device pixels.
    look = QImage(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    {
      QPainter painter(&look);
      if (beneath) {
        painter.drawImage(beneath->pixels.topLeft() - place.topLeft(), *beneath->shown);
      } else {
        painter.fillRect(QRect(QPoint(0, 0), place.size()), background);
      }
      drawCaption(painter, label, p, QRect(QPoint(0, 0), place.size()));
    }
    // Over an opaque picture or a solid background a look has no see-through
    // pixel: kept without one, it is copied rather than blended, to the same
    // pixels.
    if (opaque(look)) look = look.convertToFormat(QImage::Format_RGB32);
  }
  return &look;
}

bool Surface::coveredByOpaque(QRect r) const {
  // The edges of the opaque pictures over r cut it into blocks that lie each
  // wholly inside or wholly outside every one of them; r is covered when the
  // top left corner of every block lies in one. Those corners are where the
  // left and top edges inside r cross, in any order, so nothing is sorted. A
  // paint reaches only a few pictures.
  constexpr std::size_t kMost = 16;
  std::array<QRect, kMost> over;
  std::array<int, 2 * kMost + 1> xs, ys;
  std::size_t n = 0, nx = 0, ny = 0;
  const auto addEdge = [](auto& edges, std::size_t& count, int edge) {
    if (std::find(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(count), edge) ==
        edges.begin() + static_cast<std::ptrdiff_t>(count))
      edges[count++] = edge;
  };
  addEdge(xs, nx, r.left());
  addEdge(ys, ny, r.top());
  for (int id : inPaint) {
    const Place& p = places[id];
    if (!p.opaque || !overlap(p.pixels, r)) continue;
    const QRect part = common(p.pixels, r);
    if (part == r) return true;
    if (n == kMost) return false;
    over[n++] = part;
    addEdge(xs, nx, part.left());
    if (part.right() < r.right()) addEdge(xs, nx, part.right() + 1);
    addEdge(ys, ny, part.top());
    if (part.bottom() < r.bottom()) addEdge(ys, ny, part.bottom() + 1);
  }
  if (n == 0) return false;
  const auto overEnd = over.begin() + static_cast<std::ptrdiff_t>(n);
  for (std::size_t y = 0; y < ny; ++y) {
    for (std::size_t x = 0; x < nx; ++x) {
      const QPoint corner(xs[x], ys[y]);
      if (std::none_of(over.begin(), overEnd, [corner](const QRect& o) { return within(corner, o); })) return false;
    }
  }
  return true;
}

bool Surface::hiddenAbove(std::size_t k, QRect r) const {
  // Neighbouring cells overlap by a strip: a press repaints the strips of
  // the cells around it, which mostly lie under a picture drawn later.
  const QRect part = common(places[inPaint[k]].pixels, r);
  for (std::size_t j = k + 1; j < inPaint.size(); ++j) {
    const Place& above = places[inPaint[j]];
    if (above.opaque && within(part, above.pixels)) return true;
  }
  return false;
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (heldByKey) return;  // its release is ignored as well
  const Qt::MouseButton button = event->button();
  // Buttons of the held press that were up before this one, or this same
  // button down again: their releases went elsewhere (a window took the
  // pointer grab away). Only those are finished, before this press starts.
  const Qt::MouseButtons lost = heldButtons & ~(event->buttons() & ~button);
  if (lost) {
    const unsigned leftBefore = pointerLeft;
    endPointerPress(lost);
    // Finishing them opened a window, which took this press's release too.
    if (pointerLeft != leftBefore) return;
  }
  if (held == kNone) {
    held = controlAt(event->position().toPoint());
    if (held == kNone) return;
    leftAtPress = pointerLeft;
    popupReleases->watch(true);
  }
  heldButtons |= button;
  {
    const Gathering gather(*this);
    emit pressed(held, buttonNumber(button));
  }
  endPressReleasedElsewhere();
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (heldByKey || !(heldButtons & event->button())) return;
  endPointerPress(event->button());
  endPressReleasedElsewhere();
}

void Surface::endPointerPress(Qt::MouseButtons lost) {
  lost &= heldButtons;
  if (!lost) return;
  const int id = held;
  heldButtons &= ~lost;
  // Let go before telling anyone: the release may open a modal dialog.
  if (!heldButtons) {
    held = kNone;
    popupReleases->watch(false);
  }
  for (unsigned bit = Qt::LeftButton; bit <= Qt::MaxMouseButton; bit <<= 1) {
    const auto button = static_cast<Qt::MouseButton>(bit);
    if (lost & button) {
      const Gathering gather(*this);
      emit released(id, buttonNumber(button));
    }
  }
}

bool Surface::pointerTaken() const { return held != kNone && !heldByKey && pointerLeft != leftAtPress; }

void Surface::endPressReleasedElsewhere() {
  // Each release told may open another window; a button still down keeps
  // its press, whose release may yet come here.
  while (pointerTaken()) {
    const Qt::MouseButtons lost = heldButtons & ~QGuiApplication::mouseButtons();
    if (!lost) return;
    endPointerPress(lost);
  }
}

void Surface::endPressReleasedInPopup(Qt::MouseButton button) {
  // Unless the button is down again: that press's release may yet come here.
  if (!heldByKey) endPointerPress(button & ~QGuiApplication::mouseButtons());
  endPressReleasedElsewhere();
}

bool Surface::pressControl(int id, int button) {
  const unsigned leftBefore = pointerLeft;
  endPressReleasedElsewhere();
  // As with the pointer: a window that finishing it opened took this press.
  if (pointerLeft != leftBefore || held != kNone || id == kNone) return false;
  held = id;
  keyButton = button;
  heldByKey = true;
  const Gathering gather(*this);
  emit pressed(id, button);
  return true;
}

void Surface::releaseControl() {
  if (!heldByKey) return;
  const int id = std::exchange(held, kNone);
  heldByKey = false;
  const Gathering gather(*this);
  emit released(id, keyButton);
}

}  // namespace ui
