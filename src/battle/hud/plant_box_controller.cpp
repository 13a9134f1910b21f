/*
 * Shows one plant's state and takes the taps that use an item on it. Bus messages only say that
 * something changed; the box then reads health and mana from its own plant again. Death covers the
 * box and may offer a revival for a video, while an item box can make it a target through AddEvent
 * until RemoveEvent. A plant has to be bound by SetupData before the update methods are called
 * directly, as they don't check for one.
 */
#include "battle/hud/plant_box_controller.h"

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "battle/arena_link.h"
#include "battle/game_play_controller.h"
#include "battle/pets/pet_skill_button_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/skills/skill_button_controller.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr std::array kTopics{ObserverMessageType::OnChangeHealPlantIngame, ObserverMessageType::OnUpdateMana};

/// Cuts a bar from the right.
void ShowShare(Mask& mask, float fullWidth, float amount, int maximum) {
  // A maximum of 0 gives an empty bar instead of a division by zero.
  const float share = maximum > 0 ? amount / static_cast<float>(maximum) : 0;
  // The inset is the part to hide: at a width of 268, 50 of 200 is a share of 0.25 and cuts 201
  // from the right.
  mask.SetInsets({.right = fullWidth * (1 - share)});
}

bool BattleIsPlaying() { return GamePlayController::Instance()->IsPlaying(); }

void ReportItemUse(ItemType itemType, const std::string& plantId) {
  UseItemRequest request{.itemType = std::string(EnumName(itemType)), .heroId = plantId};
  // A request carries one battle id: the arena's if there is an arena link, else that of the level
  // that was started.
  if (const Ref<ArenaLink> arena = ArenaLink::Find()) {
    request.pvpId = arena->PvpId();
  } else {
    request.pveId = Levels().startPveData->pveId;
  }
  Api().PostDataToServer(Subdirectory::UseItem, ToJson(request));
}

}  // namespace

QM_COMPONENT(PlantBoxController);

void PlantBoxController::Describe(Schema<PlantBoxController>& schema) {
  schema.Field("plantBoxIcon", &PlantBoxController::plantBoxIcon).Field("blurGo", &PlantBoxController::blurGo);
  schema.Field("skillBtn", &PlantBoxController::skillBtn).Field("petButton", &PlantBoxController::petButton);
  schema.Field("healMask", &PlantBoxController::healMask)
      .Field("healMaskWidth", &PlantBoxController::healMaskWidth)
      .Field("healTxt", &PlantBoxController::healTxt);
  schema.Field("manaMask", &PlantBoxController::manaMask)
      .Field("manaMaskWidth", &PlantBoxController::manaMaskWidth)
      .Field("manaTxt", &PlantBoxController::manaTxt);
  schema.Field("selectItemSkeleton", &PlantBoxController::selectItemSkeleton)
      .Field("selectItemImg", &PlantBoxController::selectItemImg)
      .Field("iconButton", &PlantBoxController::iconButton);
  schema.Field("revivalBtn", &PlantBoxController::revivalBtn)
      .Handler("OnRevivalByAds", &PlantBoxController::OnRevivalByAds);
}

void PlantBoxController::OnEnable() {
  // Paired with OnDisable, so a disabled box misses changes and stays as it was until the next
  // message or SetupData.
  for (const ObserverMessageType topic : kTopics) Bus().AddSubcriber(topic, this);
}

void PlantBoxController::OnDisable() {
  for (const ObserverMessageType topic : kTopics) Bus().RemoveSubcriber(topic, this);
}

void PlantBoxController::SetupData(Ref<PlantController> boundPlant) {
  isEmpty = !boundPlant;
  if (isEmpty) return;
  plant = std::move(boundPlant);
  plantBoxIcon->SetupIcon(*plant);
  skillBtn->SetUpSkillButton(plant);
  if (petButton->GetNode().ActiveSelf()) petButton->InitData(plant);
  UpdateHp();
  UpdateMana();
  if (revivalBtn && !ArenaLink::Find()) revivalBtn->AutoCheckVideoAds();
}

bool PlantBoxController::HasLivePlant() const { return plant && plant->IsLive(); }

void PlantBoxController::Handle(const Message& message) {
  // The box subscribes when it is enabled, which can be before it has a plant.
  if (!plant) return;
  if (message.type == ObserverMessageType::OnUpdateMana) {
    UpdateMana();
    skillBtn->UpdateMana();
  }
  if (message.type == ObserverMessageType::OnChangeHealPlantIngame) UpdateHp();
}

