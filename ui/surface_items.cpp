/*
 * Reads the surface's controls into an ItemLook for each item, and turns an item's actions back
 * into clicks on those controls. Nothing is cached: look, pixelRect and act go to the controls at
 * each call, so a caller that wants to know what changed has to keep the earlier look and compare.
 * An item number that no case names is taken as a cell, counted from FirstCell, so numbers must
 * stay below kItemCount. An action passes through actions, and so through look, before a click is
 * made.
 */
#include "ui/surface_items.h"

#include <QAccessibleActionInterface>

#include "game/board.h"
#include "ui/board_keys.h"

namespace ui {

namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

}  // namespace

const QString SurfaceItems::kCrossAction = QStringLiteral("Cross");

bool SurfaceItems::shown(const char* name, int index) const { return surface.control(latin(name), index).visible; }

// The elements of one name are alternative images, and the index found carries meaning: for a
// digit it is the digit itself. If several are visible, the lowest index wins.
int SurfaceItems::firstShown(const char* name, int count) const {
  for (int k = 0; k < count; ++k) {
    if (shown(name, k)) return k;
  }
  return -1;
}

ItemLook SurfaceItems::look(int item) const {
  switch (static_cast<Item>(item)) {
    case Item::CounterCaption: return caption("lblCounter");
    case Item::TimerCaption: return caption("lblTimer");
    // The digits stay shown under the arrows in analysis mode, covered.
    case Item::Moves: return digits({"IMGP10", "IMGP1"}, tr("Moves %1"), "IMG_LEFT");
    case Item::Clock: return digits({"IMGTIM100", "IMGTIM10", "IMGTIM1"}, tr("Time %1"), "IMG_RIGHT");
    case Item::Previous: return arrow("IMG_LEFT", tr("Previous answer"));
    case Item::Next: return arrow("IMG_RIGHT", tr("Next answer"));
    case Item::GameFace: {
      // The analysis face covers the game face, which stays shown beneath it.
      ItemLook face{.shown = firstShown("IMGFACE", 4) >= 0 && !analysisMode(), .role = QAccessible::Button,
                    .name = tr("Start")};
      face.pressed = shown("IMGFACE", 3);
      // The order decides: held wins over the two results, and neutral is what remains, even when
      // no face image is visible.
      face.description = face.pressed          ? tr("held")
                         : shown("IMGFACE", 1) ? tr("grinning: cleared within par")
                         : shown("IMGFACE", 2) ? tr("over par")
                                               : tr("neutral");
      return face;
    }
    case Item::AnalysisFace: {
      ItemLook face{.shown = analysisMode(), .role = QAccessible::Button, .name = tr("Analyse")};
      face.pressed = shown("IMGFACEK", 1);
      if (face.pressed) face.description = tr("held");
      return face;
    }
    default: return cell(item - static_cast<int>(Item::FirstCell));
  }
}

// A visible label without text counts as not shown, so a reader never lands on a nameless item.
ItemLook SurfaceItems::caption(const char* label) const {
  const Control& c = surface.control(latin(label), 0);
  return {.shown = c.visible && !c.caption.isEmpty(), .role = QAccessible::StaticText, .name = c.caption};
}

ItemLook SurfaceItems::digits(std::initializer_list<const char*> positions, const QString& name,
                              const char* cover) const {
  int value = 0;
  // Positions come highest first. With 0, 4 and 7 showing, value goes 0, 4, 47. A position with no
  // visible digit gives -1, which max turns into 0.
  for (const char* position : positions) value = 10 * value + std::max(0, firstShown(position, 10));
  ItemLook look{.shown = firstShown(cover, 3) < 0, .role = QAccessible::StaticText};
  look.value = QString::number(value);
  // The number is in the name as well because the tree sends an event for a changed name, but none
  // for a changed value.
  look.name = name.arg(value);
  return look;
}

ItemLook SurfaceItems::arrow(const char* name, const QString& text) const {
  // Only element 0 is ever enabled; element 1 is the arrow held down.
  const Control& active = surface.control(latin(name), 0);
  ItemLook look{.shown = firstShown(name, 3) >= 0, .role = QAccessible::Button, .name = text};
  look.pressed = shown(name, 1);
  // With only element 1 or 2 visible the arrow is still shown, but disabled.
  look.enabled = active.visible && active.enabled;
  if (look.pressed) look.description = tr("held");
  return look;
}

