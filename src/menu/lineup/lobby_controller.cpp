/*
 * Keeps three things in step while a lineup is edited: the shared record, the slot widgets and
 * each plant's in-lineup mark. Open fills the panel in stages; after that, bus messages from the
 * plant cards arrive in Handle, and signals from the item cards arrive in AddItem and RemoveItem.
 * Entry i of `heros` or `items` belongs to slot i, and an empty string means that the entry is
 * free. The record is edited in place, so its other holders see a change before it is saved.
 */
#include "menu/lineup/lobby_controller.h"

#include "cards/item_card_controller.h"
#include "cards/select_item_btn_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "menu/lineup/lobby_slot_controller.h"
#include "menu/lineup/plant_card_list_controller.h"
#include "menu/lineup/power_labels.h"

namespace qm {
namespace {

// The waits of the opening, one after the other, and of the closing, in milliseconds.
constexpr int kSlotsDelay = 60;
constexpr int kListDelay = 60;
constexpr int kShowDelay = 110;
constexpr int kHideDelay = 200;

}  // namespace

QM_COMPONENT(LobbyController);

void LobbyController::Describe(Schema<LobbyController>& schema) {
  schema.Field("lobbySlots", &LobbyController::lobbySlots)
      .Field("selectItemBtns", &LobbyController::selectItemBtns)
      .Field("plantCardList", &LobbyController::plantCardList)
      .Field("itemCardList", &LobbyController::itemCardList)
      .Field("itemLabel", &LobbyController::itemLabel)
      .Field("plantLabel", &LobbyController::plantLabel)
      .Field("teamPowerTxt", &LobbyController::teamPowerTxt)
      .Handler("OnClickClose", &LobbyController::OnClickClose)
      .Handler("ShowItemCardList", &LobbyController::ShowItemCardList)
      .Handler("ShowPlantCardList", &LobbyController::ShowPlantCardList);
}

void LobbyController::OnCreate() {
  using enum ObserverMessageType;
  // These subscriptions are made once and OnDisable does not undo them, whereas the item signals
  // are connected and disconnected with the panel.
  for (const auto topic : {OnAddPlantToStrategic, OnRemovePlantFromStrategic, OnEquipHero}) {
    Bus().AddSubcriber(topic, this);
  }
}

void LobbyController::OnEnable() {
  // The signals belong to the card class and not to one list, so they are connected only while
  // this editor is enabled.
  ItemCardController::onSelectItemCard.Connect(this, [this](const ItemData& item) { AddItem(item); });
  ItemCardController::onDeselectItemCard.Connect(this, [this](const ItemData& item) { RemoveItem(item); });
  UpdateTeamPower();
}

void LobbyController::OnDisable() {
  ItemCardController::onSelectItemCard.Disconnect(this);
  ItemCardController::onDeselectItemCard.Disconnect(this);
}

Task<> LobbyController::InitLobby(int tabIndex, Action onCompelteEditCallback) {
  return Open(Levels().strategicData, tabIndex, std::move(onCompelteEditCallback));
}

Task<> LobbyController::Open(std::shared_ptr<StrategicData> lineup, int tabIndex, Action onComplete) {
  onCompleteEditCallback = std::move(onComplete);
  // The record has to be in place before the first wait, because the fills below and the power
  // label read it.
  strategicData = std::move(lineup);
  itemCardList->InitCardList(strategicData);
  co_await Delay(kSlotsDelay);
  InitSelectedItemInStrategic();
  InitHeroInStrategic(*strategicData);
  co_await Delay(kListDelay);
  if (tabIndex == kPlantsTab) {
    ShowPlantCardList();
  } else {
    ShowItemCardList();
  }
  // The waits add up to 60 + 60 + 110 = 230 ms. A plant list asked for at 120 ms makes its cards
  // 220 ms later, at about 340 ms, which is after the panel has been shown.
  co_await Delay(kShowDelay);
  SetActive(true);
}

Task<> LobbyController::OnClickClose() {
  // The callback is copied first, so the one that is running stays alive even if it leads to a new
  // Open that replaces the member.
  if (const Action onComplete = onCompleteEditCallback) onComplete();
  Get<Animator>()->Play("Off");
  co_await Delay(kHideDelay);
  SetActive(false);
}

void LobbyController::ShowPlantCardList() {
  plantLabel->SetActive(true);
  itemLabel->SetActive(false);
  // The plant list is given the lineup on every call, while the item list received it once in
  // Open.
  plantCardList->ShowPlantCardList(strategicData);
  itemCardList->DisableCardList();
}

void LobbyController::ShowItemCardList() {
  itemLabel->SetActive(true);
  plantLabel->SetActive(false);
  itemCardList->ShowItemCardList();
  plantCardList->DisableCardList();
}

void LobbyController::UpdateTeamPower() {
  // The power is worked out from the record, so this has to run after `heros` has changed.
  teamPowerTxt->SetText(TeamPowerLabel(strategicData->GetTeamPower(*Database().heros)));
}

PlantCardListController& LobbyController::PlantCardList() const { return *plantCardList; }

ItemCardListController& LobbyController::ItemCardList() const { return *itemCardList; }

// Plants -----------------------------------------------------------------------------------------------------------

void LobbyController::InitHeroInStrategic(StrategicData& lineup) {
  // The shorter length sets the bound: with three entries and four slots, the last slot is left
  // untouched.
  for (size_t i = 0; i < std::min(lineup.heros.size(), lobbySlots.size()); ++i) {
    std::string& id = lineup.heros[i];
    LobbySlotController& slot = *lobbySlots[i];
    // A slot that already shows a plant is kept without comparing ids, so an editor that changes
    // to another lineup has to call EmptySlots first.
    if (!id.empty() && slot.CurrentState() != SlotState::Emty) continue;
    if (const auto plant = id.empty() ? nullptr : Database().GetPlantData(id); plant && plant->IsLive()) {
      slot.SetupData(plant);
    } else {
      // Only a plant that was found but is dead has a mark to take off; an empty or unknown id
      // goes straight to the clearing. With empty slots and "b" dead, {"a", "", "b"} becomes {"a",
      // "", ""}.
      if (plant) plant->SetInStrategic(lineup.type, false);
      id.clear();
      slot.RemovePlant();
    }
  }
}

void LobbyController::EmptySlots() {
  for (const auto& slot : lobbySlots) slot->RemovePlant();
}

void LobbyController::Handle(const Message& message) {
  const auto* plant = message.Find<std::shared_ptr<PlantData>>(0);
  if (!plant || !*plant) return;
  // The cards of every editor send on one bus, so a closed editor would follow another lineup's taps.
  if (!IsActive()) return;
  // Membership is read before the branches change the lineup, and it keeps a repeated add from
  // giving one plant two slots.
  const bool isMember = strategicData->HasExistPlant((*plant)->id);
  // Equipping places the plant without a save here, while a card's tap goes through AddPlant,
  // which saves.
  if (message.type == ObserverMessageType::OnEquipHero && !isMember) PlacePlant(*plant);
  if (message.type == ObserverMessageType::OnAddPlantToStrategic && !isMember) AddPlant(*plant);
  if (message.type == ObserverMessageType::OnRemovePlantFromStrategic) RemovePlant(**plant);
}

void LobbyController::AddPlant(const std::shared_ptr<PlantData>& plantData) {
  if (PlacePlant(plantData)) LevelDataController::SaveStrategic(*strategicData);
}

bool LobbyController::PlacePlant(const std::shared_ptr<PlantData>& plant) {
  // Searching for the empty id finds the first free entry: {"a", "", "b", ""} gives slot 1, and a
  // full lineup gives no slot.
  const auto slot = SlotOf("");
  if (!plant || !plant->IsLive() || !slot) return false;
  // All the refusals are behind, so the widget, the record and the mark change together. The power
  // comes last because it reads the new entry.
  lobbySlots[*slot]->SetupData(plant);
  strategicData->heros[*slot] = plant->id;
  MarkPlantInStrategic(*plant, true);
  UpdateTeamPower();
  return true;
}

void LobbyController::RemovePlant(PlantData& plant) {
  const auto slot = SlotOf(plant.id);
  // A plant that is dead or has no entry is passed over, and nothing is cleared or saved for it.
  if (!plant.IsLive() || !slot) return;
  lobbySlots[*slot]->RemovePlant();
  strategicData->heros[*slot].clear();
  MarkPlantInStrategic(plant, false);
  UpdateTeamPower();
  LevelDataController::SaveStrategic(*strategicData);
}

void LobbyController::MarkPlantInStrategic(PlantData& plantData, bool isMark) const {
  plantData.SetInStrategic(strategicData->type, isMark);
}

void LobbyController::Swap(int firstSlot, int secondSlot) {
  // Only the record is exchanged here; the slots and figures follow in
  // LobbyPlantController::SwapParent.
  strategicData->SwapPlantInStrategic(firstSlot, secondSlot);
}

std::optional<size_t> LobbyController::SlotOf(std::string_view plantId) const {
  // Entries beyond the last slot are not searched, so a returned index is valid in both `heros`
  // and `lobbySlots`.
  for (size_t i = 0; i < std::min(strategicData->heros.size(), lobbySlots.size()); ++i) {
    if (strategicData->heros[i] == plantId) return i;
  }
  return std::nullopt;
}

// Items ------------------------------------------------------------------------------------------------------------

void LobbyController::InitSelectedItemInStrategic() {
  for (size_t i = 0; i < std::min(strategicData->items.size(), selectItemBtns.size()); ++i) {
    std::string& type = strategicData->items[i];
    const auto item = type.empty() ? nullptr : Database().GetStorageItemWithId(type);
    // An entry stays only if the item is in storage, some of it is left and the button accepts it.
    // A stored item with quantity 0 has its entry blanked and its button emptied.
    if (item && item->quantity > 0 && selectItemBtns[i]->AddItem(*item)) continue;
    type.clear();
    selectItemBtns[i]->RemoveItem();
  }
}

void LobbyController::AddItem(const ItemData& itemData) {
  const int slot = GetEmptySlotIndex();
  if (slot != kNoItemSlot && selectItemBtns[slot]->AddItem(itemData)) {
    // The name is taken from the button after it has accepted the item, so the record repeats what
    // the slot holds.
    strategicData->items.at(slot) = EnumName(selectItemBtns[slot]->Itemtype());
  }
}

bool LobbyController::AddItem(ItemType itemType, int quantity, int limit, int slotIndex) {
  // kNoItemSlot works both ways: as an argument it asks for the first free slot, and as a search
  // result it means there is none. In that case 99 fails the range check below and the method
  // returns false.
  const int slot = slotIndex == kNoItemSlot ? GetEmptySlotIndex() : slotIndex;
  if (slot < 0 || slot >= std::ssize(selectItemBtns)) return false;
  selectItemBtns[slot]->AddItem(itemType, quantity, limit);
  strategicData->items.at(slot) = EnumName(itemType);
  return true;
}

void LobbyController::RemoveItem(const ItemData& itemData) {
  // A type name that does not parse to an ItemType is ignored.
  if (const auto type = ParseEnum<ItemType>(itemData.type)) RemoveItem(*type);
}

void LobbyController::RemoveItem(ItemType itemType) {
  for (size_t i = 0; i < selectItemBtns.size(); ++i) {
    // The loop goes on after a match, so if several slots hold the type, all of them are emptied
    // together with their entries.
    if (!selectItemBtns[i]->IsFilled() || selectItemBtns[i]->Itemtype() != itemType) continue;
    selectItemBtns[i]->RemoveItem();
    strategicData->items.at(i).clear();
  }
}

void LobbyController::RemoveAllItem() {
  for (const auto& slot : selectItemBtns) slot->RemoveItem();
}

int LobbyController::GetEmptySlotIndex() const {
  for (int i = 0; i < std::ssize(selectItemBtns); ++i) {
    // The buttons decide what is free, not `items`, so a button and its entry have to be changed
    // together.
    if (!selectItemBtns[i]->IsFilled()) return i;
  }
  return kNoItemSlot;
}

}  // namespace qm
