/*
 * Puts each rectangle on the lowest shelf that fits it, or opens a new one.
 */
#include "engine/draw/shelf_packer.h"

namespace qm {

std::optional<Texels> ShelfPacker::Place(Texels size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = size.y <= shelf.height && shelf.free.x + size.x <= area.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // For a height of 10, a shelf of 21 is wasteful, but still serves when no new one fits.
  const bool wasteful = !best || best->height > 2 * size.y;
  if (wasteful && size.x <= area.x && bottom + size.y <= area.y) {
    best = &shelves.emplace_back(Shelf{{0, bottom}, size.y});
    bottom += size.y;
  }
  if (!best) return std::nullopt;
  const Texels corner = best->free;
  best->free.x += size.x;
  return corner;
}

}  // namespace qm
