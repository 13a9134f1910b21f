#pragma once

#include <memory>

#include "ads/ads_types.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class Skeleton;
struct PlantData;

/// What the win and lose panels share: a mascot, a row for each plant, and the way back to the menu. Either is a
/// hidden node of the battle scene that is shown once, while game time stands still.
class ResultPanel : public Component {
 public:
  static void Describe(Schema<ResultPanel>& schema);

 protected:
  /// `interstitial` is the counter that decides on an advert before the menu.
  explicit ResultPanel(AdsFullPosition interstitial) : interstitial(interstitial) {}

  Node& RowContainer() const { return *plantInforLayer->Parent(); }
  void AddPlantRow(std::shared_ptr<PlantData> plant, int bonusExp) const;

  Ref<Skeleton> skeletonAnimation;

 private:
  void ExpandRewardLayer(Vec2 scale) { RowContainer().SetScale(scale); }
  void BackToHome();

  Template plantInforTemplate;
  Ref<Node> plantInforLayer;
  AdsFullPosition interstitial;
};

}  // namespace qm
