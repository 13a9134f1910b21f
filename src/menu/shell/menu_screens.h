#pragma once

#include "data/records/modes/pvp_mode_data.h"
#include "data/records/record_list.h"
#include "engine/animation/state_machine.h"

// What `MngMenu` asks of its screens and panels beyond activating them. A screen derives from its class here, and may
// be called while it is still inactive.

namespace qm {

struct MyPvpRankData;
struct PlantData;
struct PvpUserInforData;
struct StrategicData;
struct TypeValueData;
struct X2RewardAdsData;

class LevelScreen : public State {
 public:
  /// Level 0 asks for no level in particular.
  virtual void InitMap(int chapter, int level) = 0;
  virtual void ShowLevelDetail(int chapter, int level) = 0;
  virtual void OnEditTeam(Action onChangeStrategicCallback) = 0;
};

class PlantDetailScreen : public State {
 public:
  virtual void InitPlantDetail(RecordList<PlantData> plants, int index) = 0;
};

/// The indexes that open the shop's tabs.
enum ShopTabIndex { kShopItems = 1, kShopChests, kShopGold, kShopGems, kShopTickets };

class ShopScreen : public State {
 public:
  virtual void InitShop(int tabIndex) = 0;
};

class StorageScreen : public State {
 public:
  /// 0 orbs, 1 items, 2 crystals, 3 orb boxes, 4 chests, 5 farm items, 6 pets.
  virtual void InitStorage(int tabIndex) = 0;
  virtual void OnClickOrbBoxTab() = 0;
};

class CraftingScreen : public State {
 public:
  virtual void OnClickChestCraftTab() = 0;
  virtual void OnClickBoxCraftTab() = 0;
};

class FusionScreen : public State {
 public:
  virtual void OnClickPlantFusionTab() = 0;
  virtual void OnClickOrbFusionTab() = 0;
};

class HatchingScreen : public State {
 public:
  /// An egg grade, such as "D".
  virtual void InitData(std::string type) = 0;
};

class ArenaModeScreen : public State {
 public:
  virtual void LoadPvPMode(PvpModeEnum pvpMode, bool isPvpTut) = 0;
};

class ArenaMatchingScreen : public State {
 public:
  virtual void InitPvpMatchingScreen(std::shared_ptr<MyPvpRankData> myPvpData,
                                     std::shared_ptr<StrategicData> strategicData) = 0;
};

class ArenaVersusScreen : public State {
 public:
  virtual void InitPvpMatchedScreen(std::shared_ptr<PvpUserInforData> competeInforData,
                                    std::shared_ptr<PvpUserInforData> myInforData) = 0;
};

/// The panel that shows rewards and books them when they are claimed.
class RewardPresenter {
 public:
  virtual void InitData(RecordList<TypeValueData> rewardArr, std::shared_ptr<X2RewardAdsData> x2RewardAdsData,
                        Action callback) = 0;

 protected:
  ~RewardPresenter() = default;
};

/// The question whether gems may make up for missing gold.
class GemConversionDialog {
 public:
  virtual void InitPanel(int gold, int gem, Action confirmCallback) = 0;

 protected:
  ~GemConversionDialog() = default;
};

/// A question that the player answers yes or no before something is spent. It answers once and then closes.
class ConfirmationDialog {
 public:
  virtual void Ask(std::string description, Action onConfirm, Action onCancel) = 0;

 protected:
  ~ConfirmationDialog() = default;
};

/// The offer of a time without interstitials. It is asked on its template's prototype, before any copy is made.
class AdFreeOffer {
 public:
  virtual bool CanDisplayNoAdsPanel() const = 0;

 protected:
  ~AdFreeOffer() = default;
};

}  // namespace qm
