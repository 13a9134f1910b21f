#pragma once

#include "core/message_manager.h"
#include "data/records/plants/plant_data.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "menu/plant_detail/plant_detail_links.h"
#include "menu/shell/menu_screens.h"
#include "ui/guards.h"

namespace qm {

class ActiveSkillUI;
class Button;
class FxController;
class HealPopup;
class Mask;
class PassiveSkillUI;
class PlantFigure;
class PlantStatsUI;
class Text;
class VideoAdsBtnController;

/// The screen that shows one plant of a list in full, and levels it up, heals it and revives it.
///
/// An answer is booked on the cached record of the plant that its request was sent for, and drawn only if that plant
/// is still the one shown. A request that fails or is refused changes nothing. Nor does an answer that outlives
/// the menu scene: the way back from a battle or a login loads it all anew.
class PlantDetail : public PlantDetailScreen, public IMessageHandle {
 public:
  static void Describe(Schema<PlantDetail>& schema);

  void InitPlantDetail(RecordList<PlantData> plants, int index) override;
  void ShowByPlantDetail(std::shared_ptr<PlantData> plant);
  /// Null before the first plant.
  const std::shared_ptr<PlantData>& GetSelectedPlantData() const { return plantData; }
  void OnClickNextPlant() { Select(selectedPlantIndex + 1); }
  void OnClickPreviousPlant() { Select(selectedPlantIndex - 1); }
  void Handle(const Message& message) override;

  /// Shares its tap guard with `OnClickRevialByItem`.
  void OnClickLevelUp();
  void OnClickEvolution();

  /// Opens and closes the tray of potions.
  void HealHP();
  void CancelHeal();

  /// Revives the plant at once; without the item it leads to the shop.
  void OnClickRevialByItem();
  // These two shorten the wait.
  void OnClickRevivalByAdsAsync();
  Task<> OnClickReduceRevivalTimeByGem();

 private:
  void OnEnable() override;
  void OnDisable() override { StopEffects(); }
  void Select(int index);
  void UpdateSwitchBtn();
  /// Whether the player is looking at that plant. Whatever they miss is drawn when the screen is next enabled.
  bool Shows(const PlantData& plant) const;

  void ShowRarity(int rarity);
  void SetSkeletonAsset(const PlantData& plant);
  void SetSkeletonFx(const PlantData& plant);
  void UpdateSkillStats(const PlantData& plant);
  void InitPet();
  /// Hides that share of the bar, from the right.
  static void EmptyBar(Mask& bar, float share);
  void SpawnOnPlant(const Template& effect);
  /// So that none plays on over another plant or another screen.
  void StopEffects();

  // Growth: plant_detail_growth.cpp
  void RefreshLevel(const PlantData& plant);
  void SetCurrentLevelBtnState(const Ref<Node>& state);
  Task<> LevelUpAsync(std::shared_ptr<PlantData> plant);
  void BookLevelUp(const std::shared_ptr<PlantData>& plant, const PlantData& heroInfo);
  void OnSuccessfullyEvolve(std::shared_ptr<PlantData> plant) { ShowByPlantDetail(std::move(plant)); }

  // Health: plant_detail_health.cpp
  void ShowRevivalOffers();
  void RefreshHeal(const std::shared_ptr<PlantData>& plant);
  Routine CalculateRevivalTime(std::shared_ptr<PlantData> plant, double revivalTime);
  void InitHealPopup();
  void SpawnHealFx();
  Task<> RevivalByItemAsync(std::shared_ptr<PlantData> plant);
  void Revival(const std::shared_ptr<PlantData>& plant);
  static void TrackingUseRevivalItem();
  void OnEarnAdsReward(const std::string& heroResponseStr);
  void UpdateRevivalTime(const std::shared_ptr<PlantData>& answered);

  Ref<Text> namePlant, nameRarity;
  std::vector<Ref<Node>> stars;
  Ref<PlantFigure> figure;
  SkeletonAsset ripSkeleton;
  Ref<Button> previousBtn, nextBtn;
  Ref<PlantStatsUI> plantStatsUI;
  Ref<ActiveSkillUI> activeSkill;
  Ref<PassiveSkillUI> passiveSkill;
  std::vector<Ref<OrbSlotView>> orbSlots;
  Ref<PetSlotView> petSlot;

  Ref<Mask> expBar;
  Ref<Text> expText, goldText, levelText;
  /// The first two are siblings, and their parent hides for a plant that can grow no further.
  Ref<Node> levelupBtnState, EvolBtnState, currentLevelBtnState;
  Template evolvePanel;

  Ref<Mask> healthBar;
  Ref<Text> healthText, statusTxt;
  Ref<HealPopup> healPopup;
  Ref<Node> revivalItemPopup;
  Ref<Text> revivalAdsTimeTxt, revivalGemTimeTxt, revivalGemPriceTxt;
  Ref<VideoAdsBtnController> revivalByAdsBtn;

  Template levelUpFx, healFx, revivalFx;
  std::vector<SpawnRef<FxController>> effects;

  RecordList<PlantData> plantArray;
  int selectedPlantIndex = 0;
  std::shared_ptr<PlantData> plantData;
  bool isInit = false;
  TapGuard tapGuard;
};

}  // namespace qm
