/*
 * Keeps a window of live cells over a longer list: the items from `itemTypeStart` up to
 * `itemTypeEnd` match the content's children in order. A refill empties the window at one index
 * and adds rows until the view is covered. From then on `UpdateItems`, run on movement and on each
 * update, adds rows at uncovered edges and releases those that overhang too far. Rows added or
 * deleted singly pass through `Settle`, which shifts the content so that the remaining cells do
 * not jump.
 */
#include "ui/optimized_scroll_rect.h"

#include "core/smart_pool.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/layout.h"

namespace qm {
namespace {

constexpr float kRowsOfOverhang = 1.5f;

}  // namespace

QM_COMPONENT(OptimizedScrollRect);

OptimizedScrollRect::OptimizedScrollRect() {
  horizontal = true;
  scrollSensitivity = 1;
  autoHide.fill(false);
}

void OptimizedScrollRect::Describe(Schema<OptimizedScrollRect>& schema) {
  using Self = OptimizedScrollRect;
  using Visibility = ScrollbarVisibility;
  schema.Base<ScrollView>().Field("threshold", &Self::threshold).Field("reverseDirection", &Self::reverseDirection);
  schema.Property<Visibility>("horizontalScrollbarVisibility",
                              [](Self& self, Visibility mode) { self.SetVisibility(0, mode); });
  schema.Property<Visibility>("verticalScrollbarVisibility",
                              [](Self& self, Visibility mode) { self.SetVisibility(1, mode); });
  schema.Property<float>("horizontalScrollbarSpacing", [](Self& self, float gap) { self.scrollbarSpacing.x = gap; });
  schema.Property<float>("verticalScrollbarSpacing", [](Self& self, float gap) { self.scrollbarSpacing.y = gap; });
}

void OptimizedScrollRect::BindNodes(const Template& cell, int count, std::function<void(Node&, int)> fill) {
  StopAllRoutines();
  // The old cells must go back through the old `OnRelease`, so this comes before the callbacks are
  // replaced.
  ClearCells();
  OnInstantiate = [this, cell] { return Pools().SpawnUI(cell, Content()); };
  OnUpdateItemInfo = std::move(fill);
  OnRelease = [](Node& copy) { Pools().Despawn(copy); };
  totalCount = count;
  RefillCells();
}

void OptimizedScrollRect::RefillCells(int offset) {
  // In reverse the offset counts from the end: with 20 items, offset 3 opens the window at 17 and
  // adds rows before it.
  const int index = reverseDirection ? totalCount - offset : offset;
  if (!Endless() && index % Columns() != 0) {
    Log::Warning("Grid will become strange since we can't fill items in the first line");
  }
  Fill(index, reverseDirection ? Side::Start : Side::End);
  // Undoes the shifts that `Settle` made while filling, so the resting edge lies at the view's
  // edge.
  Content().SetAnchoredPosition({Content().AnchoredPosition().x, 0});
}

void OptimizedScrollRect::RefillCellsFromEnd(int offset) {
  const int index = reverseDirection ? offset : totalCount - offset;
  if (!Endless() && index % Columns() != 0) {
    Log::Warning("Grid will become strange since we can't fill items in the last line");
  }
  Fill(index, reverseDirection ? Side::End : Side::Start);
  // Whole rows are added, so the content usually ends up taller than the view: 460 in a view of
  // 400 is moved by 60 to show its far edge.
  const float overhang = std::max(Content().Size().y - ViewBounds().Size().y, 0.f);
  Content().SetAnchoredPosition({Content().AnchoredPosition().x, reverseDirection ? -overhang : overhang});
}

void OptimizedScrollRect::Fill(int index, Side side) {
  StopMovement();
  ReleaseCells();
  itemTypeStart = itemTypeEnd = Endless() ? index : std::clamp(index, 0, totalCount);
  filled = true;
  // Stops when the view is covered, or when a call returns false because the list ran out or the
  // row added no height.
  while (Content().Size().y < ViewBounds().Size().y && (side == Side::Start ? NewItemAtStart() : NewItemAtEnd())) {
  }
}

void OptimizedScrollRect::RefreshCells() {
  if (IsActiveAndEnabled()) Refresh();
}

void OptimizedScrollRect::Refresh() {
  // The list has shrunk to before the window, so there is no place left to keep.
  if (!Endless() && itemTypeStart > 0 && itemTypeStart >= totalCount) return RefillCells();

  const int kept = Endless() ? 0 : std::min(totalCount - itemTypeStart, Content().ChildCount());
  for (int i = 0; i < kept && OnUpdateItemInfo; ++i) OnUpdateItemInfo(Content().Child(i), itemTypeStart + i);
  // With 10 items, a window from 6 and 8 cells, 4 stay and 4 go. The same child index is released
  // each time, which relies on `OnRelease` detaching the cell at once.
  for (int surplus = Content().ChildCount() - kept; surplus > 0 && OnRelease; --surplus)
    OnRelease(Content().Child(kept));
  itemTypeEnd = itemTypeStart + kept;
  Settle(Side::End);
  // If the list grew, its formerly last row may have gaps, which this fills.
  if (kept % Columns() != 0) NewItemAtEnd();
}

void OptimizedScrollRect::ClearCells() {
  // The count is zeroed too, or the next update would fill the view again. `BindNodes` therefore
  // sets its count after this call.
  itemTypeStart = itemTypeEnd = totalCount = 0;
  ReleaseCells();
}

void OptimizedScrollRect::ReleaseCells() {
  for (int i = Content().ChildCount() - 1; i >= 0 && OnRelease; --i) OnRelease(Content().Child(i));
  RebuildLayout(Content());
}

Ref<Node> OptimizedScrollRect::CellOf(int index) const {
  // In a window from 12 to 20, item 14 is child 2.
  return index >= itemTypeStart && index < itemTypeEnd ? &Content().Child(index - itemTypeStart) : nullptr;
}

void OptimizedScrollRect::UpdateItems() {
  if (!filled) return;
  SkipUnseenRows();
  const Rect view = ViewBounds();
  // Y grows upwards, so the list's end is the lower edge. Bounds are read anew for each test
  // because every added or deleted row changes them.
  while (view.min.y < CellsBounds().min.y && NewItemAtEnd()) {
  }
  while (view.max.y > CellsBounds().max.y && NewItemAtStart()) {
  }
  // `threshold` is at least one and a half rows once a row was made, so with even rows a deletion
  // still leaves overhang and the row is not made again at once.
  while (view.min.y > CellsBounds().min.y + threshold && DeleteItemAtEnd()) {
  }
  while (view.max.y < CellsBounds().max.y - threshold && DeleteItemAtStart()) {
  }
}

// A jump by the scrollbar can pass thousands of rows. They are counted off instead of being made.
void OptimizedScrollRect::SkipUnseenRows() {
  const Rect view = ViewBounds(), cells = CellsBounds();
  const float pitch = RowPitch();
  if (pitch <= 0 || (view.max.y >= cells.min.y && view.min.y <= cells.max.y)) return;
  // Rounding down puts the new first row's top at or above the view's: with a pitch of 100, a view
  // 1050 below the cells' top skips 10 rows, and one 1050 above goes back 11.
  int rows = static_cast<int>(std::floor((cells.max.y - view.max.y) / pitch));
  // Stays within the list: forwards as far as its last row, backwards as far as its first.
  if (!Endless()) rows = std::max(std::min(rows, Rows(itemTypeStart, totalCount) - 1), -itemTypeStart / Columns());
  if (rows == 0) return;
  ReleaseCells();
  // Both ends move to the same item, leaving an empty window there.
  itemTypeEnd = itemTypeStart += rows * Columns();
  // `cells` was measured before the release; the emptied content is moved to where the top of the
  // new first row belongs.
  ShiftContent({0, cells.max.y - static_cast<float>(rows) * pitch - CellsBounds().max.y});
  NewItemAtEnd();
}

bool OptimizedScrollRect::NewItemAtEnd() {
  if (!OnInstantiate) return false;
  Ref<Node> cell;
  // Completes a partial last row before starting another: with 4 columns, 10 children get 2 more
  // and 12 get 4.
  for (int gaps = Columns() - Content().ChildCount() % Columns(); gaps > 0; --gaps) {
    if (!Endless() && itemTypeEnd >= totalCount) break;
    cell = InstantiateNextItem(itemTypeEnd++);
  }
  // No cell was made when the list is at its end; the false ends the callers' loops.
  return cell && SettleNewRow(Side::End, cell);
}

bool OptimizedScrollRect::NewItemAtStart() {
  // Only whole rows are added in front, so fewer items than a row before the window count as none.
  if (!OnInstantiate || (!Endless() && itemTypeStart < Columns())) return false;
  Ref<Node> cell;
  for (int i = 0; i < Columns(); ++i) {
    cell = InstantiateNextItem(--itemTypeStart);
    // Made in descending order, each put first: with 3 columns and a start of 6, items 5, 4 and 3
    // end up as 3, 4, 5.
    cell->SetAsFirstSibling();
  }
  return SettleNewRow(Side::Start, cell);
}

bool OptimizedScrollRect::DeleteItemAtEnd() {
  // Pulled beyond its start, the list is about to spring back and will need these cells.
  if (IsMoving() && !Endless() && itemTypeStart < Columns()) return false;
  if (!OnRelease || Rows(itemTypeStart, itemTypeEnd) <= 1) return false;
  // Size of the last row, which may be partial: with 4 columns, 10 children give 2 and 8 give 4.
  for (int left = (Content().ChildCount() - 1) % Columns() + 1; left > 0; --left) {
    OnRelease(Content().Child(Content().ChildCount() - 1));
    --itemTypeEnd;
  }
  Settle(Side::End);
  return true;
}

bool OptimizedScrollRect::DeleteItemAtStart() {
  // The mirror case: near its end, a moving list keeps the upper rows it will need when it springs
  // back.
  if (IsMoving() && !Endless() && itemTypeEnd >= totalCount - 1) return false;
  if (!OnRelease || Rows(itemTypeStart, itemTypeEnd) <= 1) return false;
  for (int i = 0; i < Columns(); ++i) {
    OnRelease(Content().Child(0));
    ++itemTypeStart;
  }
  Settle(Side::Start);
  return true;
}

Ref<Node> OptimizedScrollRect::InstantiateNextItem(int index) {
  Ref<Node> cell = OnInstantiate();
  cell->SetParent(Content(), Keep::Local);
  cell->SetActive(true);
  if (OnUpdateItemInfo) OnUpdateItemInfo(*cell, index);
  return cell;
}

bool OptimizedScrollRect::SettleNewRow(Side side, const Ref<Node>& cell) {
  const float heightBefore = Content().Size().y;
  Settle(side);
  // Only ever grows, so the tallest row seen decides: a cell 100 high with spacing 10 makes it
  // 165.
  threshold = std::max(threshold, kRowsOfOverhang * (cell->Size().y + Spacing()));
  // Rows that add no height would never cover the view.
  return Content().Size().y > heightBefore;
}

void OptimizedScrollRect::Settle(Side side) {
  const float heightBefore = Content().Size().y;
  RebuildLayout(Content());
  const float grown = Content().Size().y - heightBefore;
  // With the pivot at the top, added height pushes the existing cells down, so the content rises
  // by as much. A deletion makes `grown` negative and lowers it.
  if (side == Side::Start && !reverseDirection) ShiftContent({0, grown});
  if (side == Side::End && reverseDirection) ShiftContent({0, -grown});
}

}  // namespace qm
