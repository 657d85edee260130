/*
 * Keeps a run of bit words per tile in one flat array, which mark writes and collect and at read.
 * reset comes first, as it sets the grid and run length they index by.
 */
#include "ui/tile_index.h"

#include <algorithm>

namespace ui {

void TileIndex::reset(QSize area, std::size_t positions) {
  // Rounds up, so a width of 33 gives 2 columns; the minimum of 1 keeps span's clamp bounds valid
  // for an empty area.
  columns = std::max(1, (area.width() + kTile - 1) / kTile);
  rows = std::max(1, (area.height() + kTile - 1) / kTile);
  words = (positions + 63) / 64;
  tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * words, 0);
}

TileIndex::Span TileIndex::span(const QRect& r) const {
  const auto column = [this](int x) { return std::clamp(x < 0 ? 0 : x / kTile, 0, columns - 1); };
  const auto row = [this](int y) { return std::clamp(y < 0 ? 0 : y / kTile, 0, rows - 1); };
  // right() is inclusive: x 0 with width 32 ends at 31, still column 0.
  return {column(r.left()), row(r.top()), column(r.right()), row(r.bottom())};
}

void TileIndex::mark(std::size_t position, const QRect& r, bool on) {
  // An empty rectangle overlaps nothing.
  if (r.isEmpty() || words == 0) return;
  const Span s = span(r);
  // Position 70 is bit 6 of word 1.
  const std::uint64_t bit = std::uint64_t(1) << (position % 64);
  for (int y = s.top; y <= s.bottom; ++y) {
    for (int x = s.left; x <= s.right; ++x) {
      std::uint64_t& word = tiles[(static_cast<std::size_t>(y) * columns + x) * words + position / 64];
      word = on ? word | bit : word & ~bit;
    }
  }
}

const std::uint64_t* TileIndex::at(QPoint point) const {
  if (words == 0) return nullptr;
  const Span s = span(QRect(point, point));
  // Points into tiles, so a reset invalidates it.
  return &tiles[(static_cast<std::size_t>(s.top) * columns + s.left) * words];
}

void TileIndex::collect(const QRect& r, Marks& marks) const {
  if (r.isEmpty() || words == 0) return;
  const Span s = span(r);
  for (int y = s.top; y <= s.bottom; ++y) {
    for (int x = s.left; x <= s.right; ++x) {
      const std::uint64_t* tile = &tiles[(static_cast<std::size_t>(y) * columns + x) * words];
      // marks must already hold words entries, as clear leaves it.
      for (std::size_t w = 0; w < words; ++w) marks[w] |= tile[w];
    }
  }
}

}  // namespace ui
