/*
 * Fills the level details and hands a tap on play to the BattleStarter. InitPanel first finds the
 * level, locally or by a fetch, because the title, the box, the enemies and the attempt are all
 * taken from levelData. The cards come from Levels().strategicData, and filling them also erases
 * dead plants and used-up items there, so opening the panel can change the lineup that is sent at
 * the start. LevelDetailController spawns the panel and announces the chosen level.
 */
#include "menu/levels/level_details_panel_controller.h"

#include <algorithm>

#include "battle/waves/enemy_icon_controller.h"
#include "battle/waves/waves_data.h"
#include "cards/plant_cards.h"
#include "cards/select_item_btn_controller.h"
#include "core/constants_data.h"
#include "core/message_manager.h"
#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/levels/level_rules.h"
#include "menu/lineup/power_labels.h"
#include "menu/shell/tooltip_popup.h"

namespace qm {
namespace {

using ConstantsData::STR_TABLE_COMMON;

constexpr int kRefetchMilliseconds = 100;
constexpr int kCloseMilliseconds = 200;

/// Fills the slot from storage, and empties a lineup entry of which nothing is left.
void ShowItem(SelectItemBtnController& slot, std::string& entry) {
  const auto item = entry.empty() ? nullptr : Database().GetStorageItemWithId(entry);
  if (!item) return slot.RemoveItem();

  // The lower of stock and limit decides: 5 in stock with a limit of 0 clears the entry just as an
  // empty stock does.
  if (std::min(item->quantity, item->limit) <= 0) {
    entry.clear();
    return slot.RemoveItem();
  }
  if (slot.AddItem(*item)) return;
  Log::Warning("The lineup holds the unknown item \"{}\"", entry);
  slot.RemoveItem();
}

}  // namespace

QM_COMPONENT(LevelDetailsPanelController);
QM_COMPONENT(LevelDetailController);

void LevelDetailsPanelController::Describe(Schema<LevelDetailsPanelController>& schema) {
  using Self = LevelDetailsPanelController;
  schema.Field("plantCards", &Self::plantCards).Field("itemCards", &Self::itemCards);
  schema.Field("enemyIcon", &Self::enemyIcon).Field("bossIcon", &Self::bossIcon).Field("content", &Self::content);
  schema.Field("enemyPowerTxt", &Self::enemyPowerTxt).Field("teamPowerTxt", &Self::teamPowerTxt);
  schema.Field("titleTxt", &Self::titleTxt).Field("tooltipPopup", &Self::tooltipPopup);
  schema.Field("boxIcon", &Self::boxIcon).Field("boxIconSprites", &Self::boxIconSprites);
  schema.Field("battleBtn", &Self::battleBtn).Field("starter", &Self::starter);
  schema.Handler("ShowTooltip", &Self::ShowTooltip).Handler("OnClickPlay", &Self::OnClickPlay);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

Task<> LevelDetailsPanelController::InitPanel(int chapterId, int levelId) {
  // A start still marked as under way from an earlier level must not block this one.
  starter->Reset();
  battleBtn->SetActive(!Data().isPvP);

  auto level = Levels().GetLevelData(chapterId, levelId);
  if (!level) {
    // The missing level is looked for once more after its chapter has been fetched. If it is still
    // missing, levelData and the texts stay as they were.
    co_await Levels().GetChapterDataFromServer(chapterId);
    co_await Delay(kRefetchMilliseconds);
    level = Levels().GetLevelData(chapterId, levelId);
    if (!level) co_return;
  }
  levelData = std::move(level);
  chapter = chapterId;

  titleTxt->SetText(fmt::format("{} {} - {} {}", Localize(STR_TABLE_COMMON, "common_chapter"), chapter,
                                Localize(STR_TABLE_COMMON, "common_level"), levelData->level));
  // Reopen does nothing without levelData, so it has to follow the assignment above.
  Reopen();
  enemyPowerTxt->SetText(EnemyPowerLabel(levelData->powerLevel));
  UpdateStrategic();
  SetupBoxLevel();
  ShowEnemies();
}

void LevelDetailsPanelController::ShowEnemies() {
  // The exchange empties iconList first, so the early return below can't leave icons in it that
  // have gone back to the pool.
  for (const Ref<Node>& icon : std::exchange(iconList, {})) Pools().Despawn(icon);

  const WavesData waves(levelData->waves);
  for (const std::string& id : waves.enemyIds) {
    const auto number = ParseInt(id);
    // An id that isn't a number ends the row; the icons before it stay.
    if (!number) return Log::Warning("Error when displaying enemy's icon");
    const bool isBoss = IsBossId(*number);
    const Ref<Node> icon = Pools().SpawnUI(isBoss ? bossIcon : enemyIcon, content);
    // Bosses go to the front and the rest to the end: a normal enemy A, a boss B and a normal
    // enemy C end up as B, A, C.
    icon->SetSiblingIndex(isBoss ? 0 : content->ChildCount() - 1);
    icon->Get<EnemyIconController>()->InitData(id, waves.enemiesDictionary.at(id));
    iconList.push_back(icon);
  }
}

void LevelDetailsPanelController::UpdateStrategic() {
  SetupPlantCard(Levels().strategicData->heros);
  SetupItem(Levels().strategicData->items);
  // This comes last because the power is worked out from the lineup that the two calls above have
  // just cleared of dead plants and used-up items.
  UpdateTeamPower();
}

// The list is the shared lineup itself, not a copy, and needs at least one entry per card, empty
// or not, since at() throws beyond its end.
void LevelDetailsPanelController::SetupPlantCard(std::vector<std::string>& heros) {
  bool anyAlive = false;
  for (size_t slot = 0; slot < plantCards.size(); ++slot) {
    std::string& id = heros.at(slot);
    const auto plant = id.empty() ? nullptr : Database().GetPlantData(id);
    const bool isAlive = plant && plant->IsLive();
    plantCards[slot]->SetActive(isAlive);
    if (isAlive) {
      plantCards[slot]->Init(plant, {}, {});
      anyAlive = true;
    } else {
      // A dead plant also loses its mark as a member of the lineup; for an id without a plant
      // there is only the entry to clear.
      if (plant) plant->inStrategicPVE = false;
      id.clear();
    }
  }
  // Without a living plant the button can't be pressed.
  battleBtn->SetInteractable(anyAlive);
}

void LevelDetailsPanelController::SetupItem(std::vector<std::string>& items) {
  for (size_t slot = 0; slot < itemCards.size(); ++slot) ShowItem(*itemCards[slot], items.at(slot));
}

void LevelDetailsPanelController::UpdateTeamPower() {
  teamPower = LineupPower();
  teamPowerTxt->SetText(TeamPowerLabel(teamPower));
}

void LevelDetailsPanelController::SetupBoxLevel() {
  const auto index = DropBoxIndex(levelData->dropItemRate);
  // Without an index the whole box is hidden through its parent; an index must have a picture in
  // boxIconSprites.
  boxIcon->GetNode().Parent()->SetActive(index.has_value());
  if (index) boxIcon->SetPicture(boxIconSprites.at(*index));
}

void LevelDetailsPanelController::ShowTooltip() { tooltipPopup->OnClickNormalTip(); }

void LevelDetailsPanelController::OnClickPlay() {
  // The level is tested first, so a tap before it has arrived isn't passed to the tap guard, and
  // Attempt can rely on levelData.
  if (levelData && starter->AcceptTap()) starter->Play(Attempt());
}

BattleAttempt LevelDetailsPanelController::Attempt() const {
  return {.chapter = chapter,
          .level = levelData->level,
          .teamPower = teamPower,
          .enemyPower = levelData->powerLevel,
          .overridesChapter = true};
}

Task<> LevelDetailsPanelController::OnClickClose() {
  // The exchange lets one close run at a time; further taps during the animation end here.
  if (!GetNode().ActiveSelf() || std::exchange(isClosing, true)) co_return;
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  // Reopen lowers the flag during the delay if the panel is wanted again, and the panel then stays
  // visible.
  if (std::exchange(isClosing, false)) SetActive(false);
}

void LevelDetailsPanelController::Reopen() {
  if (!levelData) return;
  // Takes back a close that is under way: OnClickClose finds the flag lowered and doesn't hide the
  // panel, and "On" replaces the closing animation.
  if (std::exchange(isClosing, false)) Get<Animator>()->Play("On");
  SetActive(true);
}

void LevelDetailController::Describe(Schema<LevelDetailController>& schema) {
  schema.Field("levelDetails", &LevelDetailController::levelDetails);
}

void LevelDetailController::InitLevelDetail(int chapter, int level) {
  // The task isn't awaited, so the message below can go out while InitPanel is still fetching the
  // chapter.
  Pools().SpawnUI(levelDetails, GetNode())->Get<LevelDetailsPanelController>()->InitPanel(chapter, level);
  Bus().SendMessage(ObserverMessageType::OnSelectLevel, {chapter, level});
}

}  // namespace qm
