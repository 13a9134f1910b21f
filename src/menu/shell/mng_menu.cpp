/*
 * Runs the menu's screens as states and forwards calls to the two bars. FindScreens fills the
 * screen members once the scene's fields are read, and OnEnable connects the signals and starts
 * Land. A change of screen then passes through Exit and EnterAfterExit, which run on separate
 * timers and share currentState and changeCount. Popups are copied from templates under
 * overlayCanvas, while rewards use one panel with a queue behind it.
 */
#include "menu/shell/mng_menu.h"

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "menu/home/story_mode.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/top_menu.h"

// The menu's life, its changes of screen, its bars and its panels. Navigation and currencies have files of their own.

namespace qm {
namespace {

// This must stay shorter than the entry delay: FinishExit turns off whatever currentState holds
// when it resumes, so the old screen has to be gone before the new one is noted.
constexpr int kExitMilliseconds = 150;
constexpr int kEntryMilliseconds = 170;

void PlayIfAnimated(const Node& screen, std::string_view clip) {
  if (const auto animator = screen.Get<Animator>()) animator->Play(clip);
}

}  // namespace

QM_COMPONENT(MngMenu);

void MngMenu::Describe(Schema<MngMenu>& schema) {
  schema.Base<StateMachine>().Field("bgMusic", &MngMenu::bgMusic).AfterRead(&MngMenu::FindScreens);
  schema.Field("camCanvas", &MngMenu::camCanvas).Field("overlayCanvas", &MngMenu::overlayCanvas);
  schema.Field("leftMenu", &MngMenu::leftMenu).Field("topMenu", &MngMenu::topMenu);
  schema.Field("rewardPanel", &MngMenu::rewardPanel).Field("gemConversionPanel", &MngMenu::gemConversionPanel);
  schema.Field("ratePanel", &MngMenu::ratePanel).Field("saveDataPanel", &MngMenu::saveDataPanel);
  schema.Field("removeAdsPanel", &MngMenu::removeAdsPanel);

  schema.Handler("OnClickBattleTab", &MngMenu::OnClickBattleTab)
      .Handler("OnClickPlantTab", &MngMenu::OnClickPlantTab)
      .Handler("OnClickStorage", &MngMenu::OnClickStorage)
      .Handler("OnClickShop", &MngMenu::OnClickShop)
      .Handler("OnClickLaboratoryTab", &MngMenu::OnClickLaboratoryTab)
      .Handler("OnClickBonusTicketTab", &MngMenu::OnClickBonusTicketTab)
      .Handler("OnClickFarmMode", &MngMenu::OnClickFarmMode)
      .Handler("BackPreviousState", &MngMenu::BackPreviousState);
}

// A child that is absent leaves its member empty, which IsOffered later turns into the "coming
// soon" tooltip. A child that exists but lacks the expected component throws, so a wrongly built
// scene fails on loading rather than on a tap.
void MngMenu::FindScreens() {
  const auto find = [this]<class Kind>(Ref<Kind>& screen, std::string_view name) {
    const Ref<Node> child = GetNode().FindChild(name);
    if (!child) return;
    screen = child->Get<Kind>();
    if (!screen) throw std::invalid_argument(fmt::format("\"{}\" is not the screen that its name promises", name));
  };
  find(storyMode, "storyMode");
  find(levelTab, "levelTab");
  find(chaperSelector, "chaperSelector");
  find(plantsTab, "plantsTab");
  find(plantDetail, "plantDetail");
  find(shopUI, "shopUI");
  find(storageUI, "storageUI");
  find(laboratoryTab, "laboratoryTab");
  find(craftingZoom, "craftingZoom");
  find(fusionRoom, "fusionRoom");
  find(petHatch, "petHatch");
  find(bonusTicketTab, "bonusTicketTab");
  find(pvpModeTab, "pvpModeTab");
  find(pvpInfor, "pvpInfor");
  find(pvpMatchingScreen, "pvpMatchingScreen");
  find(pvpMatchedScreen, "pvpMatchedScreen");
  // Now, so that no screen is created along with the scene.
  Initialize();
}

void MngMenu::OnCreate() {
  Input::SetMultiTouch(false);
  Instance = this;
  Time::SetScale(1);
  Audio().PlayMusic(bgMusic);
}

void MngMenu::OnEnable() {
  // Both signals are connected before Land, whose first change of screen already relies on them to
  // play the clips.
  OnMenuStateEntered.Connect(this, &MngMenu::SelectTab);
  OnMenuStateExited.Connect(this, &MngMenu::DeSelectTab);
  Land();
}

void MngMenu::OnDisable() {
  OnMenuStateEntered.Disconnect(this);
  OnMenuStateExited.Disconnect(this);
}

void MngMenu::Exit() {
  if (!currentState) return;
  NoteExit(*currentState);
  OnMenuStateExited.Emit(currentState);
  FinishExit();
}

// Two exits can overlap when changes come quickly. The first to resume takes currentState and
// leaves null, so the second finds nothing to turn off.
Task<> MngMenu::FinishExit() {
  co_await Delay(kExitMilliseconds);
  if (const Ref<Node> left = std::exchange(currentState, nullptr)) left->SetActive(false);
}

Task<> MngMenu::EnterAfterExit(Ref<Node> state) {
  // With changes at 0 and 100 ms, the first entry resumes at 170 ms, finds the count at 2 instead
  // of its own 1 and stops; the second enters at 270 ms.
  const int change = ++changeCount;
  co_await Delay(kEntryMilliseconds);
  if (change != changeCount) co_return;
  NoteEntry(*state);
  enteredSinceTap = state;
  OnMenuStateEntered.Emit(state);
  state->SetActive(true);
}

// Despite the name, this receives the screen that is being entered, not a tab of the left bar. A
// screen without an Animator is simply switched on.
void MngMenu::SelectTab(const Ref<Node>& tab) const { PlayIfAnimated(*tab, "On"); }
void MngMenu::DeSelectTab(const Ref<Node>& tab) const { PlayIfAnimated(*tab, "Off"); }

TopMenu& MngMenu::GetTopMenu() const { return *topMenu; }

void MngMenu::EnableBackBtn() {
  topMenu->EnableBackBtn();
  leftMenu->Hide();
}

// The counterpart of EnableBackBtn: that one hides the left bar, this one brings it back along
// with the common currency bar.
void MngMenu::EnableProfile() {
  topMenu->EnableProfile();
  topMenu->EnableCommonBar();
  leftMenu->Show();
}

void MngMenu::EnableCommonBar() { topMenu->EnableCommonBar(); }
void MngMenu::EnablePvpTicketBar() { topMenu->EnablePvpTicketBar(); }
void MngMenu::UpdatePvpTicketData() { topMenu->UpdatePvpTicketData(); }
void MngMenu::EnableTopMenu() { topMenu->TurnOn(); }
void MngMenu::SetNameTab(std::string name) { topMenu->SetTabName(std::move(name)); }
void MngMenu::HideLeftMenu() { leftMenu->Hide(); }
void MngMenu::ShowLeftMenu() { leftMenu->Show(); }

Node& MngMenu::OverlayCanvas() const { return overlayCanvas->GetNode(); }
Node& MngMenu::CameraCanvas() const { return camCanvas->GetNode(); }

Ref<Node> MngMenu::ShowPopup(const Template& popup) const {
  return IsOffered(popup) ? popup.Instantiate(overlayCanvas) : nullptr;
}

void MngMenu::ShowEnergyPopup() { topMenu->OnClickEnergyPlus(); }

bool MngMenu::CanShowRemoveAds() const {
  // An unset template returns false here without a tooltip, whereas ShowRemoveAdsPanel alone would
  // tell the player "coming soon".
  if (!removeAdsPanel || !removeAdsPanel.Prototype().Get<AdFreeOffer>()->CanDisplayNoAdsPanel()) return false;
  ShowRemoveAdsPanel();
  return true;
}

void MngMenu::OnShowReward(RecordList<TypeValueData> rewardArr, std::shared_ptr<X2RewardAdsData> x2RewardAdsData,
                           Action callback) {
  isRewardUnclaimed = true;
  rewardPanel->InitData(std::move(rewardArr), std::move(x2RewardAdsData),
                        [menu = Ref(this), callback = std::move(callback)] {
                          // The flag is cleared before the callback, so that a reward queued from
                          // inside it can be shown at once. The call after the callback then sees
                          // the flag set again and leaves the rest of the queue alone.
                          menu->isRewardUnclaimed = false;
                          if (callback) callback();
                          menu->ShowWaitingReward();
                        });
}

void MngMenu::QueueReward(RecordList<TypeValueData> rewardArr, Action callback,
                          std::shared_ptr<X2RewardAdsData> x2RewardAdsData) {
  waitingRewards.push_back({std::move(rewardArr), std::move(callback), std::move(x2RewardAdsData)});
  // With no reward open this shows the new one immediately. Otherwise it waits: if A is open and B
  // and C are queued, claiming A shows B, and claiming B shows C.
  ShowWaitingReward();
}

void MngMenu::ShowWaitingReward() {
  if (isRewardUnclaimed || waitingRewards.empty()) return;
  // The entry is moved out and removed before it is shown, so no later call can present it twice.
  WaitingReward waiting = std::move(waitingRewards.front());
  waitingRewards.pop_front();
  OnShowReward(std::move(waiting.rewardArr), std::move(waiting.x2RewardAdsData), std::move(waiting.callback));
}

void MngMenu::ShowGemConversionPanel(int gold, int gem, Action confirmCallback) const {
  if (const Ref<Node> panel = ShowPopup(gemConversionPanel)) {
    panel->Get<GemConversionDialog>()->InitPanel(gold, gem, std::move(confirmCallback));
  }
}

void ShowComingSoon() { Ui().ShowTooltip(Localize("Common", "common_comingsoon")); }

}  // namespace qm
