#pragma once

#include <memory>
#include <vector>

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"

namespace qm {

class DistributeImage;
class Image;
class Picture;

/// What the orb and the pet slots of the plant detail screen share: the state that they show, the drawing of what
/// they hold, and the highlight that marks the slot while its selector is open.
class EquipmentSlot : public Component {
 public:
  static void Describe(Schema<EquipmentSlot>& schema);

  void SetCurrentState(const Ref<Node>& state);
  /// The selector was closed without a choice.
  void OnCancel();

 protected:
  /// Shows the filled state, with the held record's picture, rarity and stars.
  void ShowFilled(Picture icon, int rarity, int star);
  /// Marks the slot, whose selector opens.
  void Highlight();

  Ref<Image> itemIcon;
  Ref<DistributeImage> bgImg;
  std::vector<Ref<Node>> stars;
  Ref<Node> highlightGo;
  Ref<Node> emptyState, filledState, currentState;

  std::shared_ptr<PlantData> plantData;
};

}  // namespace qm
