#pragma once

#include "data/records/pictures.h"
#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/services/sound.h"

namespace qm {

class ActivePetSkillUI;
class PassivePetSkillUI;
class Skeleton;
class Text;

/// A pet that has just hatched: the egg comes together and breaks, and then the pet shows with its name, rarity,
/// stars and skills. Each hatch has a panel of its own, which lives until it is claimed.
class PetRewardPanel : public Component {
 public:
  static void Describe(Schema<PetRewardPanel>& schema);

  /// `eggType` is the egg's skin, "1" to "6".
  Task<> InitData(std::shared_ptr<PetData> petData, std::string eggType);
  void InitDetail(const std::shared_ptr<PetData>& petData);
  void OnClickViewPet();
  void OnClickClaim();

 private:
  Ref<Skeleton> eggSkeleton, petSkeleton;
  Ref<Node> petInfor;
  Ref<Text> nameTxt, nameRarity;
  /// By rarity, from common to legendary.
  std::vector<Color> colorNameRarity{RarityColor(1), RarityColor(2), RarityColor(3), RarityColor(4), RarityColor(5)};
  /// Texts by rarity, each a table and a key.
  std::vector<std::string> nameList{"Menu/detail_rarity_1", "Menu/detail_rarity_2", "Menu/detail_rarity_3",
                                    "Menu/detail_rarity_4", "Menu/detail_rarity_5"};
  std::vector<Ref<Node>> stars;
  Sound successfulSfx;
  Ref<ActivePetSkillUI> activeSkillUI;
  Ref<PassivePetSkillUI> passiveSkillUI;
  std::shared_ptr<PetData> petData1;
};

}  // namespace qm
