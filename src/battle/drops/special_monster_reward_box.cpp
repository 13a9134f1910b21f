/*
 * Sets the box up for the level's first special reward and keeps the running total.
 */
#include "battle/drops/special_monster_reward_box.h"

#include "battle/drops/reward_drop_ingame_controller.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(SpecialMonsterRewardBox);

void SpecialMonsterRewardBox::Describe(Schema<SpecialMonsterRewardBox>& schema) {
  schema.Field("quantityTxt", &SpecialMonsterRewardBox::quantityTxt).Field("icon", &SpecialMonsterRewardBox::icon);
}

void SpecialMonsterRewardBox::OnStart() {
  // Leaves before the rewards are read, since `front()` needs a list that isn't empty.
  if (!Levels().IsSpecialMonsterLevel()) return SetActive(false);
  const std::string& reward = Levels().startPveData->specialMonsterRewards.front();
  // A type without a picture leaves the icon as it was.
  if (const Picture picture = RewardDropIngameController::GetItemTexture(reward)) icon->SetPicture(picture);
}

void SpecialMonsterRewardBox::AddReward(int amount) {
  // Amounts add up: 1 and then 2 show "x3".
  quantity += amount;
  quantityTxt->SetText(fmt::format("x{}", quantity));
}

}  // namespace qm
