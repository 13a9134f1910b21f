// The plant detail screen's health block: the way to healing, and the three remedies for a dead plant.

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "alerts/local_game_notifications_manager.h"
#include "cards/card_parts.h"
#include "cards/plant_figure.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/heal_popup.h"
#include "menu/plant_detail/plant_care.h"
#include "menu/plant_detail/plant_detail.h"
#include "menu/plant_detail/plant_stats_ui.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "ui/fx_controller.h"

namespace qm {
namespace {

// `RefreshHeal` has already written the first label, so the countdown can wait this long before
// its own first one.
constexpr float kCountdownDelaySeconds = 0.22f;

struct RevivalAdsRequest {
  static void Describe(Schema<RevivalAdsRequest>& schema) { schema.Field("heroId", &RevivalAdsRequest::heroId); }

  std::string heroId;
};

// Fractions are cut and a wait that is over counts as zero, so 59.9 is shown as 59 seconds and -3
// as 0.
std::string CountdownLabel(double seconds) {
  return ToolHelper::FormatHoursMinutesSeconds(static_cast<float>(std::floor(std::max(seconds, 0.0))));
}

/// Moves the plant's reminder to the end of its wait. One that waits no longer needs none.
void UpdateReminder(const PlantData& plant) {
  const std::optional<int> id = LocalGameNotificationsManager::RevivalNotificationId(plant.Skin());
  // A skin without a notification id has no reminder to move or cancel.
  if (!id) return;
  const double left = plant.GetRevivalLeftTime(ServerNow());
  if (!LooksDead(plant) || left <= 0) return Reminders().CancelNotification(*id);
  Reminders().SendRevivalHeroNotification(*id, static_cast<int>(left));
}

}  // namespace

void PlantDetail::ShowRevivalOffers() {
  const std::string minutes = Localize("Common", "common_mins");
  revivalAdsTimeTxt->SetText(fmt::format("{}{}", Config().revivalTimeForAds, minutes));
  revivalGemTimeTxt->SetText(fmt::format("{}{}", Config().revivalTimeForGem, minutes));
  revivalGemPriceTxt->SetText(Config().revivalPriceForGem);
}

void PlantDetail::RefreshHeal(const std::shared_ptr<PlantData>& plant) {
  // Comes first so that an older countdown cannot write over the health text set below, and so
  // that two never run at once.
  StopAllRoutines();
  const bool dead = LooksDead(*plant);
  statusTxt->SetText(Localize("Common", dead ? "common_dead" : "common_alive"));
  healPopup->SetActive(!dead);
  revivalItemPopup->SetActive(dead);

  if (dead) {
    EmptyBar(*healthBar, 1);
    const double left = plant->GetRevivalLeftTime(ServerNow());
    healthText->SetText(left > 0 ? CountdownLabel(left) : "");
    // The label is set even on an inactive screen, but the routine is not started there;
    // `OnEnable` draws the plant again and so starts it.
    if (left > 0 && IsActive()) StartRoutine(CalculateRevivalTime(plant, left));
    return;
  }
  // The record gives a percentage and the bar takes a share: 25 percent lost becomes 0.25, and any
  // loss above zero puts the popup in its normal state.
  const float lostShare = plant->GetLostHealPercent() / 100;
  EmptyBar(*healthBar, lostShare);
  healthText->SetText(HealthLabel(plant->stats));
  lostShare > 0 ? healPopup->SetNormalState() : healPopup->SetFullState();
}

/// Only counts: it is the plant's card that revives the record.
Routine PlantDetail::CalculateRevivalTime(std::shared_ptr<PlantData> plant, double revivalTime) {
  co_await RealSeconds(kCountdownDelaySeconds);
  while (revivalTime > 0) {
    // The time left is read anew from the server clock on each pass, not counted down, so late
    // ticks do not add up. The argument only decides whether the loop is entered. The last pass
    // writes zero and then the loop ends.
    revivalTime = plant->GetRevivalLeftTime(ServerNow());
    healthText->SetText(CountdownLabel(revivalTime));
    co_await Seconds(1);
  }
}

void PlantDetail::InitHealPopup() {
  healPopup->InitPopup(plantData, [self = Ref(this)] {
    // The popup keeps this callback beyond the call, so it holds a reference that can be tested,
    // and no effect is spawned on a hidden screen.
    if (self && self->IsActive()) self->SpawnHealFx();
  });
}

void PlantDetail::HealHP() {
  healPopup->OnEnablePopup();
  // The popup is given the current plant and callback again each time the tray is opened.
  InitHealPopup();
}

void PlantDetail::CancelHeal() { healPopup->OnDisablePopup(); }

void PlantDetail::SpawnHealFx() {
  // Recorded with the other effects, so `StopEffects` clears it as well, though it has no parent
  // on the skeleton.
  effects.emplace_back(Pools().Spawn(healFx, figure->GetSkeleton().Position())->Get<FxController>());
}

void PlantDetail::OnClickRevialByItem() {
  if (!tapGuard.Accept()) return;
  const auto item = StoredItem(ItemType::revival);
  // A missing record and an empty one are treated alike, and no request is sent for either.
  if (!item || item->quantity <= 0) return Menu().OnClickShop(kShopItems);
  RevivalByItemAsync(plantData);
}

Task<> PlantDetail::RevivalByItemAsync(std::shared_ptr<PlantData> plant) {
  // Kept across the wait, during which the screen may be destroyed. The plant is held by the
  // coroutine's own parameter, so selecting another does not redirect the answer.
  const Ref<PlantDetail> self = this;
  co_await Api().PostDataToServer(Subdirectory::UseItem, UseItemBody(ItemType::revival, *plant),
                                  [&](const std::string& answer) {
                                    const auto envelope = ReadAnswer<std::string>(answer);
                                    // Only the success of the answer matters; the revival itself
                                    // is worked out on the cached record.
                                    if (self && envelope && envelope->Succeeded()) Revival(CachedPlant(plant));
                                  });
}

void PlantDetail::Revival(const std::shared_ptr<PlantData>& plant) {
  // The record changes first, because the figure, the health block, the cards and the reminder
  // below are all derived from it.
  plant->OnRevival();
  if (Shows(*plant)) {
    SetSkeletonAsset(*plant);
    RefreshHeal(plant);
    SpawnOnPlant(revivalFx);
  }
  Audio().PlayUseItemAudio();
  AnnouncePlantChange(plant);
  UpdateReminder(*plant);
  // Looked up again, since the storage may have changed while the request was on its way; without
  // a record there is nothing to count down.
  if (const auto item = StoredItem(ItemType::revival)) --item->quantity;
  TrackingUseRevivalItem();
}

void PlantDetail::TrackingUseRevivalItem() {
  PlayerAnalytics::LogEvent("item_used", {{"source", "inventory"}, {"name", "revival"}});
}

void PlantDetail::OnClickRevivalByAdsAsync() {
  // The request names the plant shown at the tap. The answer carries its own record, so it is
  // booked on the right plant even if another is selected while the video plays.
  Ads().ShowVideoReward(AdsTypeEnum::revival, ToJson(RevivalAdsRequest{.heroId = plantData->id}),
                        [self = Ref(this)](const std::string& answer) {
                          if (self) self->OnEarnAdsReward(answer);
                        });
}

void PlantDetail::OnEarnAdsReward(const std::string& heroResponseStr) {
  const auto answer = ReadAnswer<PlantData>(heroResponseStr);
  if (answer && answer->Succeeded() && answer->data) UpdateRevivalTime(answer->data);
  // Runs for a refused or unreadable answer as well, so the button's state is checked after each
  // attempt.
  revivalByAdsBtn->AutoCheckVideoAds();
}

Task<> PlantDetail::OnClickReduceRevivalTimeByGem() {
  const Ref<PlantDetail> self = this;
  co_await Api().GetDataFromServer(Subdirectory::ReduceRevivalTime / plantData->id, [&](const std::string& text) {
    const auto answer = ReadAnswer<PlantData>(text);
    // Leaves before any price is booked if the request was refused or the screen is gone.
    if (!self || !answer || !answer->Succeeded()) return;
    if (answer->data) UpdateRevivalTime(answer->data);
    Menu().SpentGems(Config().revivalPriceForGem);
    User().gem -= Config().revivalPriceForGem;
  });
}

void PlantDetail::UpdateRevivalTime(const std::shared_ptr<PlantData>& answered) {
  // Overwritten rather than swapped, so that every list which holds the record sees the new time.
  const auto plant = CachedPlant(answered);
  *plant = *answered;
  // The new record may show a shorter wait or a living plant, so the health block and the figure
  // are both drawn again.
  if (Shows(*plant)) {
    RefreshHeal(plant);
    SetSkeletonAsset(*plant);
  }
  // Follows the overwrite, so that the reminder is set from the new time left and not from the old
  // one.
  UpdateReminder(*plant);
  AnnouncePlantChange(plant);
}

}  // namespace qm
