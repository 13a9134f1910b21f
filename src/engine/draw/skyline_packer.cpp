/*
 * Tries each step of the outline as a left edge, takes the highest place, and then raises the
 * outline over it. Steps stay sorted by x and cover the whole width.
 */
#include "engine/draw/skyline_packer.h"

namespace qm {

SkylinePacker::SkylinePacker(Texels area, int top) : area(area), used(top), outline{{0, top}} {}

std::optional<Texels> SkylinePacker::Place(Texels size) {
  const auto end = [&](size_t step) { return step + 1 < outline.size() ? outline[step + 1].x : area.x; };
  std::optional<Texels> best;
  for (size_t first = 0; first < outline.size() && outline[first].x + size.x <= area.x; ++first) {
    int depth = 0;
    for (size_t step = first; step < outline.size() && outline[step].x < outline[first].x + size.x; ++step) {
      depth = std::max(depth, outline[step].depth);
    }
    // On equal depth the leftmost place wins.
    if (depth + size.y <= area.y && (!best || depth < best->y)) best = Texels(outline[first].x, depth);
  }
  if (!best) return std::nullopt;

  // The place becomes one step of the outline, over those that it covers; the step that it cuts into goes on after it.
  const int right = best->x + size.x;
  // Finds the step that reaches beyond the right edge. A width of 30 and height of 10 on an empty
  // area 100 wide turns {0, 0} into {0, 10} and {30, 0}.
  size_t cut = 0;
  while (cut < outline.size() && end(cut) <= right) ++cut;
  // Copied now, because the erasure below removes this step.
  const std::optional<Step> rest =
      cut < outline.size() ? std::optional<Step>({right, outline[cut].depth}) : std::nullopt;
  const auto first = std::ranges::find(outline, best->x, &Step::x);
  const auto last = cut < outline.size() ? outline.begin() + static_cast<std::ptrdiff_t>(cut) + 1 : outline.end();
  const auto placed = outline.insert(outline.erase(first, last), Step{best->x, best->y + size.y});
  if (rest && rest->x < area.x) outline.insert(placed + 1, *rest);
  used = std::max(used, best->y + size.y);
  return best;
}

}  // namespace qm
