#pragma once

#include "data/records/modes/farming_data.h"
#include "engine/animation/state_machine.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class CustomMaterialOverride;
class PetController;
class Skeleton;
class Sprite;
class Text;
struct PlantData;

/// The base of a slot's six states. A tap on the state's collider is `OnSelect`. Actions are set by the slot and run
/// only when set.
class FmState : public State, public ClickHandler {
 public:
  virtual void OnSelect() {}

 private:
  void OnPointerClick(const PointerEvent&) override { OnSelect(); }
};

/// A slot that cannot be bought yet. The first of them shows how it will open.
class FmLockedState : public FmState {
 public:
  static void Describe(Schema<FmLockedState>& schema);

  void SetConfigData(const FarmingSlotConfigData& row) { configData = row; }
  void InitData(bool hasEnableCondition);
  void OnSelect() override;

 private:
  Ref<Text> hintTxt;
  FarmingSlotConfigData configData;
};

/// A slot for sale, with its price. A tap asks before buying.
class FmUnlockState : public FmState {
 public:
  static void Describe(Schema<FmUnlockState>& schema);

  void SetConfigData(const FarmingSlotConfigData& row);
  void OnSelect() override;
  void TurnUnlockFxOn();

  Action OnClickUnlock;

 private:
  Ref<Text> priceTxt;
  Ref<Sprite> unitIcon;
  Ref<Skeleton> unlockFx;
  /// Gold, gems and tokens, in this order.
  std::vector<Picture> unitIconSprites;
  Template confirmPanel;
  FarmingSlotConfigData configData;
};

/// A bought, empty slot. A tap opens the plant selector.
class FmActiveState : public FmState {
 public:
  static void Describe(Schema<FmActiveState>& schema);

  void OnSelect() override {
    if (onClickToPlanting) onClickToPlanting();
  }

  Action onClickToPlanting;
};

/// A bar under a growing plant.
class FmProgressController : public Component {
 public:
  static void Describe(Schema<FmProgressController>& schema);

  /// 1 is a full bar.
  void SetCurrentProgress(float value);

 private:
  Ref<Sprite> progressSprite;
};

/// Shows a plant of the cache and its pet on a slot, in the looks that the states give it.
class FarmPlantLook {
 public:
  /// The plant of that id in the cache, with the skeleton of its skin; null when the cache lacks it.
  static std::shared_ptr<PlantData> Show(Skeleton& skeleton, std::string_view plantId);
  static void Tint(Skeleton& skeleton, float strength, Color color);
};

/// A plant grows: the harvest countdown, the zombie's window, fights, traps and the paid cut's price.
class FmFarmingState : public FmState {
 public:
  static void Describe(Schema<FmFarmingState>& schema);

  void InitData(std::shared_ptr<FarmingSlotData> record, bool isFighting);
  void OnAttack();
  void OnStopAttack();
  void ShowAttackedZombieFx();
  void TurnTrapOn();
  void SetProtectStatus(bool on) const;
  void EnableSelectHighLight() const;
  void DisableSelectHighLight() const;
  /// 0 while no plant is held.
  int GetPriceReduceHarvestTime() const;
  void OnSelect() override;

  Action OnCompletedFarming, OnSelectItem;
  std::function<void(bool immediately)> OnReleaseEnemy;

 private:
  Routine CountDown(double secondsLeft);
  Routine ReleaseEnemyAfter(int seconds);
  Task<> HideTrapLater();
  void PlayFight();

  Ref<Skeleton> plantSkeleton, trapSkeleton;
  Ref<PetController> pet;
  Ref<Text> farmingTimeTxt;
  Ref<FmProgressController> fmProgress;
  Ref<Node> protectFx, atkZombieFx, atkZombieIcon, farmingFx, stolenFx, selectHighlight, zbAttackFx;
  Ref<Text> stolenTxt;

  std::string idleAnim = "idleL";
  std::string atkAnim = "atkL";
  std::shared_ptr<PlantData> plantData;
  /// Counts the traps sprung, so that a later one outlives the hiding of an earlier.
  int trapCount = 0;
};

/// A grown plant, waiting to be harvested.
class FmHarvestState : public FmState {
 public:
  static void Describe(Schema<FmHarvestState>& schema);

  void InitData(std::shared_ptr<FarmingSlotData> record);
  void OnSelect() override {
    if (OnClickHarvest) OnClickHarvest();
  }

  Action OnClickHarvest;

 private:
  Ref<Skeleton> plantSkeleton;
  Ref<PetController> pet;
  Ref<Node> atkZombieIcon, stolenFx;
  Ref<Text> stolenTxt;
  std::string idleAnim = "idleL";
  std::shared_ptr<FarmingSlotData> slotData;
};

/// A plant that a neighbour's raid has hit: reddened and frozen, with its pet.
class FmAttackState : public FmState {
 public:
  static void Describe(Schema<FmAttackState>& schema);

  void InitData(const FarmingSlotData& record);
  void OnSelect() override {
    if (OnSelectItem) OnSelectItem();
  }

  Action OnSelectItem;

 private:
  Ref<Skeleton> plantSkeleton;
  Ref<PetController> pet;
  std::string idleAnim = "idleL";
};

}  // namespace qm
