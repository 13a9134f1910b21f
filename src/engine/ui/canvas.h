#pragma once

#include "engine/scene/component.h"

namespace qm {

enum class CanvasMode {
  Overlay,  ///< Above the world. Its world coordinates are screen pixels.
  Camera,   ///< Fills the camera's view, and shares world coordinates and sort orders with the sprites.
  World,    ///< Stays where its node is; give that a scale of 0.01.
};

/// The root of an interface, whose nodes are drawn in the order of the tree. It sizes and scales its node to fill the
/// screen. A canvas within another only sorts its subtree by its own order, and takes it out of the masks above.
class Canvas : public Component {
 public:
  static constexpr Vec2 kDesignSize{1920, 1080};
  /// The least width that a canvas without a `match` gives its screens: that of 4:3. Down to it, a narrower window
  /// keeps the design's height and loses width; below it the height grows instead.
  static constexpr float kNarrowestWidth = 1440;

  static void Describe(Schema<Canvas>& schema);
  /// The outermost canvas around the node, if any.
  static Ref<Canvas> RootOf(const Node& node);

  CanvasMode Mode() const { return mode; }
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value) { sortOrder = value; }

  /// 0 keeps the design's width on the screen and 1 its height.
  void SetMatch(float value) { match = value; }

  /// Screen pixels for one of its own.
  float ScaleFactor() const;
  /// From its world coordinates to the screen's.
  Affine ToScreen() const;

 private:
  void OnEnable() override { FillScreen(); }
  void LateUpdate() override { FillScreen(); }
  void FillScreen();

  CanvasMode mode = CanvasMode::Overlay;
  int sortOrder = 0;
  /// 0 keeps the design's width and 1 its height. Unset, the height is kept while the width is at least
  /// kNarrowestWidth, and that width is kept in a window narrower still.
  std::optional<float> match;
};

/// Fades its subtree, and decides whether the pointer meets it or passes through.
class CanvasGroup : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = value; }
  bool BlocksInput() const { return blocksInput; }
  void SetBlocksInput(bool value) { blocksInput = value; }

 private:
  float opacity = 1;
  bool blocksInput = true;
};

/// Hides what its node's children draw outside its rectangle, from the pointer too.
class Mask : public Component {
 public:
  static void Describe(Schema<Mask>& schema);

  const Insets& GetInsets() const { return insets; }
  void SetInsets(const Insets& value) { insets = value; }
  Rect Opening() const { return GetNode().LocalRect().Shrunk(insets); }

 private:
  Insets insets;
};

/// From the node's own space to screen pixels, whether it is under a canvas or in the world.
Affine LocalToScreen(const Node& node);
Rect ScreenRect(const NodeRef& node);
/// The point of the node's world, be that an overlay or the battle, that lies at a point of the screen.
Vec2 ScreenToWorldOf(const NodeRef& node, Vec2 screenPoint);

}  // namespace qm
