/*
 * Draws the two kinds of mission row and claims their rewards. `SetupData` keeps the shared
 * record, has the mission rules turn it into a view, and puts that view's state, share and texts
 * on the row. A claim posts the mission's event and season ids, and a granted answer changes the
 * record in place and draws the row again from it. The record is therefore the one source of what
 * a row shows, and an answer that is not granted changes nothing.
 */
#include "rewards/missions/mission_rows.h"

#include "data/data_controller.h"
#include "data/player_analytics.h"
#include "data/records/pictures.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/serial/record.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/results/reward_claims.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "rewards/missions/mission_rules.h"
#include "ui/guards.h"

namespace qm {
namespace {

/// The mask spans the full share of its bar, whatever width the window gives the bar.
void ShowShare(Mask& mask, float emptyShare) {
  // Only the right anchor moves: an empty share of 0.25 puts it at 0.75, so the mask covers the
  // left three quarters of the bar.
  Rect anchors = mask.GetNode().Anchors();
  anchors.max.x = 1 - emptyShare;
  mask.GetNode().SetAnchors(anchors);
}

std::string ClaimBody(std::string eventId, std::string seasonId) {
  return ToJson(ClaimMissionData{.eventId = std::move(eventId), .seasonId = std::move(seasonId)});
}

// Passed to the reward popup as a callback. The counter is looked up at the moment of the call,
// and nothing happens if the scene has none.
void RefreshWheelTickets() {
  if (const auto counter = FindFirst<LuckyWheelTicketCounter>()) counter->UpdateTicket();
}

}  // namespace

QM_COMPONENT(MissionElement);
QM_COMPONENT(MissionItemElement);

void MissionElement::Describe(Schema<MissionElement>& schema) {
  using Self = MissionElement;
  schema.Field("nameTxt", &Self::nameTxt).Field("progressTxt", &Self::progressTxt);
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("poolTxt", &Self::poolTxt);
  schema.Field("chapterIconSprites", &Self::chapterIconSprites).Field("chapterIconImg", &Self::chapterIconImg);
  schema.Field("progressMask", &Self::progressMask).Field("completeState", &Self::completeState);
  schema.Field("blurGo", &Self::blurGo).Handler("OnClickClaim", &Self::OnClickClaim);
}

// The record is stored before anything is drawn, because the view and the texts are read from the
// stored one.
void MissionElement::SetupData(std::shared_ptr<MissionClearLevelData> mission) {
  missionData = std::move(mission);
  const MissionClearLevelData& shown = *missionData;
  nameTxt->SetText(shown.name);
  descriptionTxt->SetText(shown.description);
  poolTxt->SetText("x" + FormatN0(shown.ticket));
  blurGo->SetActive(shown.complete);

  const MainMissionView view = ViewMainMission(shown);
  // An index beyond the pictures at hand leaves the icon as it was instead of reading past the
  // list.
  if (view.icon >= 0 && view.icon < std::ssize(chapterIconSprites)) {
    chapterIconImg->SetPicture(chapterIconSprites[view.icon]);
  }
  completeState->ChangeState(view.state);
  progressTxt->SetText(fmt::format("{}/{}", view.done, view.total));
  ShowShare(*progressMask, view.emptyShare);
}

Task<> MissionElement::OnClickClaim() {
  if (isClaiming || !missionData) co_return;
  const BusyScope busy(isClaiming);
  // The row may be given another mission while the request is under way. This copy keeps the
  // claimed record alive, so the result is booked on the right mission.
  const std::shared_ptr<MissionClearLevelData> mission = missionData;
  co_await Api().PostDataToServer(Subdirectory::ClaimMainMissionReward, ClaimBody(mission->eventId, mission->seasonId),
                                  [&](const std::string& answer) {
                                    const auto tickets = ReadGranted<int>(answer);
                                    if (!tickets) return;
                                    Menu().OnShowReward({std::make_shared<TypeValueData>("gachaticket", *tickets)},
                                                        nullptr, RefreshWheelTickets);
                                    // With both flags set this way, `ViewMainMission` turns a
                                    // finished mission from the claim state to the complete one
                                    // without loading the missions again.
                                    mission->complete = true;
                                    mission->allowClaim = false;
                                    // Draws only if the row still shows the claimed mission;
                                    // otherwise the change waits in the record until that mission
                                    // is next drawn.
                                    if (missionData == mission) SetupData(mission);
                                  });
}

void MissionIcon::Describe(Schema<MissionIcon>& schema) {
  schema.Field("icon", &MissionIcon::icon).Field("id", &MissionIcon::id);
}

void MissionItemElement::Describe(Schema<MissionItemElement>& schema) {
  using Self = MissionItemElement;
  schema.Field("nameTxt", &Self::nameTxt).Field("progressTxt", &Self::progressTxt);
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("rewardValueTxt", &Self::rewardValueTxt);
  schema.Field("missionIcons", &Self::missionIcons).Field("missionIconImg", &Self::missionIconImg);
  schema.Field("itemIconImg", &Self::itemIconImg).Field("progressMask", &Self::progressMask);
  schema.Field("completeState", &Self::completeState).Handler("OnClickClaimReward", &Self::OnClickClaimReward);
}

void MissionItemElement::SetupData(std::shared_ptr<MissionUseItemData> mission) {
  missionData = std::move(mission);
  const MissionUseItemData& shown = *missionData;
  nameTxt->SetText(shown.name);
  descriptionTxt->SetText(shown.description);
  // An id with no match clears the picture, so the row cannot keep the icon of the mission it
  // showed before.
  const auto icon = std::ranges::find(missionIcons, shown.img, &MissionIcon::id);
  missionIconImg->SetPicture(icon == missionIcons.end() ? Picture() : icon->icon);

  const SubMissionView view = ViewSubMission(shown);
  ShowMilestone(view.milestone);
  completeState->ChangeState(view.state);
  ShowShare(*progressMask, view.emptyShare);
}

// Takes the index chosen by `ViewSubMission` and reads `missionData`, which must be set by then. A
// negative index means a mission without milestones: the bare count is shown, and the reward text
// and icon are cleared. Any other index is used unchecked, relying on the view to keep it within
// `points`.
void MissionItemElement::ShowMilestone(int index) {
  if (index < 0) {
    progressTxt->SetText(fmt::format("{}", missionData->data.count));
    rewardValueTxt->SetText("");
    itemIconImg->SetPicture(Picture());
    return;
  }
  const MissionClaimMilestoneData& milestone = missionData->points[index];
  progressTxt->SetText(fmt::format("{}/{}", missionData->data.count, milestone.p));
  rewardValueTxt->SetText("x" + FormatN0(milestone.reward));
  itemIconImg->SetPicture(RewardIcon(milestone.unit));
}

Task<> MissionItemElement::OnClickClaimReward() {
  if (isClaiming || !missionData) co_return;
  const BusyScope busy(isClaiming);
  const std::shared_ptr<MissionUseItemData> mission = missionData;
  co_await Api().PostDataToServer(
      Subdirectory::ClaimSubMissionReward, ClaimBody(mission->eventId, mission->seasonId),
      [&](const std::string& answer) {
        const auto milestone = ReadGranted<MissionClaimMilestoneData>(answer);
        if (!milestone) return;
        Menu().OnShowReward({std::make_shared<TypeValueData>(milestone->unit, milestone->reward)});
        // Only gold and gems are reported as earned currency; rewards in other units are shown and
        // booked without a report.
        if (milestone->unit == "gold" || milestone->unit == "gem") {
          PlayerAnalytics::EarnCurrency(milestone->unit, milestone->reward, "submission_reward");
        }
        // The answer names the reward but the record does not change by itself, so the milestone
        // is booked here before the row is drawn. Otherwise the row would go on offering the
        // milestone just paid.
        BookMilestone(*mission);
        if (missionData == mission) SetupData(mission);
      });
}

}  // namespace qm
