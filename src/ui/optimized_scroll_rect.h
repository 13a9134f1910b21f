#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace qm {

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// A vertical list of any length, of which only the cells around the viewport exist. The owner keeps the data and
/// supplies the cells; the list keeps a window of item indices, whose cells are the children of its content, in order.
/// The content has a Column or a Grid that fits its height, and its pivot at the top, or at the bottom with
/// `reverseDirection`. The template ui/recycling_list is one ready made.
///
///     list->Bind<MailRow>(rowTemplate, mails.size(), [this](MailRow& row, int index) { row.Show(mails[index]); });
class OptimizedScrollRect : public ScrollView {
 public:
  static void Describe(Schema<OptimizedScrollRect>& schema);
  OptimizedScrollRect();

  /// Shows `count` items from the top, in copies of a template from the scene's pool. `fill` is given a copy's `Cell`
  /// component, or its node when `Cell` is `Node`, each time that copy comes to show an item.
  template <class Cell>
  void Bind(const Template& cell, std::integral auto count, std::function<void(Cell&, int index)> fill) {
    BindNodes(cell, static_cast<int>(count), [fill = std::move(fill)](Node& copy, int index) {
      if constexpr (std::same_as<Cell, Node>) {
        fill(copy, index);
      } else {
        fill(*copy.Get<Cell>(), index);
      }
    });
  }

  /// Makes the cells anew, from the item `offset` on.
  void RefillCells(int offset = 0);
  /// Makes the cells anew, so that the item `offset` from the end closes the view.
  void RefillCellsFromEnd(int offset = 0);
  /// Fills the cells again where they are, after the data or `totalCount` changed.
  void Refresh();
  /// The same, but only while the list is active and enabled.
  void RefreshCells();
  void ClearCells();
  /// Scrolls until the item is at the start of the view, or the list ends. `speed` is in units a second of game time.
  void SrollToCell(int index, float speed);

  /// The items that have a cell: from the start up to, but without, the end.
  int ItemTypeStart() const { return itemTypeStart; }
  int ItemTypeEnd() const { return itemTypeEnd; }
  /// Null for an item that has none.
  Ref<Node> CellOf(int index) const;
  /// In the viewport's space; all zero for an item that has no cell.
  Rect GetBounds4Item(int index) const;
  /// Over all items. The middle when the list is empty or endless.
  Vec2 NormalizedPosition() const override;

  // What `Bind` sets. `OnRelease` must take the cell out of the content at once.
  std::function<Ref<Node>()> OnInstantiate;
  std::function<void(Node& cell, int index)> OnUpdateItemInfo;
  std::function<void(Node& cell)> OnRelease;
  /// A negative count makes the list endless in both directions.
  int totalCount = 0;

 private:
  enum class Side { Start, End };

  // The window of cells: optimized_scroll_rect.cpp.
  void BindNodes(const Template& cell, int count, std::function<void(Node&, int)> fill);
  /// Empties the window at that item, and adds rows on one side until they cover the view.
  void Fill(int index, Side side);
  void ReleaseCells();
  void UpdateItems();
  void SkipUnseenRows();
  // Each of these says whether it changed a row. One row always stays, to measure the list by.
  bool NewItemAtStart();
  bool NewItemAtEnd();
  bool DeleteItemAtStart();
  bool DeleteItemAtEnd();
  Ref<Node> InstantiateNextItem(int index);
  bool SettleNewRow(Side side, const Ref<Node>& cell);
  /// Lays the content out after a change on that side, keeping the other cells where they are on screen.
  void Settle(Side side);

  // Measures and motion: optimized_scroll_rect_motion.cpp.
  void Update() override;
  void OnContentMoved() override { UpdateItems(); }
  Rect FullBounds() const override;
  Vec2 EdgeOffset(Vec2 position) const override;
  Routine ScrollToCellCoroutine(int index, float speed);
  float DistanceTo(int index) const;
  void SetVisibility(int axis, ScrollbarVisibility visibility);
  void MakeRoomForScrollbars();

  bool Endless() const { return totalCount < 0; }
  bool IsMoving() const;
  int Columns() const;
  /// How many rows the items from `from` up to `to` take.
  int Rows(int from, int to) const { return (std::max(to - from, 0) + Columns() - 1) / Columns(); }
  float Spacing() const;
  Insets Padding() const;
  /// The average height of the rows that are shown, with their spacing; 0 without any.
  float RowPitch() const;
  Rect CellsBounds() const { return BoundsOf(Content()); }

  /// How far the cells may overhang the view before a row is released. It grows to one and a half rows.
  float threshold = 0;
  /// The list rests at its end instead of its start.
  bool reverseDirection = false;
  // By the axis that the scrollbar serves.
  std::array<bool, 2> expandsViewport{};
  Vec2 scrollbarSpacing{0};

  int itemTypeStart = 0, itemTypeEnd = 0;
  /// From the first fill on, the window follows the view.
  bool filled = false;
};

}  // namespace qm
