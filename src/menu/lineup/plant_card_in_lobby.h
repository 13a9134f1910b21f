#pragma once

#include "cards/plant_ui.h"
#include "core/message_manager.h"
#include "data/records/player/strategic_data.h"
#include "engine/draw/picture.h"

namespace qm {

class Image;

/// A card of a lineup editor's plant list, ticked while its plant is in the lineup. It reports taps on the bus: the
/// editor changes the lineup.
class PlantCardInLobby : public PlantUI, public IMessageHandle {
 public:
  static void Describe(Schema<PlantCardInLobby>& schema);

  void Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect) override;
  void SetOnClickInforAction(Action action) { onClickInforAction = std::move(action); }
  void SetIndex(int value) { index = value; }

  /// Binds the lineup, and ticks the card if its plant is alive and a member.
  void CheckPlantInStrategic(std::shared_ptr<StrategicData> lineup);
  void CheckPlantInStrategicPvp(std::shared_ptr<StrategicData> lineup) { CheckPlantInStrategic(std::move(lineup)); }
  /// True also for a lineup of no known type.
  bool HasInStrategic(const StrategicData& lineup) const;
  void MarkPlantInStrategic(PlantData& plant, bool isMark) const;

  void OnClickSelectCard() override;
  void OnClickDeselectCard() override;
  /// The info button, which offers revival for a dead plant.
  void OnClickRevival();
  void TickCard() { tickGo->SetActive(true); }
  void DisableTickCard() { tickGo->SetActive(false); }
  void Handle(const Message& message) override;

 private:
  void OnStart() override;
  void OnEnable() override { StartCountdown(); }
  void OnRevived() override { ShowInfoButton(); }
  void ShowInfoButton();

  Ref<Text> infoTxt;
  Ref<Image> infoImg;
  /// For a living plant and for a dead one.
  std::vector<Picture> infoSprites;
  Ref<Node> tickGo;

  Action onClickInforAction;
  std::shared_ptr<StrategicData> strategicData;
};

}  // namespace qm
