#include "ui/menu_bar.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace ui {

MenuBar::Layout MenuBar::layoutOf(const QAction& item) {
  return {item.text(),        item.icon().cacheKey(), item.font(),        item.isVisible(), item.isSeparator(),
          item.menu(),        item.isCheckable(),     item.isChecked(),   item.shortcut()};
}

bool MenuBar::atRest() const {
  // A bar with a frame draws it over its items' edges as well, and a
  // patterned background beneath an item is not one colour to fill.
  return activeAction() == nullptr && style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this) == 0 &&
         palette().brush(QPalette::Window).style() == Qt::SolidPattern;
}

void MenuBar::actionEvent(QActionEvent* event) {
  QAction* item = event->action();
  if (event->type() == QEvent::ActionRemoved) {
    layouts.erase(item);
    looks.erase(item);
    QMenuBar::actionEvent(event);
    return;
  }
  const Layout now = layoutOf(*item);
  const auto before = layouts.find(item);
  const bool sameLayout = before != layouts.end() && before->second == now;
  layouts[item] = now;
  if (event->type() != QEvent::ActionChanged || !isVisible() || isNativeMenuBar()) {
    QMenuBar::actionEvent(event);
    return;
  }
  // Laying the items out again would leave each where it is and forget the
  // highlighted item, of which there is none at rest.
  if (!sameLayout || !atRest()) {
    relayOut(event);
    return;
  }
  if (!keptLook(*item)) keepLook(*item);
  update(actionGeometry(item));
}

void MenuBar::relayOut(QActionEvent* event) {
  const QList<QAction*> items = actions();
  std::vector<QRect> places;
  places.reserve(static_cast<std::size_t>(items.size()));
  for (QAction* item : items) places.push_back(actionGeometry(item));
  // The bar repaints every item whenever one changes; held back, and only
  // the changed one repainted when every item kept its place.
  setAttribute(Qt::WA_UpdatesDisabled, true);
  QMenuBar::actionEvent(event);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (actionGeometry(items[static_cast<qsizetype>(k)]) != places[k]) {
      update();
      return;
    }
  }
  update(actionGeometry(event->action()));
}

MenuBar::Look MenuBar::lookNow(QAction& item) const {
  Look look;
  look.place = actionGeometry(&item);
  look.text = item.text();
  look.font = item.font().resolve(font());
  look.enabled = item.isEnabled() && isEnabled();
  look.windowActive = isActiveWindow();
  look.ratio = devicePixelRatio();
  look.palette = palette().cacheKey();
  look.altHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
  return look;
}

namespace {

bool sameState(const auto& a, const auto& b) {
  return a.place == b.place && a.text == b.text && a.font == b.font && a.enabled == b.enabled &&
         a.windowActive == b.windowActive && a.ratio == b.ratio && a.palette == b.palette && a.altHeld == b.altHeld;
}

}  // namespace

const MenuBar::Look* MenuBar::keptLook(QAction& item) const {
  const auto found = looks.find(&item);
  if (found == looks.end()) return nullptr;
  const Look now = lookNow(item);
  for (const Look& look : found->second) {
    if (sameState(look, now)) return &look;
  }
  return nullptr;
}

void MenuBar::keepLook(QAction& item) { keepLook(item, item.isEnabled()); }

void MenuBar::keepLook(QAction& item, bool enabled) {
  Look look = lookNow(item);
  look.enabled = enabled && isEnabled();
  auto& kept = looks[&item];
  // A look of another place, text or screen will not come back as it was.
  std::erase_if(kept, [&look](const Look& old) {
    return old.place != look.place || old.text != look.text || old.font != look.font || old.ratio != look.ratio ||
           old.palette != look.palette;
  });
  look.pixels = QImage(look.place.size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
  look.pixels.setDevicePixelRatio(look.ratio);
  // What the bar's own paint draws there: the window's background beneath
  // it, then the item by the style, under the item's clip. (Rendering the
  // bar itself would lay out its menus too, long before one is opened.)
  QPainter painter(&look.pixels);
  // A painter on the bar starts with its font and colours.
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.setBrush(palette().brush(backgroundRole()));
  painter.fillRect(QRect(QPoint(0, 0), look.place.size()), palette().brush(QPalette::Window));
  painter.translate(-look.place.topLeft());
  painter.setClipRect(look.place);
  QStyleOptionMenuItem option;
  initStyleOption(&option, &item);
  option.rect = look.place;
  // As the bar's own options give it in the other state: a disabled item
  // is drawn with the disabled colours.
  if (look.enabled != (item.isEnabled() && isEnabled())) {
    option.state.setFlag(QStyle::State_Enabled, look.enabled);
    option.palette.setCurrentColorGroup(look.enabled ? palette().currentColorGroup() : QPalette::Disabled);
  }
  style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
  painter.end();
  kept.push_back(std::move(look));
}

void MenuBar::keepLooksSoon() {
  if (keepingSoon || isNativeMenuBar()) return;
  keepingSoon = true;
  // After the frame and after whatever else is waiting: the first frame and
  // what follows it are not held back by looks not shown yet.
  QCoreApplication::postEvent(this, new QEvent(keepLooksEvent()), Qt::LowEventPriority);
}

QEvent::Type MenuBar::keepLooksEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool MenuBar::event(QEvent* event) {
  if (event->type() != keepLooksEvent()) return QMenuBar::event(event);
  keepEveryLook();
  return true;
}

void MenuBar::keepEveryLook() {
  keepingSoon = false;
  if (!isVisible() || !atRest()) return;
  for (QAction* item : actions()) {
    if (!item->isVisible() || item->isSeparator() || actionGeometry(item).isEmpty()) continue;
    for (const bool enabled : {true, false}) {
      Look look = lookNow(*item);
      look.enabled = enabled && isEnabled();
      const auto found = looks.find(item);
      if (found == looks.end() ||
          std::none_of(found->second.begin(), found->second.end(),
                       [&look](const Look& kept) { return sameState(kept, look); }))
        keepLook(*item, enabled);
    }
  }
}

void MenuBar::paintEvent(QPaintEvent* event) {
  if (!shown) {
    shown = true;
    keepLooksSoon();
  }
  if (atRest() && event->region().rectCount() == 1) {
    for (QAction* item : actions()) {
      if (actionGeometry(item) != event->rect()) continue;
      if (const Look* look = keptLook(*item)) {
        QPainter painter(this);
        painter.drawImage(look->place.topLeft(), look->pixels);
        return;
      }
      break;
    }
  }
  QMenuBar::paintEvent(event);
}

void MenuBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange) looks.clear();
  // The window's activity is part of every look.
  if (event->type() == QEvent::ActivationChange) keepLooksSoon();
  QMenuBar::changeEvent(event);
}

}  // namespace ui
