// The things a player uses on the main window's surface, read off its
// controls as they stand: the captions, the move counter, the faces, the
// clock, the arrows and the 25 cells, each with what a screen reader says of
// it and what its actions do. The accessible tree is built from these.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QStringList>

#include "game/board.h"
#include "ui/surface.h"

namespace ui {

// In reading order: the caption row, the counter row, then the board by rows.
// (An int, as every enum class is; written out, ": int" makes Qt 6.8's
// lupdate lose the namespace of every class declared after it.)
enum class Item {
  CounterCaption,
  TimerCaption,
  Moves,
  Previous,
  GameFace,
  AnalysisFace,
  Clock,
  Next,
  FirstCell,
};
constexpr int kItemCount = static_cast<int>(Item::FirstCell) + game::kCells;

struct ItemLook {
  bool shown = false;  // only shown items are in the tree
  QAccessible::Role role = QAccessible::StaticText;
  QString name{};
  QString description{};
  QString value{};
  bool enabled = true;
  bool pressed = false;

  bool operator==(const ItemLook&) const = default;
};

class SurfaceItems {
  Q_DECLARE_TR_FUNCTIONS(ui::SurfaceItems)

 public:
  static const QString kCrossAction;

  explicit SurfaceItems(Surface& surface) : surface(surface) {}

  ItemLook look(int item) const;
  QRect pixelRect(int item) const;  // in the surface's own pixels
  QStringList actions(int item) const;
  void act(int item, const QString& action);
  static int cellItem(int cell) { return static_cast<int>(Item::FirstCell) + cell; }

 private:
  bool shown(const char* name, int index) const;
  int firstShown(const char* name, int count) const;  // -1 when none is
  bool analysisMode() const { return firstShown("IMGFACEK", 2) >= 0; }
  ItemLook cell(int i) const;
  ItemLook arrow(const char* name, const QString& text) const;
  // name holds %1 for the value the digits show.
  ItemLook digits(std::initializer_list<const char*> positions, const QString& name, const char* cover) const;
  ItemLook caption(const char* label) const;

  Surface& surface;
};

}  // namespace ui
