// Which controls may reach a part of the surface: the surface cut into square
// tiles, each marking the drawing positions of the controls that reach into
// it, so that a paint tests those few instead of every control.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace ui {

class TileIndex {
 public:
  // Marks of drawing positions, one bit each, lowest position first.
  using Marks = std::vector<std::uint64_t>;

  // Empty tiles over an area of this size, for this many drawing positions.
  void reset(QSize area, std::size_t positions);
  void add(std::size_t position, const QRect& r) { mark(position, r, true); }
  void remove(std::size_t position, const QRect& r) { mark(position, r, false); }
  // Adds to marks every position whose control reaches a tile r reaches: at
  // least every control that overlaps r.
  void collect(const QRect& r, Marks& marks) const;
  // The marks of the tile that holds a point (clamped to the area), or
  // nullptr before the first reset.
  const std::uint64_t* at(QPoint point) const;
  std::size_t wordCount() const { return words; }
  // An empty set of marks for the positions of the last reset.
  void clear(Marks& marks) const { marks.assign(words, 0); }

 private:
  void mark(std::size_t position, const QRect& r, bool on);
  // The tiles a rectangle reaches, clamped to the area, so that a control and
  // a rectangle that share a pixel share a tile wherever that pixel lies.
  struct Span {
    int left, top, right, bottom;
  };
  Span span(const QRect& r) const;

  static constexpr int kTile = 32;  // pixels
  int columns = 0;
  int rows = 0;
  std::size_t words = 0;  // per tile
  std::vector<std::uint64_t> tiles;  // row by row, words per tile
};

}  // namespace ui
