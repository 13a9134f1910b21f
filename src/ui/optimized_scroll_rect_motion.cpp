#include "engine/base/log.h"
#include "engine/ui/layout_groups.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

/// A squared speed below this counts as rest.
constexpr float kStill = 1e-10f;

}  // namespace

// The view may have grown, or the owner raised the count, without any movement.
void OptimizedScrollRect::Update() {
  MakeRoomForScrollbars();
  UpdateItems();
}

bool OptimizedScrollRect::IsMoving() const { return IsDragging() || glm::dot(velocity, velocity) >= kStill; }

int OptimizedScrollRect::Columns() const {
  const auto grid = Content().Get<Grid>();
  return grid ? grid->Columns() : 1;
}

float OptimizedScrollRect::Spacing() const { return Content().Get<LayoutGroup>()->Spacing().y; }

Insets OptimizedScrollRect::Padding() const { return Content().Get<LayoutGroup>()->Padding(); }

float OptimizedScrollRect::RowPitch() const {
  const int rows = Rows(itemTypeStart, itemTypeEnd);
  if (rows == 0) return 0;
  return (Content().Size().y - Padding().top - Padding().bottom + Spacing()) / static_cast<float>(rows);
}

Rect OptimizedScrollRect::GetBounds4Item(int index) const {
  const Ref<Node> cell = CellOf(index);
  return cell ? BoundsOf(*cell) : Rect{};
}

// An estimate from the rows that are shown, which becomes exact at an end as soon as that end is.
Rect OptimizedScrollRect::FullBounds() const {
  if (Endless()) return ViewBounds();
  const int rowsAbove = itemTypeStart / Columns();
  const int rowsBelow = Rows(itemTypeStart, totalCount) - Rows(itemTypeStart, itemTypeEnd);
  Rect bounds = CellsBounds();
  bounds.max.y += RowPitch() * static_cast<float>(rowsAbove);
  bounds.min.y -= RowPitch() * static_cast<float>(std::max(rowsBelow, 0));
  return FillingView(bounds);
}

Vec2 OptimizedScrollRect::EdgeOffset(Vec2 position) const {
  const Vec2 offset = ScrollView::EdgeOffset(position);
  return Endless() ? Vec2(offset.x, 0) : offset;
}

Vec2 OptimizedScrollRect::NormalizedPosition() const {
  return totalCount <= 0 || itemTypeEnd == itemTypeStart ? Vec2(0.5f) : ScrollView::NormalizedPosition();
}

void OptimizedScrollRect::SrollToCell(int index, float speed) {
  if (!Endless() && (index < 0 || index >= totalCount)) return Log::Warning("invalid index {0}", index);
  if (speed <= 0) return Log::Warning("invalid speed {0}", speed);
  StopAllRoutines();
  filled = true;
  StartRoutine(ScrollToCellCoroutine(index, speed));
}

Routine OptimizedScrollRect::ScrollToCellCoroutine(int index, float speed) {
  for (bool arrived = false; !arrived;) {
    co_await NextFrame();
    UpdateItems();
    // The owner may have emptied or shortened the list in the meantime.
    if (itemTypeStart == itemTypeEnd || (!Endless() && index >= totalCount)) co_return;
    if (IsDragging()) continue;

    const Vec2 from = Content().AnchoredPosition();
    float distance = DistanceTo(index);
    distance += EdgeOffset(from + Vec2(0, distance)).y;
    const float reach = speed * Time::Delta();
    // The distance to an item without a cell is a guess, to be measured again once it has one.
    arrived = std::abs(distance) <= reach && (CellOf(index) || std::abs(distance) < 1);
    ShiftContent({0, std::clamp(distance, -reach, reach)});
    UpdateItems();
  }
  StopMovement();
}

/// How far the content must rise to bring the item to the start of the view, just inside the content's padding.
float OptimizedScrollRect::DistanceTo(int index) const {
  const int nearest = std::clamp(index, itemTypeStart, itemTypeEnd - 1);
  const Rect view = ViewBounds(), cell = GetBounds4Item(nearest);
  const float toNearest =
      reverseDirection ? view.min.y + Padding().bottom - cell.min.y : view.max.y - Padding().top - cell.max.y;
  return toNearest + RowPitch() * static_cast<float>(Rows(nearest, index) - Rows(index, nearest));
}

void OptimizedScrollRect::SetVisibility(int axis, ScrollbarVisibility visibility) {
  autoHide[axis] = visibility != ScrollbarVisibility::Permanent;
  expandsViewport[axis] = visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
}

// The viewport takes the whole list but for the scrollbars that are showing, and neither of those runs into the other.
void OptimizedScrollRect::MakeRoomForScrollbars() {
  const auto isOwn = [this](const NodeRef& part) { return !part || part->Parent() == &GetNode(); };
  if (!isOwn(Viewport()) || !isOwn(scrollbars[0]) || !isOwn(scrollbars[1])) return;

  Vec2 taken(0);
  bool expands = false;
  for (int axis = 0; axis < 2; ++axis) {
    if (!expandsViewport[axis] || !scrollbars[axis]) continue;
    expands = true;
    const Node& bar = scrollbars[axis]->GetNode();
    const int across = 1 - axis;
    if (bar.ActiveSelf()) taken[across] = bar.Size()[across] + scrollbarSpacing[axis];
    if (!scrollbars[across]) continue;
    Node& other = scrollbars[across]->GetNode();
    Vec2 size = other.Size();
    size[across] = GetNode().Size()[across] - taken[across];
    if (size != other.Size()) other.SetSize(size);
  }
  if (!expands || Viewport().SizeDelta() == -taken) return;
  Viewport().SetAnchors({Vec2(0), Vec2(1)});
  Viewport().SetPivot({0, 1});
  Viewport().SetAnchoredPosition(Vec2(0));
  Viewport().SetSizeDelta(-taken);
}

}  // namespace qm
