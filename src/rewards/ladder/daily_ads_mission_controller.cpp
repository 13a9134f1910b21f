/*
 * Shows the ladder of rewards for watching videos and pays out its steps one at a time. Load
 * fetches the missions, keeps the one of type "video" and has Build draw it; a watched video ends
 * in another Load, so progress always comes from the server's record and is never counted here.
 * The rows come from a pool and are kept between builds while the number of steps stays the same.
 */
#include "rewards/ladder/daily_ads_mission_controller.h"

#include "ads/ads_controller.h"
#include "ads/video_ads_btn_controller.h"
#include "core/smart_pool.h"
#include "data/records/pictures.h"
#include "data/server_records.h"
#include "data/shared_list.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

constexpr int kSettleMilliseconds = 500;
constexpr char kCurrentColour[] = "#FFE24F";

// The same event and season go with the video and with the offer to double its reward.
std::string ClaimRequest(const MissionClearLevelData& ladder) {
  return ToJson(ClaimMissionData{.eventId = ladder.eventId, .seasonId = ladder.seasonId});
}

/// Shows the step that the server has paid, with the offer to double it when it may be; also once the panel is gone.
void ShowPaidStep(const MissionClearLevelData& ladder) {
  const auto step = ladder.data.GetReward();
  // There may be no step due, and then nothing is queued or logged.
  if (!step) return;
  std::shared_ptr<X2RewardAdsData> offer;
  if (step->x2) offer = std::make_shared<X2RewardAdsData>(AdsTypeEnum::dailyrewards, ClaimRequest(ladder));
  const int amount = static_cast<int>(step->value);
  Menu().QueueReward({std::make_shared<TypeValueData>(step->type, amount)}, {}, offer);
  if (step->type == "gold" || step->type == "gem") {
    Platform().analytics.LogEvent(
        "earn_virtual_currency",
        {{"virtual_currency_name", step->type}, {"value", amount}, {"item_name", std::string("dailyads_reward")}});
  }
}

/// The second picture of a pair, or the first when there is only one.
Picture PictureOf(const std::vector<Picture>& pictures, bool current) {
  if (pictures.empty()) return {};
  // The current step takes picture 0 and the others picture 1; with a single picture all of them
  // share it.
  return pictures[current || pictures.size() < 2 ? 0 : 1];
}

}  // namespace

QM_COMPONENT(AdsMissionItemController);
QM_COMPONENT(DailyAdsMissionController);
QM_COMPONENT(DailyAdsBtnController);

void AdsMissionItemController::Describe(Schema<AdsMissionItemController>& schema) {
  using Self = AdsMissionItemController;
  schema.Field("bgCardImg", &Self::bgCardImg).Field("topCardImg", &Self::topCardImg);
  schema.Field("bgImg", &Self::bgImg).Field("itemImg", &Self::itemImg).Field("mileStoneImg", &Self::mileStoneImg);
  schema.Field("bgSprites", &Self::bgSprites).Field("mileStoneSprites", &Self::mileStoneSprites);
  schema.Field("quantityTxt", &Self::quantityTxt).Field("sttTxt", &Self::sttTxt).Field("tickGo", &Self::tickGo);
}

void AdsMissionItemController::InitData(const DailyMissionAdsItemData& step, int number, bool paid, bool current) {
  itemImg->SetPicture(RewardIcon(step.type));
  bgCardImg->SetSpriteWithRare(step.rarity);
  topCardImg->SetSpriteWithRare(step.rarity);
  quantityTxt->SetText(fmt::format("x{}", step.value));
  tickGo->SetActive(paid);
  mileStoneImg->SetPicture(PictureOf(mileStoneSprites, current));
  bgImg->SetPicture(PictureOf(bgSprites, current));
  // Only the current step's number is wrapped in a colour tag; the others keep the colour of the
  // text itself.
  sttTxt->SetText(current ? fmt::format("<color={}>{}</color>", kCurrentColour, number) : fmt::to_string(number));
}

