#pragma once

#include "data/records/pictures.h"
#include "data/records/plants/plant_data.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qm {

class ActiveSkillUI;
class PassiveSkillUI;
class Skeleton;
class Text;

/// A plant that has just been received, in full: its name, rarity, stars, base numbers, skills and idling figure. It
/// draws the record it is given and sends nothing.
class ClaimPlantDetailPanelController : public Component {
 public:
  static void Describe(Schema<ClaimPlantDetailPanelController>& schema);

  /// Does nothing without a plant. A rarity that the lists have no entry for shows no name.
  void InitPanel(const std::shared_ptr<PlantData>& plant);
  /// The figure of a plant's skin, idling on real time.
  void SetSkeletonAsset(std::string_view skinId);

 private:
  Ref<Text> namePlant, nameRarity;
  /// By rarity, from common to legendary.
  std::vector<Color> colorNameRarity{RarityColor(1), RarityColor(2), RarityColor(3), RarityColor(4), RarityColor(5)};
  /// Texts by rarity, each a table and a key.
  std::vector<std::string> listNameRarity{"Menu/detail_rarity_1", "Menu/detail_rarity_2", "Menu/detail_rarity_3",
                                          "Menu/detail_rarity_4", "Menu/detail_rarity_5"};
  std::vector<Ref<Node>> stars;
  Ref<Skeleton> skeletonGraphic;
  Ref<Text> baseAttackTxt, baseDefenceTxt, baseSpeedTxt, baseFarmTxt;
  Ref<ActiveSkillUI> activeSkill;
  Ref<PassiveSkillUI> passiveSkill;
};

}  // namespace qm
