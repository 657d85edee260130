#include "ui/surface_accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <array>
#include <utility>

#include "dialogs/reader_note.h"
#include "ui/announcer.h"
#include "ui/board_keys.h"
#include "ui/main_form.h"
#include "ui/settled_focus.h"
#include "ui/surface.h"
#include "ui/surface_items.h"

namespace ui {

namespace {

AccessibleEventSink eventSink = nullptr;

void send(QAccessibleEvent* event) {
  if (eventSink) {
    eventSink(event);
  } else {
    QAccessible::updateAccessibility(event);
  }
}
void send(QAccessibleEvent& event) { send(&event); }

class SurfaceAccessible;

// One thing a player uses: a cell, a face, an arrow, a counter or a caption.
// It has no object of its own; its owner, the surface's interface, keeps it.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemAccessible(SurfaceAccessible& owner, int item) : owner(owner), item(item) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  QString localizedActionName(const QString& action) const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  SurfaceAccessible& owner;
  int item;
};

class SurfaceAccessible : public QAccessibleWidget, private QAccessible::ActivationObserver {
 public:
  explicit SurfaceAccessible(Surface* surface);
  ~SurfaceAccessible() override;

  int childCount() const override { return static_cast<int>(shownItems().size()) + (hasUtterance() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  Surface& surface() const { return static_cast<Surface&>(*widget()); }
  SurfaceItems& items() { return readings; }
  int cursorCell() const { return keys ? keys->cursorCell() : -1; }
  QString utterance() const { return announcer ? announcer->lastUtterance() : QString(); }

 private:
  std::vector<int> shownItems() const;
  ItemAccessible* itemInterface(int item) const;
  // Hears of the surface's changes only while a screen reader listens: a
  // move shows and hides a dozen images, and each change heard costs a call.
  void accessibilityActiveChanged(bool) override { listen(); }
  void listen();
  void changed();
  void tell();
  void focusCursorCell();
  void speak();  // the announcer's last utterance, unless told already
  // The notification is the last child once there is something to say,
  // where it is a child at all.
  bool hasUtterance() const { return dialogs::ReaderNote::kInTree && !utterance().isEmpty(); }
  dialogs::ReaderNote* notificationInterface() const;

  SurfaceItems readings;
  QPointer<BoardKeys> keys;
  QPointer<Announcer> announcer;
  mutable dialogs::ReaderNote* notification = nullptr;  // the window's last utterance
  mutable QAccessible::Id notificationId = 0;
  int spoken = 0;  // the announcer's utterances told so far
  mutable std::array<ItemAccessible*, kItemCount> interfaces{};  // made when first asked for
  mutable std::array<QAccessible::Id, kItemCount> ids{};
  std::array<ItemLook, kItemCount> told;  // what the clients were last told
  QObject context;  // ends the connections with this interface
  QMetaObject::Connection controlChanges, utterances;  // while a screen reader listens
  QTimer pending;   // one look at all items after a burst of changes
  bool cursorFocusPending = false;  // the surface took the focus since the last look
};

// ItemAccessible ----------------------------------------------------------------

bool ItemAccessible::isValid() const { return owner.isValid(); }

QWindow* ItemAccessible::window() const { return owner.window(); }

QAccessibleInterface* ItemAccessible::parent() const { return &owner; }

QString ItemAccessible::text(QAccessible::Text t) const {
  const ItemLook look = owner.items().look(item);
  switch (t) {
    case QAccessible::Name: return look.name;
    case QAccessible::Description: return look.description;
    case QAccessible::Value: return look.value;
    default: return {};
  }
}

QRect ItemAccessible::rect() const {
  const QRect place = owner.items().pixelRect(item);
  return {owner.surface().mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role ItemAccessible::role() const { return owner.items().look(item).role; }

QAccessible::State ItemAccessible::state() const {
  const ItemLook look = owner.items().look(item);
  QAccessible::State state;
  state.invisible = !look.shown;
  state.disabled = !look.enabled;
  state.pressed = look.pressed;
  const int cell = item - static_cast<int>(Item::FirstCell);
  if (cell >= 0) {
    state.focusable = true;
    state.focused = cell == owner.cursorCell() && owner.surface().hasFocus();
  }
  return state;
}

void* ItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && role() == QAccessible::Button)
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList ItemAccessible::actionNames() const { return owner.items().actions(item); }

// What a screen reader says of an action is the player's language; its name
// stays the one clients call it by.
QString ItemAccessible::localizedActionName(const QString& action) const {
  if (action == SurfaceItems::kCrossAction) return SurfaceItems::tr("Cross");
  if (action == pressAction()) return SurfaceItems::tr("Press");
  return QAccessibleActionInterface::localizedActionName(action);
}

void ItemAccessible::doAction(const QString& action) { owner.items().act(item, action); }

QStringList ItemAccessible::keyBindingsForAction(const QString& action) const {
  // The keys that do the same to the cursor cell, the face or the arrows.
  if (!actionNames().contains(action)) return {};
  if (item >= static_cast<int>(Item::FirstCell))
    return {action == SurfaceItems::kCrossAction ? QStringLiteral("Shift+Space") : QStringLiteral("Space")};
  switch (static_cast<Item>(item)) {
    case Item::GameFace: return {MAIN_FORM::commandKey(&MAIN_FORM::START_MENU).toString()};
    case Item::AnalysisFace: return {QStringLiteral("Return")};
    case Item::Previous: return {QStringLiteral("PgUp")};
    case Item::Next: return {QStringLiteral("PgDown")};
    default: return {};
  }
}

// SurfaceAccessible -------------------------------------------------------------

SurfaceAccessible::SurfaceAccessible(Surface* surface)
    : QAccessibleWidget(surface, QAccessible::Pane, SurfaceItems::tr("Game")), readings(*surface),
      keys(surface->findChild<BoardKeys*>()), announcer(surface->findChild<Announcer*>()) {
  for (int k = 0; k < kItemCount; ++k) told[k] = readings.look(k);
  pending.setSingleShot(true);
  pending.setInterval(0);
  QObject::connect(&pending, &QTimer::timeout, &context, [this] { tell(); });
  QAccessible::installActivationObserver(this);
  listen();
  if (keys) QObject::connect(keys, &BoardKeys::cursorMoved, &context, [this] { focusCursorCell(); });
  // Qt tells of the surface itself taking the focus; the cursor cell is what
  // has it, so that comes right after, with the next look at the items. A
  // menu hands the focus back before its command runs: the command's words
  // then go before the cell, which the reader reads without cutting them.
  QObject::connect(qApp, &QApplication::focusChanged, &context, [this](QWidget*, QWidget* now) {
    if (now != widget()) return;
    cursorFocusPending = true;
    if (!pending.isActive()) pending.start();
  });
  // Qt 6.11 gives the surface the focus as the window shows, before anyone
  // has asked for this interface: the cell is told all the same.
  if (surface->hasFocus()) {
    cursorFocusPending = true;
    pending.start();
  }
}

SurfaceAccessible::~SurfaceAccessible() {
  QAccessible::removeActivationObserver(this);
  for (int k = 0; k < kItemCount; ++k) {
    if (interfaces[k]) QAccessible::deleteAccessibleInterface(ids[k]);
  }
  if (notification) QAccessible::deleteAccessibleInterface(notificationId);
}

dialogs::ReaderNote* SurfaceAccessible::notificationInterface() const {
  if (!notification) {
    auto& self = const_cast<SurfaceAccessible&>(*this);
    notification = new dialogs::ReaderNote(self, [&self] { return self.utterance(); });
    notificationId = QAccessible::registerAccessibleInterface(notification);
  }
  return notification;
}

QString SurfaceAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? SurfaceItems::tr("Game") : QAccessibleWidget::text(t);
}

std::vector<int> SurfaceAccessible::shownItems() const {
  std::vector<int> shown;
  for (int k = 0; k < kItemCount; ++k) {
    if (readings.look(k).shown) shown.push_back(k);
  }
  return shown;
}

ItemAccessible* SurfaceAccessible::itemInterface(int item) const {
  if (!interfaces[item]) {
    interfaces[item] = new ItemAccessible(const_cast<SurfaceAccessible&>(*this), item);
    ids[item] = QAccessible::registerAccessibleInterface(interfaces[item]);
  }
  return interfaces[item];
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
  const std::vector<int> shown = shownItems();
  if (index == static_cast<int>(shown.size()) && hasUtterance()) return notificationInterface();
  if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
  return itemInterface(shown[index]);
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<int> shown = shownItems();
  for (std::size_t n = 0; n < shown.size(); ++n) {
    if (interfaces[shown[n]] == child) return static_cast<int>(n);
  }
  if (child && child == notification && hasUtterance()) return static_cast<int>(shown.size());
  return -1;
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
  const QPoint at = surface().mapFromGlobal(QPoint(x, y));
  for (int k : shownItems()) {
    if (readings.pixelRect(k).contains(at)) return itemInterface(k);
  }
  return nullptr;
}

QAccessibleInterface* SurfaceAccessible::focusChild() const {
  if (!surface().hasFocus() || cursorCell() < 0) return nullptr;
  return itemInterface(SurfaceItems::cellItem(cursorCell()));
}

void SurfaceAccessible::listen() {
  // Qt builds this interface whenever the window is shown, screen reader or
  // not; with nobody listening there is nothing to tell.
  const bool listening = static_cast<bool>(controlChanges);
  if (listening == screenReaderListens()) return;
  if (listening) {
    QObject::disconnect(std::exchange(controlChanges, {}));
    QObject::disconnect(std::exchange(utterances, {}));
    return;
  }
  controlChanges = QObject::connect(&surface(), &Surface::controlChanged, &context, [this] { changed(); });
  if (announcer) utterances = QObject::connect(announcer, &Announcer::said, &context, [this] { changed(); });
}

void SurfaceAccessible::changed() {
  // A sink taken away, with no reader behind it.
  if (!screenReaderListens()) {
    listen();
    return;
  }
  // A move shows and hides a dozen images; the clients hear of it once.
  if (!pending.isActive()) pending.start();
}

void SurfaceAccessible::tell() {
  bool reordered = false;
  for (int k = 0; k < kItemCount; ++k) {
    const ItemLook now = readings.look(k);
    ItemLook& before = told[k];
    if (now == before) continue;
    QAccessibleInterface* item = itemInterface(k);
    if (now.shown != before.shown) {
      QAccessibleEvent event(item, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      send(event);
      reordered = true;
    }
    if (now.name != before.name) {
      QAccessibleEvent event(item, QAccessible::NameChanged);
      send(event);
    }
    if (now.description != before.description) {
      QAccessibleEvent event(item, QAccessible::DescriptionChanged);
      send(event);
    }
    QAccessible::State states;
    states.disabled = now.enabled != before.enabled;
    states.pressed = now.pressed != before.pressed;
    if (states.disabled || states.pressed) {
      QAccessibleStateChangeEvent event(item, states);
      send(event);
    }
    before = now;
  }
  if (reordered) {
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    send(event);
  }
  // Last, so that it is heard after what it tells of.
  speak();
  if (std::exchange(cursorFocusPending, false)) focusCursorCell();
}

void SurfaceAccessible::speak() {
  if (!announcer || announcer->utterances() == spoken || utterance().isEmpty()) return;
  spoken = announcer->utterances();
  notificationInterface()->show(send);
}

void SurfaceAccessible::focusCursorCell() {
  if (!surface().hasFocus() || cursorCell() < 0) return;
  QAccessibleEvent event(itemInterface(SurfaceItems::cellItem(cursorCell())), QAccessible::Focus);
  send(event);
}

QAccessibleInterface* surfaceFactory(const QString&, QObject* object) {
  if (auto* surface = qobject_cast<Surface*>(object)) return new SurfaceAccessible(surface);
  return nullptr;
}

}  // namespace

void setAccessibleEventSink(AccessibleEventSink sink) { eventSink = sink; }

bool screenReaderListens() { return eventSink || QAccessible::isActive(); }

void sendAccessibleEvent(QAccessibleEvent& event) { send(event); }

// Qt keeps a factory once however often it is installed; installed at each
// use, it also comes back for a new application object, which starts without.
void installSurfaceAccessibility() {
  QAccessible::installFactory(surfaceFactory);
  installSettledFocus();
}

}  // namespace ui
