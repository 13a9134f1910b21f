/*
 * Shows both bands with the rarity's skin over the dark field, then lifts the field after a delay.
 */
#include "battle/skills/pre_skill_fx_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PreSkillFxController);

void PreSkillFxController::Describe(Schema<PreSkillFxController>& schema) {
  schema.Field("blur", &PreSkillFxController::blur)
      .Field("topFx", &PreSkillFxController::topFx)
      .Field("botFx", &PreSkillFxController::botFx);
}

Task<> PreSkillFxController::ShowFx(int rarity, float time) {
  blur->SetActive(true);
  const std::string skin = std::to_string(rarity);
  for (const Ref<Skeleton>& band : {topFx, botFx}) {
    band->SetActive(true);
    // A rarity without a skin of its own keeps the skin already set.
    if (band->HasSkin(skin)) band->SetSkin(skin);
  }
  topFx->Play("top");
  botFx->Play("bot");
  // Seconds become whole milliseconds: 1.5 gives 1500.
  co_await Delay(static_cast<int>(time * 1000));
  HideFx();
}

}  // namespace qm
