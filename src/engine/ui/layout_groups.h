#pragma once

#include "engine/ui/layout.h"

namespace qm {

/// How a row, column or grid treats this child.
class LayoutItem : public Component {
 public:
  static void Describe(Schema<LayoutItem>& schema);

  /// The layout leaves it where it is.
  bool ignore = false;
  /// Above 0, its length is this share of what the other children leave of the row or column.
  float flex = 0;
};

/// Places the active children of its node in sibling order, whatever their scale.
class LayoutGroup : public Component, public Arranger {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  /// The gaps between columns and between rows.
  Vec2 Spacing() const { return spacing; }
  const Insets& Padding() const { return padding; }
  Vec2 PreferredSize() const final;

 protected:
  explicit LayoutGroup(Vec2 align) : align{align} {}

  virtual Vec2 ContentSize(const std::vector<Node*>& items) const = 0;
  virtual void Place(const std::vector<Node*>& items, const Rect& area) const = 0;

  Alignment align;

 private:
  void OnEnable() override { KeepArranged(*this); }
  void Arrange() final;
  std::vector<Node*> Items() const;

  Vec2 spacing{0}, minSize{0};
  Insets padding;
  Fit fit = Fit::None;
};

/// Children in one line, each at its own size.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LineLayout>& schema);

 protected:
  LineLayout(int axis, Vec2 align) : LayoutGroup(align), axis(axis) {}

 private:
  Vec2 ContentSize(const std::vector<Node*>& items) const override;
  void Place(const std::vector<Node*>& items, const Rect& area) const override;
  void Resize(const std::vector<Node*>& items, Vec2 room) const;

  int axis;
  /// Children fill the line's breadth.
  bool stretch = false;
  bool reverse = false;
};

/// From left to right; centred unless it says otherwise.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(0, {0.5f, 0.5f}) {}
};

/// From the top down.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(1, {0.5f, 1}) {}
};

/// Rows of equal cells from the top down; a last row that is not full starts at the left.
class Grid final : public LayoutGroup {
 public:
  static void Describe(Schema<Grid>& schema);
  Grid() : LayoutGroup({0.5f, 1}) {}

  /// With `fitColumns`, as many as its width holds, up to `columns`.
  int Columns() const;

 private:
  Vec2 ContentSize(const std::vector<Node*>& items) const override;
  void Place(const std::vector<Node*>& items, const Rect& area) const override;

  int columns = 1;
  bool fitColumns = false;
  Vec2 cell{100};
};

}  // namespace qm
