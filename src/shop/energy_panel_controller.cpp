/*
 * Refills energy in two ways, for gems or for a watched video, each with its own limit for the
 * day. The counts are kept in the preferences: BookRefill raises them, and CheckLimits resets them
 * on a new day and sets the labels and buttons from them. Both ways wait for something outside the
 * panel, which may be gone by then, so they book the refill regardless and show the flying icons
 * only if the panel still exists.
 */
#include "shop/energy_panel_controller.h"

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "core/smart_pool.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/pictures.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/envelope.h"
#include "shop/purchase.h"

namespace qm {
namespace {

// The day of the last reset and the two counts are stored under these keys, so closing the panel
// does not clear them.
constexpr char kDayKey[] = "day_of_year_energy";
constexpr char kGemCountKey[] = "energy_gem_limit";
constexpr char kAdsCountKey[] = "energy_ads_limit";

constexpr int kMostIcons = 5;
constexpr float kIconScatter = 70;
constexpr float kScatterSeconds = 0.3f;
constexpr float kGatherDelay = 0.35f;
constexpr float kGatherSeconds = 0.2f;

/// Counts one refill of the day. The top bar counts up by `shown`.
void BookRefill(std::string_view countKey, int shown, int granted) {
  Preferences& preferences = Platform().preferences;
  preferences.SetInt(countKey, preferences.GetInt(countKey) + 1);
  if (MngMenu::Instance) Menu().IncreaseEnergy(shown);
  // A reference, so the new amount goes into the database's own record.
  EnergyData& energy = *Database().energyData;
  energy.SetEnergy(energy.Energy() + granted);
}

}  // namespace

std::string DailyResetText(DateTime utcNow) {
  // The time to the next midnight in UTC: at 22:00 it is 7200 seconds, and at midnight itself a
  // full day.
  const auto left =
      std::chrono::duration_cast<std::chrono::seconds>(StartOfDay(utcNow) + std::chrono::days(1) - utcNow);
  const ToolHelper::HoursMinutes shown = ToolHelper::BegunMinutesLeft(left.count());
  return Localize("Menu", "shop_energy_reset", fmt::format("{:02}", shown.hours), fmt::format("{:02}", shown.minutes));
}

QM_COMPONENT(ShopItemDrop);
QM_COMPONENT(EnergyPanelController);

void ShopItemDrop::InitProp(ItemType type) const { Get<Image>()->SetPicture(RewardIcon(EnumName(type))); }

void EnergyPanelController::Describe(Schema<EnergyPanelController>& schema) {
  using Self = EnergyPanelController;
  schema.Base<Popup>().Field("gemLimitTxt", &Self::gemLimitTxt).Field("adsLimitTxt", &Self::adsLimitTxt);
  schema.Field("countdownTxt", &Self::countdownTxt).Field("priceTxt", &Self::priceTxt);
  schema.Field("gemBtn", &Self::gemBtn).Field("adsBtn", &Self::adsBtn);
  schema.Field("gemIcon", &Self::gemIcon).Field("adsIcon", &Self::adsIcon);
  schema.Field("itemDropTemplate", &Self::itemDropTemplate);
  schema.Handler("OnClickBuyEnergy", &Self::OnClickBuyEnergy);
  schema.Handler("OnClickGetFreeEnergy", &Self::OnClickGetFreeEnergy);
}

void EnergyPanelController::OnEnable() {
  energyItem = Database().GetItemWithId(EnumName(ItemType::energy));
  // Without the item the price label is left alone, and CheckLimits keeps the gem button disabled,
  // so that OnClickBuyEnergy does not read a missing item.
  if (energyItem) priceTxt->SetText(energyItem->price);
  // Has to be read before CheckLimits, which compares the watched videos with it.
  adsLimit = Config().GetMaxQuota(EnumName(AdsTypeEnum::energy));
  adsBtn->AutoCheckVideoAds();
  CheckLimits();
  StartRoutine(CountDownToReset());
}

void EnergyPanelController::CheckLimits() {
  Preferences& preferences = Platform().preferences;
  // The reset comes before the counts are read, so that yesterday's numbers do not keep the
  // buttons disabled.
  if (const int today = ToCalendar(Time::UtcNow()).dayOfYear; preferences.GetInt(kDayKey) != today) {
    preferences.SetInt(kDayKey, today);
    preferences.SetInt(kGemCountKey, 0);
    preferences.SetInt(kAdsCountKey, 0);
  }

  const int bought = preferences.GetInt(kGemCountKey);
  gemLimitTxt->SetText(fmt::format("{}/{}", bought, ENERGY_BY_GEM_LIMIT));
  gemBtn->SetInteractable(energyItem && bought < ENERGY_BY_GEM_LIMIT);

  const int watched = preferences.GetInt(kAdsCountKey);
  adsLimitTxt->SetText(fmt::format("{}/{}", watched, adsLimit));
  adsBtn->UpdateInteractabelStatus(watched < adsLimit);
}

Routine EnergyPanelController::CountDownToReset() {
  while (true) {
    // Worked out anew from the clock each second, so delays between the steps do not add up.
    countdownTxt->SetText(DailyResetText(Time::UtcNow()));
    co_await RealSeconds(1);
  }
}

Task<> EnergyPanelController::OnClickBuyEnergy() {
  // A local copy, because the item is still needed after the wait, when the panel may no longer
  // exist.
  const auto item = energyItem;
  if (User().gem < item->price) co_return Ui().ShowTooltip(Localize("Common", "common_no_gem"));
  if (isBuying) co_return;
  const BusyScope busy(isBuying);
  // Tells after the purchase whether the panel is still there.
  const Ref<EnergyPanelController> panel = this;
  // Nothing is taken or counted until the purchase has succeeded.
  if (!co_await BuyItem(item->id)) co_return;

  if (MngMenu::Instance) Menu().SpentGems(item->price);
  User().gem -= item->price;
  BookRefill(kGemCountKey, ENERGY_BY_GEM_REWARD, item->value);
  // An item worth 3 sends out three icons, one worth 20 only five.
  if (panel) ShowRefill(*gemIcon, std::min(item->value, kMostIcons));
  PlayerAnalytics::SpendCurrency("gem", item->price, "buy_energy");
}

void EnergyPanelController::OnClickGetFreeEnergy() {
  // Sets the flag and reads its old value in one step, so a second tap returns while a video is
  // pending.
  if (std::exchange(isWatchAds, true)) return;
  // Holds a reference that can be checked, since the panel can go away while the video plays.
  const auto onClosed = [panel = Ref(this)] {
    if (panel) panel->isWatchAds = false;
  };
  const auto onEarned = [panel = Ref(this), onClosed](const std::string& answer) {
    // The flag is cleared before the answer is judged, so that a refused reward also lets the
    // player try again.
    onClosed();
    if (const auto granted = ReadGranted<bool>(answer); !granted || !*granted) return;
    BookRefill(kAdsCountKey, ENERGY_BY_ADS_REWARD, ENERGY_BY_ADS_REWARD);
    if (panel) panel->ShowRefill(*panel->adsIcon, ENERGY_BY_ADS_REWARD);
  };
  Ads().ShowVideoReward(AdsTypeEnum::energy, "{}", onEarned, onClosed);
}

void EnergyPanelController::ShowRefill(const Node& source, int icons) {
  // BookRefill has just raised a count, so the labels and buttons are brought up to date before
  // the icons fly.
  CheckLimits();
  for (int i = 0; i < icons; ++i) {
    const Ref<Node> icon = Pools().Spawn(itemDropTemplate, source.Position(), 0, this);
    // The icons come from a pool, so each gets its picture again after spawning.
    icon->Get<ShopItemDrop>()->InitProp(ItemType::energy);
    // Read after spawning, as the place the icon returns to. The scatter then moves it by up to 70
    // units along each axis.
    const Vec3 home = icon->LocalPosition();
    const Vec3 scatter{Random::Range(-kIconScatter, kIconScatter), Random::Range(-kIconScatter, kIconScatter), 0};
    // Starts when the scatter ends. An icon flies out for 0.3 seconds, waits 0.35, returns in 0.2
    // and goes back to the pool, about 0.85 seconds in all.
    const auto gather = [icon, home] {
      Tween::LocalPosition(icon, home, kGatherSeconds,
                           {.delay = kGatherDelay, .onEnd = [icon] { Pools().Despawn(icon); }});
    };
    Tween::LocalPosition(icon, home + scatter, kScatterSeconds, {.onEnd = gather});
  }
}

}  // namespace qm
