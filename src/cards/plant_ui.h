#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/async/routine.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class DistributeImage;
class Mask;
class OrbOfPlantCardController;
class Skeleton;
class Text;
struct Message;

/// The base of every small card of a plant: its rarity, class, level, stars and orbs, with a health bar or, for a dead
/// plant, the countdown to its revival. It shares the cached record and sends no request.
class PlantUI : public Component {
 public:
  static void Describe(Schema<PlantUI>& schema);

  /// Draws the card. The two callbacks are for the kinds of card that can be selected.
  virtual void Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect);
  virtual void OnClickSelectCard() {}
  virtual void OnClickDeselectCard() {}
  /// Shows the health bar, or the overlay of a dead plant with its countdown.
  virtual void UpdateRevivalStatus(const PlantData& plant);
  void RefillHealBar();

  /// Null before the first `Init`.
  const std::shared_ptr<PlantData>& GetPlantData() const { return plantData; }
  void SetPlantData(std::shared_ptr<PlantData> value) { plantData = std::move(value); }
  bool Shows(std::string_view plantId) const { return plantData && !plantId.empty() && plantData->id == plantId; }
  /// The seconds left when the countdown last looked.
  double GetRevialTime() const { return revivalTime; }

 protected:
  /// Redraws the card if a message of a plant's id and record is about the plant that it shows.
  void RedrawIfChanged(const Message& message);
  /// Does nothing for a living plant, on an inactive card or on one without a countdown text.
  void StartCountdown();
  /// The countdown has revived the plant.
  virtual void OnRevived() {}

  std::shared_ptr<PlantData> plantData;
  Action OnSelect, OnDeselect;
  /// The card's place in its list.
  int index = 0;

 private:
  Routine CalculateRevivalTime();
  void ShowDead(bool dead);

  Ref<Skeleton> iconPlant;
  Ref<DistributeImage> bgRarity, iconClass, classBg, topImg;
  Ref<Text> lvText, hpText, titleText, nameText, revivalTimeText;
  /// As wide as the card in its own units, whatever it is scaled to.
  Ref<Mask> stateFill;
  std::vector<Ref<Node>> stars;
  Ref<Node> revival;
  std::vector<Ref<OrbOfPlantCardController>> orbs;

  RoutineHandle revivalCorountine;
  double revivalTime = 0;
};

}  // namespace qm
