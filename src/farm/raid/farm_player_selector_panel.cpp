/*
 * Lets the player pick which neighbour to raid. Begin reads the stored spin answer, derives one
 * raid kind from it and gives each offered card its user and that kind. A tap on a card stores the
 * neighbour and loads the attack or steal scene; closing loads the farm instead.
 */
#include "farm/raid/farm_player_selector_panel.h"

#include "data/data_controller.h"
#include "data/records/pictures.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kRevealMilliseconds = 500;
constexpr int kCloseMilliseconds = 150;
constexpr char kAttackScene[] = "FarmingAttack";
constexpr char kStealScene[] = "FarmingSteal";
constexpr char kFarmScene[] = "Farming";

}  // namespace

QM_COMPONENT(FarmPlayerInfo);
QM_COMPONENT(FarmPlayerSelectorPanel);

void FarmPlayerInfo::Describe(Schema<FarmPlayerInfo>& schema) {
  schema.Field("avatarImg", &FarmPlayerInfo::avatarImg).Field("playerNameTxt", &FarmPlayerInfo::playerNameTxt);
  schema.Handler("OnClickSelectPlayer", &FarmPlayerInfo::OnClickSelectPlayer);
}

void FarmPlayerInfo::InitData(std::shared_ptr<FarmSpinUserData> user) {
  userData = std::move(user);
  playerNameTxt->SetText(EscapeMarkup(userData->name));
  avatarImg->SetPicture(Portrait(userData->avatar));
}

void FarmPlayerInfo::OnClickSelectPlayer() {
  // Must come before the load: the raid scene reads the selected neighbour when it starts.
  Data().SetSelectedNeighbor(userData);
  Scenes::LoadAlone(farmInteractionType == FarmInteractionType::attack ? kAttackScene : kStealScene);
}

void FarmPlayerSelectorPanel::Describe(Schema<FarmPlayerSelectorPanel>& schema) {
  schema.Field("farmPlayers", &FarmPlayerSelectorPanel::farmPlayers);
  schema.Field("selectPlayerTutorial", &FarmPlayerSelectorPanel::selectPlayerTutorial);
  schema.Handler("OnClosePanel", &FarmPlayerSelectorPanel::OnClosePanel);
}

FarmInteractionType FarmPlayerSelectorPanel::KindOf(const FarmSpinResponseData& answer) {
  const auto& slots = answer.result.slots;
  // Only the first slot counts. An empty list, or any other name in front, falls through to steal.
  const bool attack = !slots.empty() && slots.front() == EnumName(FarmInteractionType::attack);
  return attack ? FarmInteractionType::attack : FarmInteractionType::steal;
}

Task<> FarmPlayerSelectorPanel::Begin() {
  const auto answer = Data().GetFarmSpinData();
  const FarmInteractionType kind = KindOf(*answer);
  const auto& users = answer->metaData.users;
  for (size_t i = 0; i < farmPlayers.size(); ++i) {
    // Cards and users are paired by index. With three cards and two users the third card is
    // hidden; users beyond the last card are not shown.
    const bool offered = i < users.size();
    farmPlayers[i]->SetActive(offered);
    if (!offered) continue;
    IFarmPlayer& card = *farmPlayers[i]->Get<IFarmPlayer>();
    card.InitData(users[i]);
    // Without this the card would keep its default, steal, and load the wrong scene for an attack.
    card.SetInteractionType(kind);
  }
  co_await Delay(kRevealMilliseconds);
  selectPlayerTutorial->SetActive(answer->isTut);
  Get<Animator>()->Play("On");
}

Task<> FarmPlayerSelectorPanel::OnClosePanel() {
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  Scenes::LoadAlone(kFarmScene);
}

}  // namespace qm