void PlantBoxController::UpdateHp() {
  const PlantStats& stats = plant->GetPlantData()->stats;
  ShowShare(*healMask, healMaskWidth, stats.CurrentHP(), stats.maxiumHP);
  if (stats.CurrentHP() > 0) {
    // Health above 0 only withdraws the offer. Tint and cover are lifted by Clarity, which a
    // reward and a revival item each call after reviving.
    SetRevivalBtnActive(false);
    healTxt->SetText(static_cast<int>(stats.CurrentHP()));
    return;
  }
  // Runs again for each health message while the plant is dead; the flag in OfferRevival keeps the
  // offer from repeating.
  Blur();
  healTxt->SetKey("Common/hud_revival");
  OfferRevival();
}

void PlantBoxController::UpdateMana() {
  const PlantData& data = *plant->GetPlantData();
  ShowShare(*manaMask, manaMaskWidth, data.CurrentMana(), data.MaxMana());
  manaTxt->SetText(static_cast<int>(data.CurrentMana()));
}

void PlantBoxController::Blur() {
  plantBoxIcon->Blur();
  ActiveBlur();
}

void PlantBoxController::Clarity() {
  plantBoxIcon->Clarity();
  DisableBlur();
}

void PlantBoxController::DisableBlur() {
  // Reads the plant's state now, so a revival has to happen before this call or the cover stays.
  if (HasLivePlant()) blurGo->SetActive(false);
}

void PlantBoxController::OfferRevival() {
  // The exchange uses up the one chance at the first death, even if no video is ready then. A
  // later death offers nothing.
  if (!std::exchange(isCheckAds, false) || ArenaLink::Find()) return;
  if (revivalBtn && revivalBtn->HasAds()) SetRevivalBtnActive(true);
}

void PlantBoxController::SetRevivalBtnActive(bool status) {
  if (revivalBtn) revivalBtn->SetActive(status);
}

void PlantBoxController::OnRevivalByAds() {
  if (!BattleIsPlaying()) return;
  Time::SetScale(0);
  // The reward can arrive late, so the callback holds a reference that it tests before use.
  const auto onReward = [box = Ref(this)](const std::string& response) {
    if (box) box->OnEarnAdsReward(response);
  };
  Ads().ShowVideoReward(AdsTypeEnum::revival_now, "{}", onReward, OnAdClosed);
}

// The server's answer comes after the video has closed, and the battle runs on meanwhile.
void PlantBoxController::OnEarnAdsReward(const std::string& /*response*/) {
  if (!BattleIsPlaying()) return;
  Time::SetScale(1);
  // An item may have revived the plant during the wait. The revival is then skipped, but the box
  // is still uncovered.
  if (!plant->IsLive()) plant->OnUseRevival();
  Clarity();
}

void PlantBoxController::OnAdClosed() { Time::SetScale(1); }

void PlantBoxController::CancelSkill() {
  skillBtn->CancelSkill();
  // Cancelling a skill also withdraws the box as an item's target.
  RemoveEvent();
}

void PlantBoxController::AddEvent(ItemEffect callback, ItemType item) {
  EnableSelectableIcon();
  iconButton->SetActive(true);
  // The tap reads the plant's id without a check, so only a box with a plant may become a target;
  // the item box skips the others.
  iconButton->onClick.Connect(
      this, [this, callback = std::move(callback), item] { UseItem(callback, item, plant->PlantId()); });
}

void PlantBoxController::UseItem(const ItemEffect& callback, ItemType itemType, const std::string& plantId) {
  const bool revives = itemType == ItemType::revival;
  // The order matters: the callback comes last because it applies the item and spends the use.
  // Without a network, or with a dead plant and an item that doesn't revive, it isn't reached. If
  // it refuses, nothing is reported.
  if (!Api().HasInternet(false) || !(revives || HasLivePlant()) || !callback(plant)) return;
  // The callback has revived the plant by now, so DisableBlur agrees to lift the cover.
  if (revives) Clarity();
  ReportItemUse(itemType, plantId);
}

void PlantBoxController::RemoveEvent() {
  // Clears every handler of this button, so no other code can keep one on it.
  iconButton->onClick.Clear();
  iconButton->SetActive(false);
  DisableSelectedIcon();
}

void PlantBoxController::ShowItemMarkers(bool shown) {
  selectItemImg->SetActive(shown);
  selectItemSkeleton->SetActive(shown);
}

}  // namespace qm
