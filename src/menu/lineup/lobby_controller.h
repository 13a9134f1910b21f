#pragma once

#include "core/message_manager.h"
#include "data/records/items/item_data.h"
#include "data/records/plants/plant_data.h"
#include "data/records/player/strategic_data.h"
#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class ItemCardListController;
class LobbyPlantController;
class LobbySlotController;
class PlantCardListController;
class SelectItemBtnController;
class Text;

/// The lineup editor: four plant slots, three item slots, and the lists that fill them. It lies inactive in the screen
/// that opens it, and changes its owner's record in place. Adding or removing a plant saves the lineup, and a save that
/// fails leaves the change standing; swaps and items go with the next save or the next battle.
class LobbyController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<LobbyController>& schema);

  /// The `tabIndex` that opens on the plants; any other opens on the items.
  static constexpr int kPlantsTab = 1;
  /// In place of an item slot: the first that is free, or that none is.
  static constexpr int kNoItemSlot = 99;
  /// The plant that is being dragged, in whichever editor.
  static inline Ref<LobbyPlantController> currMovePlant;

  /// Opens on the story's lineup. The callback runs when the editor closes.
  Task<> InitLobby(int tabIndex, Action onCompelteEditCallback);
  Task<> OnClickClose();

  /// Fills the slots that are empty, and takes missing and dead plants out of the lineup.
  void InitHeroInStrategic(StrategicData& lineup);
  /// Fills the item slots, and takes what the player has run out of out of the lineup.
  void InitSelectedItemInStrategic();
  void UpdateTeamPower();

  void Handle(const Message& message) override;
  virtual void ShowItemCardList();
  virtual void ShowPlantCardList();
  virtual void Swap(int firstSlot, int secondSlot);

  /// Into the first empty slot, if it is alive.
  void AddPlant(const std::shared_ptr<PlantData>& plantData);
  void MarkPlantInStrategic(PlantData& plantData, bool isMark) const;

  void AddItem(const ItemData& itemData);
  /// Says whether a slot was filled.
  bool AddItem(ItemType itemType, int quantity, int limit, int slotIndex);
  void RemoveItem(const ItemData& itemData);
  void RemoveItem(ItemType itemType);
  /// Empties the slots and leaves the lineup as it is.
  void RemoveAllItem();
  int GetEmptySlotIndex() const;

  PlantCardListController& PlantCardList() const;
  ItemCardListController& ItemCardList() const;

 protected:
  /// Fills the panel from the lineup over a few frames, and then shows it.
  Task<> Open(std::shared_ptr<StrategicData> lineup, int tabIndex, Action onComplete);
  /// Empties every plant slot and leaves the lineup as it is, for an editor that opens on another lineup.
  void EmptySlots();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<PlantCardListController> plantCardList;
  Ref<ItemCardListController> itemCardList;
  Ref<Node> itemLabel, plantLabel;
  std::shared_ptr<StrategicData> strategicData = std::make_shared<StrategicData>();

 private:
  /// Says whether the plant found a slot.
  bool PlacePlant(const std::shared_ptr<PlantData>& plant);
  void RemovePlant(PlantData& plant);
  /// The first slot whose entry in the lineup is that id.
  std::optional<size_t> SlotOf(std::string_view plantId) const;

  std::vector<Ref<LobbySlotController>> lobbySlots;
  std::vector<Ref<SelectItemBtnController>> selectItemBtns;
  Ref<Text> teamPowerTxt;
  Action onCompleteEditCallback;
};

}  // namespace qm
