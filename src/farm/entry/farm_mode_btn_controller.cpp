/*
 * Lets the player into the farm from the home screen and out of it again. The entrance works out
 * at its start, from the player's next level, whether it is open; a tap then checks maintenance,
 * the lock and the tutorial, in that order, before a scene loads. Both ways out pass through
 * CloseCloud first and load nothing when it gives false.
 */
#include "farm/entry/farm_mode_btn_controller.h"

#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr char kFarmScene[] = "Farming";
constexpr char kFarmTutorialScene[] = "FarmingTutorial";
constexpr int kCloudMilliseconds = 500;

/// What the server answers when the farm's tutorial begins.
struct FarmStartTutorialResponseData {
  static void Describe(Schema<FarmStartTutorialResponseData>& schema) {
    schema.Field("hero", &FarmStartTutorialResponseData::hero)
        .Field("rewards", &FarmStartTutorialResponseData::rewards);
  }

  std::shared_ptr<PlantData> hero;
  std::vector<TypeAmountData> rewards;
};

}  // namespace

QM_COMPONENT(FarmModeBtnController);
QM_COMPONENT(FarmBackBtnController);

// The way in
// -------------------------------------------------------------------------------------------------------------

void FarmModeBtnController::Describe(Schema<FarmModeBtnController>& schema) {
  schema.Field("lockIcon", &FarmModeBtnController::lockIcon).Field("farmIcon", &FarmModeBtnController::farmIcon);
  schema.Handler("OnClickFarmModeBtn", &FarmModeBtnController::OnClickFarmModeBtn);
}

bool FarmModeBtnController::IsOpenAt(int nextChapter, int nextLevel) {
  // Chapter 1 level 36 gives false and chapter 1 level 37 true; chapter 2 level 1 is true as well,
  // since a later chapter passes whatever its level.
  return nextChapter > UNLOCK_FARM_CHAPTER || nextLevel >= UNLOCK_FARM_LEVEL;
}

void FarmModeBtnController::OnStart() {
  hasUnlock = false;
  if (IsOpenAt(User().nextChapter, User().nextLevel)) SetUnlock(true);
}

void FarmModeBtnController::SetUnlock(bool flag) {
  hasUnlock = flag;
  // False only clears the flag; the icons and the grey stay as they are.
  if (!flag) return;
  lockIcon->SetActive(false);
  farmIcon->SetActive(true);
  if (const auto image = Get<Image>()) image->SetGrey(false);
  for (const Node& child : GetNode().Children()) {
    if (const auto image = child.Get<Image>()) image->SetGrey(false);
  }
}

void FarmModeBtnController::OnClickFarmModeBtn() {
  if (!pressTime.Accept()) return;
  // Asked before the lock, so during maintenance a player who has not unlocked the farm reads the
  // maintenance text too.
  if (Config().isFarmMaintenance) return Ui().ShowTooltip(Localize("Farming", "fm_maintenance"));
  if (!hasUnlock) return Ui().ShowTooltip(Localize("Farming", "fm_unlock_condition"));
  if (!Data().HasCompleteTutorial(kFarmTutorial)) {
    OnStartFarmTutorial();
    Loader().LoadScene(kFarmTutorialScene);
  } else {
    Loader().LoadScene(kFarmScene);
  }
  // Reached only once a scene has been asked for; a refused tap leaves the flag as it was.
  Data().isPvP = false;
}

// Runs while the tutorial's scene loads: the plant it lends joins the cache when it comes, and a refusal keeps nobody
// out of the tutorial.
Task<> FarmModeBtnController::OnStartFarmTutorial() {
  // Lives as long as this coroutine, and so until the request is over.
  const LoadingVeil veil;
  co_await Api().GetDataFromServer(Subdirectory::FarmStartTutorial, "", [](const std::string& text) {
    const auto data = ReadData<FarmStartTutorialResponseData>(text);
    // An answer that cannot be read, or one without a plant, leaves the cache untouched.
    if (data && data->hero) Database().AddPlantToTopList(data->hero);
  });
}

// The way out
// -------------------------------------------------------------------------------------------------------------

void FarmBackBtnController::Describe(Schema<FarmBackBtnController>& schema) {
  schema.Field("cloudSkeleton", &FarmBackBtnController::cloudSkeleton);
  schema.Handler("OnClickBackToFarm", &FarmBackBtnController::OnClickBackToFarm)
      .Handler("OnClickBackToMenu", &FarmBackBtnController::OnClickBackToMenu);
}

Task<bool> FarmBackBtnController::CloseCloud() {
  // The guard comes first, so a refused tap neither restarts the cloud nor gets its caller to load
  // a scene.
  if (!pressTime.Accept()) co_return false;
  if (cloudSkeleton) {
    cloudSkeleton->SetActive(true);
    cloudSkeleton->Play("close");
    // The caller loads its scene only after this wait, which gives the cloud half a second on
    // screen. Without a cloud there is no wait.
    co_await Delay(kCloudMilliseconds);
  }
  co_return true;
}

Task<> FarmBackBtnController::OnClickBackToFarm() {
  if (co_await CloseCloud()) Scenes::LoadAlone(kFarmScene);
}

// No spin is picked up on the next visit.
Task<> FarmBackBtnController::OnClickBackToMenu() {
  if (!co_await CloseCloud()) co_return;
  Data().farmSpinningStatus = FarmSpinning::Still;
  Loader().LoadScene(ConstantsData::MENU_SCENE);
}

}  // namespace qm
