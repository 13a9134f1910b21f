#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

/// The hud's bar of collected leaves.
class LeafProgressController : public Component {
 public:
  static void Describe(Schema<LeafProgressController>& schema);

  /// Empties the fill, but keeps the count.
  void SetupData(int capacity);
  void AddLeaf(int leaf);
  void ReduceLeaf(int leaf);

  /// Where collected leaves fly to, in the world.
  Vec2 GetLeafIconPosition() const { return Vec2(leafIcon->Position()); }
  /// Makes the icon bounce once.
  void ScaleLeafIcon();

 private:
  void Redraw();

  Ref<Image> progress;
  Ref<Text> leafQuantityTxt;
  Ref<Node> leafIcon, fullLeafFx;
  int curLeaf = 0, maxLeaf = 0;
};

}  // namespace qm
