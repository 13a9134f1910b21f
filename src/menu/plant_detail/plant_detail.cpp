/*
 * Draws one plant of a list and keeps the drawing in step with changes made elsewhere.
 * `InitPlantDetail` stores the list and `Select` turns an index into a record, which
 * `ShowByPlantDetail` keeps in `plantData` and hands to the level, stats, health, skill, pet and
 * orb parts. Bus messages and the evolution signal lead back into the same drawing methods, and
 * `Handle` first drops messages about another plant. Running effects are tracked in a list that is
 * emptied when another plant is selected or the screen is disabled.
 */
#include "menu/plant_detail/plant_detail.h"

#include "ads/video_ads_btn_controller.h"
#include "cards/card_parts.h"
#include "cards/plant_figure.h"
#include "cards/skill_widgets.h"
#include "core/smart_pool.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/heal_popup.h"
#include "menu/plant_detail/plant_care.h"
#include "menu/plant_detail/plant_stats_ui.h"
#include "menu/shell/mng_menu.h"
#include "ui/fx_controller.h"

namespace qm {

QM_COMPONENT(PlantDetail);

void PlantDetail::Describe(Schema<PlantDetail>& schema) {
  using Self = PlantDetail;
  schema.Field("namePlant", &Self::namePlant).Field("nameRarity", &Self::nameRarity).Field("stars", &Self::stars);
  schema.Field("figure", &Self::figure).Field("ripSkeleton", &Self::ripSkeleton);
  schema.Field("previousBtn", &Self::previousBtn).Field("nextBtn", &Self::nextBtn);
  schema.Field("plantStatsUI", &Self::plantStatsUI);
  schema.Field("activeSkill", &Self::activeSkill).Field("passiveSkill", &Self::passiveSkill);
  schema.Field("orbSlots", &Self::orbSlots).Field("petSlot", &Self::petSlot);
  schema.Field("expBar", &Self::expBar).Field("expText", &Self::expText);
  schema.Field("goldText", &Self::goldText).Field("levelText", &Self::levelText);
  schema.Field("levelupBtnState", &Self::levelupBtnState).Field("EvolBtnState", &Self::EvolBtnState);
  schema.Field("evolvePanel", &Self::evolvePanel);
  schema.Field("healthBar", &Self::healthBar).Field("healthText", &Self::healthText);
  schema.Field("statusTxt", &Self::statusTxt).Field("healPopup", &Self::healPopup);
  schema.Field("revivalItemPopup", &Self::revivalItemPopup).Field("revivalByAdsBtn", &Self::revivalByAdsBtn);
  schema.Field("revivalAdsTimeTxt", &Self::revivalAdsTimeTxt).Field("revivalGemTimeTxt", &Self::revivalGemTimeTxt);
  schema.Field("revivalGemPriceTxt", &Self::revivalGemPriceTxt);
  schema.Field("levelUpFx", &Self::levelUpFx).Field("healFx", &Self::healFx).Field("revivalFx", &Self::revivalFx);

  schema.Handler("OnClickNextPlant", &Self::OnClickNextPlant)
      .Handler("OnClickPreviousPlant", &Self::OnClickPreviousPlant)
      .Handler("OnClickLevelUp", &Self::OnClickLevelUp)
      .Handler("OnClickEvolution", &Self::OnClickEvolution)
      .Handler("HealHP", &Self::HealHP)
      .Handler("CancelHeal", &Self::CancelHeal)
      .Handler("OnClickRevialByItem", &Self::OnClickRevialByItem)
      .Handler("OnClickRevivalByAdsAsync", &Self::OnClickRevivalByAdsAsync)
      .Handler("OnClickReduceRevivalTimeByGem", &Self::OnClickReduceRevivalTimeByGem);
}

void PlantDetail::InitPlantDetail(RecordList<PlantData> plants, int index) {
  plantArray = std::move(plants);
  // The flag is tested and set in one step, so opening the screen again with another list does not
  // subscribe it twice.
  if (!std::exchange(isInit, true)) {
    using enum ObserverMessageType;
    for (const auto topic : {OnChangeOrb, OnChangeHealPlantInMenu, OnChangePet}) Bus().AddSubcriber(topic, this);
    EvolveDialog::onSucceessfullyEvolvePlant.Connect(
        this, [this](std::shared_ptr<PlantData> plant) { OnSuccessfullyEvolve(std::move(plant)); });
  }
  Select(index);
}

void PlantDetail::OnEnable() {
  Menu().SetNameTab(Localize("Menu", "menu_plantdetails"));
  Menu().EnableCommonBar();
  ShowRevivalOffers();
  // The countdown runs only while the screen is up, and an answer may have come while it was not.
  if (plantData) ShowByPlantDetail(CachedPlant(plantData));
}

void PlantDetail::Select(int index) {
  // This check lets the next and previous handlers add or subtract one without looking. An empty
  // list ends here too, and leaves the plant shown before in place.
  if (index < 0 || index >= std::ssize(plantArray)) return;
  selectedPlantIndex = index;
  StopEffects();
  ShowByPlantDetail(CachedPlant(plantArray[index]));
  UpdateSwitchBtn();
}

void PlantDetail::UpdateSwitchBtn() {
  // With three plants, index 0 disables only the previous button and index 2 only the next one.
  // With a single plant both are disabled.
  previousBtn->SetInteractable(selectedPlantIndex > 0);
  nextBtn->SetInteractable(selectedPlantIndex + 1 < std::ssize(plantArray));
}

bool PlantDetail::Shows(const PlantData& plant) const {
  // Ids are compared rather than pointers, because a load may have put a new record in the cache
  // for the same plant.
  return IsActiveAndEnabled() && plantData && plantData->id == plant.id;
}

void PlantDetail::ShowByPlantDetail(std::shared_ptr<PlantData> plant) {
  // The member is set before anything is drawn, since `InitPet` and `InitHealPopup` read it
  // instead of taking the plant as an argument.
  plantData = std::move(plant);
  // Escaped so that markup characters in a name show as plain text.
  namePlant->SetText(EscapeMarkup(plantData->name));
  ShowRarity(plantData->rarity);
  ShowStars(stars, plantData->star);
  SetSkeletonAsset(*plantData);
  SetSkeletonFx(*plantData);
  RefreshLevel(*plantData);
  plantStatsUI->InitBaseData(*plantData);
  // Also ends the countdown that a plant shown earlier may have left running.
  RefreshHeal(plantData);
  UpdateSkillStats(*plantData);
  InitHealPopup();
  for (const auto& slot : orbSlots) slot->InitOrbSlot(plantData);
  if (petSlot) petSlot->InitSlot(plantData);
  InitPet();
}

void PlantDetail::ShowRarity(int rarity) {
  const std::string key = fmt::format("detail_rarity_{}", rarity);
  // A rarity without a text of its own gives an empty label rather than a lookup of a missing key.
  nameRarity->SetText(HasText("Menu", key) ? Localize("Menu", key) : "");
  nameRarity->SetColor(RarityColor(rarity));
}

void PlantDetail::SetSkeletonAsset(const PlantData& plant) {
  if (LooksDead(plant)) {
    // Its sprout sways once, and then the grave stands still.
    ShowSkeleton(figure->GetSkeleton(), {.asset = ripSkeleton, .skin = "default"}, "idle", false);
  } else {
    ShowSkeleton(figure->GetSkeleton(), PlantSkeleton(plant.Skin()), "idleR");
  }
}

void PlantDetail::SetSkeletonFx(const PlantData& plant) {
  figure->InitBotFxByRarity(plant.rarity, plant.star);
  figure->InitTopFxByRarity(plant.rarity, plant.star);
}

void PlantDetail::UpdateSkillStats(const PlantData& plant) {
  activeSkill->InitSkill(plant.skill);
  passiveSkill->InitSkill(plant.skill);
}

void PlantDetail::InitPet() { figure->InitPet(plantData->pet); }

// The inset is measured from the bar's current width: a share of 0.25 on a bar 200 wide hides the
// rightmost 50.
void PlantDetail::EmptyBar(Mask& bar, float share) { bar.SetInsets({.right = share * bar.GetNode().Size().x}); }

void PlantDetail::SpawnOnPlant(const Template& effect) {
  const Skeleton& skeleton = figure->GetSkeleton();
  // The skeleton is the effect's parent as well as its position. The reference is kept so that
  // `StopEffects` can find the effect later.
  effects.emplace_back(Pools().Spawn(effect, skeleton.Position(), 0, skeleton)->Get<FxController>());
}

void PlantDetail::StopEffects() {
  // The list is swapped for an empty one before the loop, so the member holds no old references
  // while the effects are returned.
  for (const auto& effect : std::exchange(effects, {})) {
    // An effect may be gone by now, and the pool itself may be too, so both are tested before
    // anything is despawned.
    if (effect && SmartPool::Instance()) Pools().Despawn(effect.Lock());
  }
}

void PlantDetail::Handle(const Message& message) {
  const auto* id = message.Find<std::string>(0);
  // A message without an id, or one that comes before the first plant is shown, is ignored like
  // one about another plant.
  if (!id || id->empty() || !plantData || *id != plantData->id) return;

  if (message.type == ObserverMessageType::OnChangePet) {
    InitPet();
    // The skill comes from the message, while `InitPet` takes the pet from the record already
    // held.
    activeSkill->InitSkill(message.Get<SkillData>(2));
  } else if (message.type == ObserverMessageType::OnChangeOrb) {
    const auto& answered = message.Get<std::shared_ptr<PlantData>>(1);
    ShowByPlantDetail(answered);
    // The sender books the answer into the cached plant after this, and later changes go there too.
    plantData = CachedPlant(answered);
  } else {
    // The remaining topic is healing, which touches only the health block and leaves the figure
    // and stats alone.
    RefreshHeal(message.Get<std::shared_ptr<PlantData>>(1));
  }
}

}  // namespace qm
