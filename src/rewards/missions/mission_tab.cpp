/*
 * Runs the mission popup: each time it is enabled it loads the mission record, opens the level tab
 * and starts the countdown to the season's end. The tab buttons hand the matching part of that
 * record to one of two list controllers. Each controller keeps its own list of items, and the rows
 * look their mission up there by index when they are filled. Both lists clear their cells when
 * destroyed.
 */
#include "rewards/missions/mission_tab.h"

#include "data/data_controller.h"
#include "engine/animation/state_machine.h"
#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/json.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "rewards/missions/mission_rows.h"
#include "rewards/missions/mission_rules.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

constexpr double kFirstWaitSeconds = 0.1;
constexpr double kTickSeconds = 60;

// Negative once the end has passed, which the countdown relies on to stop.
std::chrono::seconds TimeLeft(DateTime end) {
  return std::chrono::duration_cast<std::chrono::seconds>(end - Time::UtcNow());
}

}  // namespace

QM_COMPONENT(MissionByLevelController);
QM_COMPONENT(MissionByItemController);
QM_COMPONENT(MissionTab);
QM_COMPONENT(MissionBtnController);

void MissionByLevelController::Describe(Schema<MissionByLevelController>& schema) {
  using Self = MissionByLevelController;
  schema.Field("scrollRect", &Self::scrollRect).Field("missionElement", &Self::missionElement);
  schema.Field("progressTxt", &Self::progressTxt).Field("poolTxt", &Self::poolTxt);
  schema.Field("progressMask", &Self::progressMask).Field("listContainer", &Self::listContainer);
  schema.Field("poolContainer", &Self::poolContainer);
}

// Fills the totals and the rows from a copy of the list. With no missions both containers are
// hidden, and the early return also keeps the bar's share from being divided by zero.
void MissionByLevelController::InitData(const DailyMissionData& missions) {
  dailyMissionData = missions.items;
  const bool any = !dailyMissionData.empty();
  listContainer->SetActive(any);
  poolContainer->SetActive(any);
  if (!any) return;

  const auto completed = std::ranges::count_if(dailyMissionData, [](const auto& item) { return item->complete; });
  float pool = 0;
  for (const auto& item : dailyMissionData) pool += static_cast<float>(item->ticket);
  poolTxt->SetText(fmt::format("x{}", pool));
  progressTxt->SetText(fmt::format("{}/{}", completed, dailyMissionData.size()));
  Insets insets = progressMask->GetInsets();
  const float barWidth = progressMask->GetNode().Size().x;  // It narrows with the window.
  // The inset is a width, not a share: with 3 of 4 missions complete and a bar 200 wide, the right
  // inset is 50.
  insets.right = (1 - static_cast<float>(completed) / static_cast<float>(dailyMissionData.size())) * barWidth;
  progressMask->SetInsets(insets);

  scrollRect->Bind<MissionElement>(
      missionElement, dailyMissionData.size(),
      [list = Ref(this)](MissionElement& row, int i) { row.SetupData(list->dailyMissionData[i]); });
}

void MissionByLevelController::OnDestroy() {
  if (scrollRect) scrollRect->ClearCells();
}

void MissionByItemController::Describe(Schema<MissionByItemController>& schema) {
  schema.Field("scrollRect", &MissionByItemController::scrollRect)
      .Field("missionElement", &MissionByItemController::missionElement);
}

void MissionByItemController::InitData(const DailyMissionUseItemData& missions) {
  missionData = missions.items;
  // The list is bound once. Later calls replace the items, and the same callback then finds the
  // new ones, so setting the count and refreshing is enough. The count is set first so that the
  // refresh works with the new length.
  if (std::exchange(bound, true)) {
    scrollRect->totalCount = static_cast<int>(missionData.size());
    scrollRect->Refresh();
    return;
  }
  scrollRect->Bind<MissionItemElement>(
      missionElement, missionData.size(),
      [list = Ref(this)](MissionItemElement& row, int i) { row.SetupData(list->missionData[i]); });
}

void MissionByItemController::OnDestroy() {
  if (scrollRect) scrollRect->ClearCells();
}

void MissionTab::Describe(Schema<MissionTab>& schema) {
  using Self = MissionTab;
  schema.Base<Popup>().Field("endTimeTxt", &Self::endTimeTxt).Field("loadingGo", &Self::loadingGo);
  schema.Field("guidePanel", &Self::guidePanel).Field("labelTab", &Self::labelTab);
  schema.Field("missionByItemTab", &Self::missionByItemTab).Field("missionByLevelTab", &Self::missionByLevelTab);
  schema.Handler("OnClickMissionByLevel", &Self::OnClickMissionByLevel)
      .Handler("OnClickMissionByItem", &Self::OnClickMissionByItem)
      .Handler("OnClickGuide", &Self::OnClickGuide);
}

void MissionTab::OnEnable() {
  Menu().EnableProfile();
  Open();
}

// On an unreadable answer it goes on with the record the data controller holds, so the loading
// sign is taken down and the tab opens either way.
Task<> MissionTab::Open() {
  loadingGo->SetActive(true);
  try {
    missionData = co_await Data().GetDefaultMissionData();
  } catch (const JsonError&) {
    // An answer that cannot be read leaves the record that was held.
    missionData = Data().missionData;
  }
  loadingGo->SetActive(false);
  OnClickMissionByLevel();
  // The popup can be enabled more than once, and each time a countdown is started. Stopping the
  // earlier one keeps two routines from writing the same text.
  StopAllRoutines();
  StartRoutine(CountDown(missionData->EndTime()));
}

void MissionTab::OnClickMissionByLevel() {
  labelTab->ChangeState("ByLevel");
  missionByLevelTab->SetActive(true);
  missionByItemTab->SetActive(false);
  // The buttons can be tapped before the first load ends. The tab then only switches, and its list
  // is filled once there is a record.
  if (missionData) missionByLevelTab->InitData(missionData->dailymission);
}

void MissionTab::OnClickMissionByItem() {
  labelTab->ChangeState("ByItem");
  missionByItemTab->SetActive(true);
  missionByLevelTab->SetActive(false);
  if (missionData) missionByItemTab->InitData(missionData->mission);
}

void MissionTab::OnClickGuide() { guidePanel.Instantiate(Menu().OverlayCanvas()); }

// Measures the time left afresh from the clock at each turn, so late wake-ups do not add up. A
// season that is already over gets its text once and the routine ends. Otherwise the text is
// renewed every 60 seconds; the turn that finds the time negative writes "0d 0h 0m", waits once
// more and leaves the loop.
Routine MissionTab::CountDown(DateTime end) {
  co_await Seconds(kFirstWaitSeconds);
  const std::string label = Localize("Menu", "menu_mission_endin");
  auto left = TimeLeft(end);
  if (left <= std::chrono::seconds::zero()) {
    endTimeTxt->SetText(label + ": " + MissionTimeLeftText(left));
    co_return;
  }
  while (left >= std::chrono::seconds::zero()) {
    left = TimeLeft(end);
    endTimeTxt->SetText(label + ": " + MissionTimeLeftText(left));
    co_await RealSeconds(kTickSeconds);
  }
  endTimeTxt->SetText(label + ": " + MissionTimeLeftText(left));
}

void MissionBtnController::Describe(Schema<MissionBtnController>& schema) {
  schema.Field("MissionPanel", &MissionBtnController::MissionPanel)
      .Handler("OnClickMissionBtn", &MissionBtnController::OnClickMissionBtn);
}

void MissionBtnController::OnClickMissionBtn() { Menu().ShowPopup(MissionPanel); }

}  // namespace qm
