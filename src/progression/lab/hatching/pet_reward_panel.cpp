/*
 * Plays the egg's animations on timed waits and then puts the hatched pet's details in its place.
 * InitData drives the sequence, with the sound between the two animations, and ends by calling
 * InitDetail, which fills the widgets before it shows them. Both buttons destroy the panel's node;
 * the one for viewing the pet opens the storage first.
 */
#include "progression/lab/hatching/pet_reward_panel.h"

#include <exception>

#include "cards/card_parts.h"
#include "cards/skill_widgets.h"
#include "core/audio_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

// The waits run one after another: from the combine animation to the sound, from the sound to the
// hatch animation, and from there until the egg is hidden. The details thus appear after 300 + 767
// + 3000 = 4067 ms, and the values must be kept in step with the animations.
constexpr int kCombineMilliseconds = 300;
constexpr int kBeforeHatchMilliseconds = 767;
constexpr int kHatchMilliseconds = 3000;

}  // namespace

QM_COMPONENT(PetRewardPanel);

void PetRewardPanel::Describe(Schema<PetRewardPanel>& schema) {
  using Self = PetRewardPanel;
  schema.Field("eggSkeleton", &Self::eggSkeleton)
      .Field("petSkeleton", &Self::petSkeleton)
      .Field("petInfor", &Self::petInfor)
      .Field("nameTxt", &Self::nameTxt)
      .Field("nameRarity", &Self::nameRarity)
      .Field("colorNameRarity", &Self::colorNameRarity)
      .Field("nameList", &Self::nameList)
      .Field("stars", &Self::stars)
      .Field("successfulSfx", &Self::successfulSfx)
      .Field("activeSkillUI", &Self::activeSkillUI)
      .Field("passiveSkillUI", &Self::passiveSkillUI)
      .Handler("OnClickViewPet", &Self::OnClickViewPet)
      .Handler("OnClickClaim", &Self::OnClickClaim);
}

Task<> PetRewardPanel::InitData(std::shared_ptr<PetData> petData, std::string eggType) {
  const Ref self(this);
  eggSkeleton->SetSkin(eggType);
  eggSkeleton->Play("combine");
  co_await Delay(kCombineMilliseconds);
  Audio().PlaySfx(successfulSfx);
  co_await Delay(kBeforeHatchMilliseconds);
  eggSkeleton->Play("hatch");
  co_await Delay(kHatchMilliseconds);
  if (!self) co_return;
  eggSkeleton->GetNode().SetActive(false);
  InitDetail(petData);
}

void PetRewardPanel::InitDetail(const std::shared_ptr<PetData>& petData) {
  if (!petData) return;
  petData1 = petData;
  // Escaped so that markup characters in the name show as plain text.
  nameTxt->SetText(EscapeMarkup(petData->name));
  // A rarity that the lists have no entry for shows no name.
  const auto rarity = static_cast<size_t>(petData->rarity - 1);
  // Rarities count from 1 and the lists from 0, so rarity 3 reads entry 2. Rarity 0 gives -1,
  // which the cast to size_t turns into a huge number that fails both size tests.
  nameRarity->SetText(rarity < nameList.size() ? LocalizeReference(nameList[rarity]) : "");
  if (rarity < colorNameRarity.size()) nameRarity->SetColor(colorNameRarity[rarity]);
  ShowStars(stars, petData->star);
  // A skill that cannot be drawn is logged and the pet still appears. If the active skill throws,
  // the passive one is not drawn either.
  try {
    activeSkillUI->InitSkill(petData->skill.active);
    passiveSkillUI->InitSkill(petData->skill.passive);
  } catch (const std::exception& error) {
    Log::Warning("Init skill fail. {}", error.what());
  }
  petInfor->SetActive(true);
  petSkeleton->SetClock(Clock::Real);
  ShowSkeleton(*petSkeleton, PetSkeleton(petData->skinId), "idle");
}

void PetRewardPanel::OnClickViewPet() {
  Menu().OnClickStorage(6);
  GetNode().Destroy();
}

void PetRewardPanel::OnClickClaim() { GetNode().Destroy(); }

}  // namespace qm
