/*
 * Runs the opening of a chest and of an orb box as popups. For a chest, InitData dresses the
 * skeleton, listens for its events and sends the request. A valid answer is booked in the cache
 * before the animation starts, and the animation's event then reveals the card. From there the
 * next button leads to the full plant, whose record must have been stored by the answer first.
 * hasCompleteOpenBox is the lock that both panels hold against closing too early. The orb box
 * takes its timing from fixed waits alone and keeps its request as a separate task.
 */
#include "progression/storage/open_chest_panel_controller.h"

#include <array>

#include "alerts/announcement_system_manager.h"
#include "cards/plant_ui.h"
#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/storage/claim_plant_detail_panel_controller.h"

namespace qm {
namespace {

/// The word "chest" before a chest's grade.
constexpr size_t kChestPrefix = 5;

// The steps below are timed by these waits, counted from the start of an animation and not from
// its end, so a longer or shorter animation needs its number changed too.
constexpr int kNextButtonMilliseconds = 2000;
constexpr int kNextMilliseconds = 600;
constexpr int kShakeMilliseconds = 2334;
constexpr int kBoxOpenMilliseconds = 2000;

}  // namespace

// The position in the array is the mapping: "chestA" stands at index 3 and gives "4". The match is
// exact, so a type in another case has no skin, and reordering the array changes the skins.
std::optional<std::string> ChestSkin(std::string_view chestType) {
  static constexpr std::array<std::string_view, 6> kByGrade{"chestD", "chestC", "chestB",
                                                            "chestA", "chestS", "chestSS"};
  const auto found = std::ranges::find(kByGrade, chestType);
  if (found == kByGrade.end()) return std::nullopt;
  return std::to_string(found - kByGrade.begin() + 1);
}

QM_COMPONENT(OpenChestPanelController);
QM_COMPONENT(OpenOrbBoxPanelController);

void OpenChestPanelController::Describe(Schema<OpenChestPanelController>& schema) {
  using Self = OpenChestPanelController;
  schema.Base<Popup>()
      .Field("skeletonGraphic", &Self::skeletonGraphic)
      .Field("plantCard", &Self::plantCard)
      .Field("plantPanel", &Self::plantPanel)
      .Field("nextBtn", &Self::nextBtn)
      .Field("claimBtn", &Self::claimBtn)
      .Handler("OnClickOpenNext", &Self::OnClickOpenNext)
      .Handler("OnClickClose", &Self::OnClickClose);
}

Task<> OpenChestPanelController::InitData(std::shared_ptr<ChestData> chest, Action onOpen) {
  chestData = std::move(chest);
  onOpenCallback = std::move(onOpen);
  if (chestData) InitSkin(chestData->type);
  skeletonGraphic->onEvent.Connect(this, &OpenChestPanelController::OnEvent);
  // "chest" alone is 5 characters and stops here, while "chestD" with 6 goes on. OpenBoxTask
  // relies on this check, since it reads the type without a null test and cuts the first 5
  // characters off.
  if (!chestData || chestData->type.size() <= kChestPrefix) {
    hasCompleteOpenBox = true;
    co_return;
  }
  co_await OpenBoxTask();
}

// A type without a skin leaves the skeleton with the one it had.
void OpenChestPanelController::InitSkin(std::string_view chestType) {
  if (const auto skin = ChestSkin(chestType)) skeletonGraphic->SetSkin(*skin);
}

Task<> OpenChestPanelController::OpenBoxTask() {
  const Ref self(this);
  Audio().PlayOpenChestAudio();
  // A copy in the task's own frame, since the answer may arrive when the panel and its chestData
  // are gone.
  const std::string type = chestData->type;
  co_await Api().GetDataFromServer(
      Subdirectory::OpenChest / std::string_view(type).substr(kChestPrefix),
      [&](const std::string& answer) {
        auto plant = ReadData<PlantData>(answer);
        // A null record or an empty id returns before anything is booked, so the cached count of
        // chests stays as it was.
        if (!plant || plant->id.empty()) {
          if (onOpenCallback) onOpenCallback();
          return Ui().ShowError("er_common");
        }
        // What the server has granted is booked, also when the panel has gone meanwhile.
        Database().AddPlant(plant);
        Database().OpenChest(type);
        AnnounceClaimPlant(plant->classType);
        // The lines above touch only shared data and locals; from here on members are used, so the
        // panel must still exist.
        if (!self) return;
        plantData = plant;
        plantCard->Init(plant, {}, {});
        // Not awaited, so the request does not wait for the animation, and closing can be unlocked
        // before the next button appears.
        OnOpenBoxSuccess();
      },
      [&] {
        if (self) Finish();
      });
  hasCompleteOpenBox = true;
}

Task<> OpenChestPanelController::OnOpenBoxSuccess() {
  skeletonGraphic->Play("open");
  co_await Delay(kNextButtonMilliseconds);
  nextBtn->SetActive(true);
}

// The card's appearance follows the event inside the "open" animation, so it keeps in step with
// the picture without a wait of its own.
void OpenChestPanelController::OnEvent(const std::string& eventName) {
  if (eventName == "on_card") plantCard->SetActive(true);
}

Task<> OpenChestPanelController::OnClickOpenNext() {
  // Hidden before the wait, so that a second tap cannot start this step again during the 600 ms.
  nextBtn->SetActive(false);
  skeletonGraphic->Play("next");
  co_await Delay(kNextMilliseconds);
  plantCard->SetActive(false);
  skeletonGraphic->SetAsset({});
  plantPanel->InitPanel(plantData);
  plantPanel->SetActive(true);
  claimBtn->SetActive(true);
  hasCompleteOpenBox = true;
}

void OpenChestPanelController::OnClickClose() {
  if (hasCompleteOpenBox) Finish();
}

void OpenChestPanelController::Finish() {
  // Both a failed request and a tap on close lead here; the check keeps the caller's action from
  // running again while the panel is already closing.
  if (IsClosing()) return;
  if (onOpenCallback) onOpenCallback();
  Close();
}

void OpenChestPanelController::AnnounceClaimPlant(int classType) { Badges().AnnouncePlant(classType); }

void OpenOrbBoxPanelController::Describe(Schema<OpenOrbBoxPanelController>& schema) {
  using Self = OpenOrbBoxPanelController;
  schema.Base<Popup>()
      .Field("skeletonGraphic", &Self::skeletonGraphic)
      .Field("plantCard", &Self::plantCard)
      .Handler("OnClickClose", &Self::OnClickClose);
}

// Closing is unlocked after the 2334 ms of shaking and the 2000 ms of opening, 4334 ms in all.
Task<> OpenOrbBoxPanelController::InitData(std::shared_ptr<OrbBoxData> box) {
  boxData = std::move(box);
  skeletonGraphic->Play("shake", {.loop = true, .track = 1});
  skeletonGraphic->onEvent.Connect(this, &OpenOrbBoxPanelController::OnEvent);
  co_await Delay(kShakeMilliseconds);
  co_await OnOpenBoxSuccess();
}

Task<> OpenOrbBoxPanelController::OnOpenBoxSuccess() {
  skeletonGraphic->Play("open");
  co_await Delay(kBoxOpenMilliseconds);
  hasCompleteOpenBox = true;
}

void OpenOrbBoxPanelController::OnEvent(const std::string& eventName) {
  if (eventName == "on card") plantCard->SetActive(true);
}

Task<> OpenOrbBoxPanelController::OpenBoxTask() {
  const Ref self(this);
  // Holds the record for the answer, which reads the box's id even when the panel has gone.
  const std::shared_ptr<OrbBoxData> box = boxData;
  if (!box) co_return;
  co_await Api().GetDataFromServer(Subdirectory::OpenBox / box->id, [&](const std::string& answer) {
    const auto orb = ReadData<OrbData>(answer);
    if (orb && !orb->Id().empty()) {
      if (MngMenu::Instance) Menu().OnShowReward({std::make_shared<OrbRewardTypeData>(orb, "orb", 1)});
      if (self) OnOpenBoxSuccess();
    } else {
      Ui().ShowError("er_common");
    }
    Database().OpenBox(box->id);
  });
  hasCompleteOpenBox = true;
}

void OpenOrbBoxPanelController::OnClickClose() {
  if (hasCompleteOpenBox) Close();
}

}  // namespace qm
