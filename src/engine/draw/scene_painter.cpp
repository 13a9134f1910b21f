#include "engine/draw/scene_painter.h"

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

/// A drawable of the world, or a whole canvas.
struct Layer {
  bool overlay = false;
  int order = 0;
  float nearness = 0;
  Drawable* drawable = nullptr;

  bool operator<(const Layer& other) const {
    return std::tie(overlay, order, nearness) < std::tie(other.overlay, other.order, other.nearness);
  }
};

void CollectWorld(const Node& node, std::vector<Layer>& layers) {
  if (!node.IsActive()) return;
  for (const auto& component : node.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (drawable && drawable->IsActiveAndEnabled()) {
      layers.push_back({.order = drawable->SortOrder(), .nearness = -node.Position().z, .drawable = drawable});
    }
  }
  for (const Node& child : node.Children()) CollectWorld(child, layers);
}

}  // namespace

void PaintScenes(DrawList& list) {
  std::vector<Layer> layers;
  for (const Node* root : Scenes::Roots()) CollectWorld(*root, layers);
  std::stable_sort(layers.begin(), layers.end());

  list.Clear();
  const Affine toScreen = Camera::ToScreen();
  for (const Layer& layer : layers) {
    list.state = {};
    list.state.transform = toScreen * layer.drawable->GetNode().LocalToWorld();
    layer.drawable->Paint(list);
  }
}

}  // namespace qm