ItemLook SurfaceItems::cell(int i) const {
  // The colour comes from the raised and the held image alike; a cell with neither red image
  // visible reads as blue.
  const bool red = shown("IMG_R_ON", i) || shown("IMG_R_OFF", i);
  ItemLook look{.shown = true, .role = QAccessible::Button};
  // Cells count from 0 by rows, the spoken numbers from 1: with five columns, cell 7 is row 2,
  // column 3.
  look.name = tr("Row %1, column %2").arg(i / game::kColumns + 1).arg(i % game::kColumns + 1);
  look.value = red ? tr("red") : tr("blue");
  look.pressed = shown("IMG_B_OFF", i) || shown("IMG_R_OFF", i);
  // The board is enabled and disabled as a whole, both raised images at once.
  look.enabled = surface.control(QStringLiteral("IMG_B_ON"), i).enabled;
  // The description grows in steps, such as "red", "red, held", "red, held, number 3". It repeats
  // the colour so that a change of colour reaches the reader as a changed description.
  look.description = look.value;
  //: A cell's colour, then that it is held down.
  if (look.pressed) look.description = tr("%1, held").arg(look.description);
  const Control& number = surface.control(QStringLiteral("Answer_Label"), i);
  //: A cell's colour (and that it is held), then the number shown on it.
  if (number.visible && !number.caption.isEmpty())
    look.description = tr("%1, number %2").arg(look.description, number.caption);
  return look;
}

// Element 0 gives the place whichever element is visible, and hidden items get a rectangle too.
QRect SurfaceItems::pixelRect(int item) const {
  switch (static_cast<Item>(item)) {
    case Item::CounterCaption: return surface.pixelRect(surface.find(QStringLiteral("lblCounter"), 0));
    case Item::TimerCaption: return surface.pixelRect(surface.find(QStringLiteral("lblTimer"), 0));
    case Item::Moves:
      return surface.pixelRect(surface.find(QStringLiteral("IMGP10"), 0))
          .united(surface.pixelRect(surface.find(QStringLiteral("IMGP1"), 0)));
    case Item::Clock:
      return surface.pixelRect(surface.find(QStringLiteral("IMGTIM100"), 0))
          .united(surface.pixelRect(surface.find(QStringLiteral("IMGTIM1"), 0)));
    case Item::Previous: return surface.pixelRect(surface.find(QStringLiteral("IMG_LEFT"), 0));
    case Item::Next: return surface.pixelRect(surface.find(QStringLiteral("IMG_RIGHT"), 0));
    case Item::GameFace: return surface.pixelRect(surface.find(QStringLiteral("IMGFACE"), 0));
    case Item::AnalysisFace: return surface.pixelRect(surface.find(QStringLiteral("IMGFACEK"), 0));
    default:
      return surface.pixelRect(surface.find(QStringLiteral("IMG_B_ON"), item - static_cast<int>(Item::FirstCell)));
  }
}

// Depends on the role and the mode only; a disabled or hidden button still lists its actions.
QStringList SurfaceItems::actions(int item) const {
  const ItemLook now = look(item);
  if (now.role != QAccessible::Button) return {};
  if (item >= static_cast<int>(Item::FirstCell) && analysisMode())
    return {QAccessibleActionInterface::pressAction(), kCrossAction};
  return {QAccessibleActionInterface::pressAction()};
}

// An action is a click without the pointer on what a click at the middle of
// the item would reach, so it obeys every rule the pointer does.
void SurfaceItems::act(int item, const QString& action) {
  // Drops unknown names, anything asked of captions and digits, and a cross outside analysis mode.
  if (!actions(item).contains(action)) return;
  const int button = action == kCrossAction ? Surface::kRightButton : Surface::kLeftButton;
  int id = Surface::kNone;
  QString want;
  switch (static_cast<Item>(item)) {
    case Item::Previous: want = QStringLiteral("IMG_LEFT"); break;
    case Item::Next: want = QStringLiteral("IMG_RIGHT"); break;
    case Item::GameFace: want = QStringLiteral("IMGFACE"); break;
    case Item::AnalysisFace: want = QStringLiteral("IMGFACEK"); break;
    default: {
      const int cell = item - static_cast<int>(Item::FirstCell);
      id = controlUnder(surface, QStringLiteral("IMG_B_ON"), cell);
      // The index is compared, not the name, since the image on top may be any of the cell's four,
      // such as IMG_R_ON 7 for cell 7.
      if (id != Surface::kNone && surface.control(id).index == cell) clickWithoutPointer(surface, id, button);
      return;
    }
  }
  id = controlUnder(surface, want, 0);
  // Here the name is compared and the index left open, so any face image will do. A game face
  // covered by the analysis face finds IMGFACEK instead, and nothing is clicked.
  if (id != Surface::kNone && surface.control(id).name == want) clickWithoutPointer(surface, id, button);
}

}  // namespace ui
