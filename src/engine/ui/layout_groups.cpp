/*
 * Places a node's children in a row, a column or a grid. Arrange first fits the node to its
 * content, then hands the padded inside to Place, so the area is taken from the final size. Lines
 * size their flexible children before placing them, while a grid gives each child the size of a
 * cell. Positions start from bottom left corners, with y growing upward.
 */
#include "engine/ui/layout_groups.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

float FlexOf(const Node& node) {
  const auto item = node.Get<LayoutItem>();
  return item ? item->flex : 0;
}

// A node's position is that of its pivot: one 100 wide with its pivot at 0.5 goes 50 to the right
// of its corner.
void PutCornerAt(Node& node, Vec2 bottomLeft) { node.SetLocalPosition(bottomLeft + node.Size() * node.Pivot()); }

}  // namespace

QM_COMPONENT(LayoutItem);
QM_COMPONENT(Row);
QM_COMPONENT(Column);
QM_COMPONENT(Grid);

void LayoutItem::Describe(Schema<LayoutItem>& schema) {
  schema.Field("ignore", &LayoutItem::ignore).Field("flex", &LayoutItem::flex);
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("spacing", &LayoutGroup::spacing).Field("padding", &LayoutGroup::padding);
  schema.Field("align", &LayoutGroup::align).Field("fit", &LayoutGroup::fit).Field("minSize", &LayoutGroup::minSize);
}

Vec2 LayoutGroup::PreferredSize() const {
  // The least size includes the padding.
  return glm::max(minSize, ContentSize(Items()) + Vec2(padding.left + padding.right, padding.top + padding.bottom));
}

void LayoutGroup::Arrange() {
  FitNode(GetNode(), fit);
  Place(Items(), GetNode().LocalRect().Shrunk(padding));
}

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items;
  for (Node& child : GetNode().Children()) {
    // Hidden children leave no gap.
    if (!child.ActiveSelf()) continue;
    if (const auto item = child.Get<LayoutItem>(); !item || !item->ignore) items.push_back(&child);
  }
  return items;
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Base<LayoutGroup>().Field("stretch", &LineLayout::stretch).Field("reverse", &LineLayout::reverse);
}

Vec2 LineLayout::ContentSize(const std::vector<Node*>& items) const {
  Vec2 size(0);
  for (const Node* item : items) {
    size[axis] += item->Size()[axis] + (item == items.front() ? 0 : Spacing()[axis]);
    size[1 - axis] = std::max(size[1 - axis], item->Size()[1 - axis]);
  }
  return size;
}

void LineLayout::Resize(const std::vector<Node*>& items, Vec2 room) const {
  // One spacing is added because the loop takes one off per item, though there is one gap fewer.
  // In a room of 320 with spacing 10, an item of 60 and two with flex 1 and 2 leave 330 - 70 - 10
  // - 10 = 240, shared as 80 and 160.
  float spare = room[axis] + Spacing()[axis], totalFlex = 0;
  for (const Node* item : items) {
    const float flex = FlexOf(*item);
    totalFlex += flex;
    spare -= Spacing()[axis] + (flex > 0 ? 0 : item->Size()[axis]);
  }
  for (Node* item : items) {
    Vec2 size = item->Size();
    // When the fixed items overflow the room, flexible ones shrink to zero, not below.
    if (const float flex = FlexOf(*item); flex > 0) size[axis] = std::max(spare, 0.f) * flex / totalFlex;
    if (stretch) size[1 - axis] = room[1 - axis];
    if (size != item->Size()) item->SetSize(size);
  }
}

void LineLayout::Place(const std::vector<Node*>& items, const Rect& area) const {
  // Sizes must be settled first, as the content size below is read from the items.
  Resize(items, area.Size());
  float next = area.min[axis] + (area.Size() - ContentSize(items))[axis] * align.share[axis];
  // Positions grow upward, so a column is placed from its last child.
  const bool backwards = reverse != (axis == 1);
  for (size_t i = 0; i < items.size(); ++i) {
    Node& item = *items[backwards ? items.size() - 1 - i : i];
    // Across the line each item is aligned by itself; along it, the line is aligned as a whole.
    Vec2 corner = area.min + (area.Size() - item.Size()) * align.share;
    corner[axis] = next;
    PutCornerAt(item, corner);
    next += item.Size()[axis] + Spacing()[axis];
  }
}

void Grid::Describe(Schema<Grid>& schema) {
  schema.Base<LayoutGroup>()
      .Field("columns", &Grid::columns)
      .Field("fitColumns", &Grid::fitColumns)
      .Field("cell", &Grid::cell);
}

int Grid::Columns() const {
  if (!fitColumns) return std::max(columns, 1);
  const float room = GetNode().Size().x - Padding().left - Padding().right + Spacing().x;
  // The extra spacing in the room stands for the gap that the last column lacks: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. At least one column is kept, even in a node
  // too narrow for it.
  return std::clamp(static_cast<int>(room / (cell.x + Spacing().x)), 1, std::max(columns, 1));
}

Vec2 Grid::ContentSize(const std::vector<Node*>& items) const {
  // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3.
  const Vec2 cells(Columns(), (std::ssize(items) + Columns() - 1) / Columns());
  // Without items the height would be minus one spacing, hence the floor at zero.
  return glm::max(cells * (cell + Spacing()) - Spacing(), 0.f);
}

void Grid::Place(const std::vector<Node*>& items, const Rect& area) const {
  const Vec2 size = ContentSize(items);
  // The bottom left corner of the top left cell, from which the rows go down.
  const Vec2 firstCorner = area.min + (area.Size() - size) * align.share + Vec2(0, size.y - cell.y);
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i]->SetSize(cell);
    // In 3 columns, item 4 lands in the second column of the second row.
    PutCornerAt(*items[i], firstCorner + Vec2(i % Columns(), -(i / Columns())) * (cell + Spacing()));
  }
}

}  // namespace qm
