#pragma once

#include "data/records/items/item_data.h"
#include "engine/base/date_time.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class Button;
class Text;
class VideoAdsBtnController;

/// A small picture of an item, to fly about.
class ShopItemDrop : public Component {
 public:
  void InitProp(ItemType type) const;
};

/// The time until the next midnight UTC, as the energy panel words it. The minute that has begun counts as whole.
std::string DailyResetText(DateTime utcNow);

/// Sells energy for gems and gives it for videos, each a few times a day. The days' counts are kept on the device.
/// What the server grants is booked even when the panel has closed.
class EnergyPanelController : public Popup {
 public:
  static void Describe(Schema<EnergyPanelController>& schema);

  static constexpr int ENERGY_BY_GEM_REWARD = 10;
  static constexpr int ENERGY_BY_ADS_REWARD = 4;
  static constexpr int ENERGY_BY_GEM_LIMIT = 10;

 private:
  void OnEnable() override;
  /// Starts the counts anew on a new day, and shows them.
  void CheckLimits();
  Routine CountDownToReset();

  Task<> OnClickBuyEnergy();
  void OnClickGetFreeEnergy();
  void ShowRefill(const Node& source, int icons);

  Ref<Text> gemLimitTxt, adsLimitTxt, countdownTxt, priceTxt;
  Ref<Button> gemBtn;
  /// Switched off in its file: the check that it makes when it starts would overrule the daily limit.
  Ref<VideoAdsBtnController> adsBtn;
  Ref<Node> gemIcon, adsIcon;
  Template itemDropTemplate;

  /// Null when the catalogue sells no energy.
  std::shared_ptr<ItemData> energyItem;
  int adsLimit = 0;
  bool isBuying = false;
  bool isWatchAds = false;
};

}  // namespace qm