void DailyAdsMissionController::Describe(Schema<DailyAdsMissionController>& schema) {
  using Self = DailyAdsMissionController;
  schema.Base<Popup>().Field("content", &Self::content).Field("itemTemplate", &Self::itemTemplate);
  schema.Field("progressTxt", &Self::progressTxt).Field("watchAdsBtn", &Self::watchAdsBtn);
  schema.Field("loadingPanel", &Self::loadingPanel).Handler("OnClickWatch", &Self::OnClickWatch);
}

void DailyAdsMissionController::OnStart() { Load(); }

Task<> DailyAdsMissionController::Load() {
  loadingPanel->SetActive(true);
  try {
    if (const auto missions = co_await GetRecord<MissionData>(Subdirectory::GetMission)) {
      const auto ladder = FirstWhere(missions->dailymission.items, Is(&MissionClearLevelData::type, "video"));
      // Replaced only when a video ladder is found, so an answer without one keeps the ladder
      // already shown.
      if (ladder) missionData = ladder;
    }
  } catch (const JsonError&) {
    // The ladder stays as it was.
  }
  // Waited out after a failure as well, so the loading panel stays up for at least half a second
  // on every load.
  co_await Delay(kSettleMilliseconds);
  // Null only if no load has yet brought a ladder; the panel then opens without rows.
  if (missionData) Build();
  loadingPanel->SetActive(false);
}

void DailyAdsMissionController::ReturnRows() {
  // The list is emptied before the rows go back, so it never holds a row that the pool has taken.
  // Rows already destroyed are passed over.
  for (const Ref<Node>& row : std::exchange(itemList, {})) {
    if (row) Pools().Despawn(row);
  }
}

void DailyAdsMissionController::Build() {
  const auto& steps = missionData->data.reward;
  const int count = static_cast<int>(steps.size());
  // The number of paid steps is also the index of the step now due. With 5 steps and a progress of
  // 2, the first two are ticked, the third is current, the text reads 2/5 and the button is on. At
  // 5 no step is current and the button goes off.
  const int paid = missionData->data.progress;
  // A ladder of another length has rows of its own.
  if (std::ssize(itemList) != count) {
    ReturnRows();
    for (int i = 0; i < count; ++i) itemList.push_back(Pools().SpawnUI(itemTemplate, content));
  }
  for (int i = 0; i < count; ++i) {
    itemList[i]->Get<AdsMissionItemController>()->InitData(*steps[i], i + 1, i < paid, i == paid);
  }
  progressTxt->SetText(fmt::format("{}/{}", paid, count));
  watchAdsBtn->UpdateInteractabelStatus(paid < count);
}

void DailyAdsMissionController::OnClickWatch() {
  // One video at a time: the flag holds until either callback below runs. Without a ladder there
  // is no event to name in the request.
  if (hasShowAds || !missionData) return;
  hasShowAds = true;
  // A copy, with the progress of this moment. The reward shown later is looked up in it, whatever
  // a reload has put in missionData by then.
  const auto ladder = std::make_shared<MissionClearLevelData>(*missionData);
  Ads().ShowVideoReward(
      AdsTypeEnum::dailymission, ClaimRequest(*ladder),
      [panel = Ref(this), ladder](const std::string& answer) {
        const auto paid = ReadGranted<bool>(answer);
        // Paid before the reload, so with the step that was due.
        if (paid && *paid) ShowPaidStep(*ladder);
        // The reward above needs only the copied ladder, so it is shown even if the panel was
        // closed during the video; everything after this line touches the panel.
        if (!panel) return;
        panel->hasShowAds = false;
        panel->watchAdsBtn->AutoCheckVideoAds();
        // Reloads whether or not the step was paid, which brings the rows back in line with the
        // server.
        panel->Load();
      },
      [panel = Ref(this)] {
        // The other way out, without an answer: the button works again and the ladder stays as it
        // is.
        if (panel) panel->hasShowAds = false;
      });
}

void DailyAdsBtnController::Describe(Schema<DailyAdsBtnController>& schema) {
  schema.Field("dailyAdsMissionPanel", &DailyAdsBtnController::dailyAdsMissionPanel)
      .Handler("OnClickAdsBtn", &DailyAdsBtnController::OnClickAdsBtn);
}

void DailyAdsBtnController::OnClickAdsBtn() { Menu().ShowPopup(dailyAdsMissionPanel); }

}  // namespace qm
