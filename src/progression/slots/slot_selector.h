#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "cards/select_plant_icon.h"
#include "data/records/plants/equipment.h"
#include "data/shared_list.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "menu/shell/mng_menu.h"
#include "ui/optimized_scroll_rect.h"

// What the orb and pet selectors share: the list of what a slot may take and the detail beside it.
namespace qm {

/// The id by which a slot knows its orb or pet.
inline std::string_view SlotId(const OrbData& orb) { return orb.Id(); }
inline std::string_view SlotId(const PetData& pet) { return pet.id; }

/// What a slot may take: its own record, when it has one with an id, and then the unused ones.
template <class Record>
RecordList<Record> Selectable(const std::shared_ptr<Record>& slotRecord, const RecordList<Record>& unused) {
  RecordList<Record> listed;
  if (slotRecord && !SlotId(*slotRecord).empty()) listed.push_back(slotRecord);
  listed.insert(listed.end(), unused.begin(), unused.end());
  return listed;
}

/// What the orb and pet selectors' detail panels share: the record shown beside the list, with the buttons that put it
/// on the slot, take the slot's own off, or open its evolution, which the record's `CanEvolveInSelector` allows. A
/// panel draws its record. `EvolvePanel` is the evolution popup, which hands an `EvolveAnswer` to the evolve callback.
template <class Record, class EvolveAnswer, class EvolvePanel>
class SlotDetail : public Component {
 public:
  using EvolveAction = std::function<void(std::shared_ptr<EvolveAnswer>)>;

  /// The buttons and their handlers; each panel adds its own fields, and names its evolution popup.
  static void Describe(Schema<SlotDetail>& schema) {
    schema.Field("evolBtn", &SlotDetail::evolBtn)
        .Field("equipBtn", &SlotDetail::equipBtn)
        .Field("unEquipBtn", &SlotDetail::unEquipBtn)
        .Handler("OnClickEquip", &SlotDetail::OnClickEquip)
        .Handler("OnClickUnEquip", &SlotDetail::OnClickUnEquip)
        .Handler("OnClickEvol", &SlotDetail::OnClickEvol);
  }

  /// `current` is the calling slot's record, which is offered to be taken off; any other is offered to be put on.
  void SetupData(const std::shared_ptr<Record>& current, std::shared_ptr<Record> record, Action onEquip,
                 Action onUnEquip, EvolveAction onEvol) {
    const bool isCurrent = current && SlotId(*record) == SlotId(*current);
    equipBtn->SetActive(!isCurrent);
    unEquipBtn->SetActive(isCurrent);

    onEquipCallback = std::move(onEquip);
    onUnEquipCallback = std::move(onUnEquip);
    onEvolCallback = std::move(onEvol);
    shown = std::move(record);
    evolBtn->SetActive(CanEvolveInSelector(*shown));
    Draw(shown);
    SetActive(true);
  }

  void OnClickEquip() {
    if (onEquipCallback) onEquipCallback();
  }

  void OnClickUnEquip() {
    if (onUnEquipCallback) onUnEquipCallback();
  }

  void OnClickEvol() {
    if (!shown || !IsOffered(evolvePanel)) return;
    if (const auto panel = Menu().ShowPopup(evolvePanel)) {
      panel->GetInChildren<EvolvePanel>()->InitData(shown, onEvolCallback);
    }
  }

 protected:
  /// Draws the shown record: its texts and its card.
  virtual void Draw(const std::shared_ptr<Record>& record) = 0;

  Template evolvePanel;
  /// Each panel also knows them by the names of what it shows.
  Action onEquipCallback, onUnEquipCallback;
  EvolveAction onEvolCallback;

 private:
  Ref<Button> evolBtn, equipBtn, unEquipBtn;
  std::shared_ptr<Record> shown;
};

/// What the orb and pet selectors share: the list of what a slot may take, its own first, each cell showing its record
/// in the detail beside the list, and outcomes that hide the selector. It lives in the plant detail screen, hidden
/// until a slot opens it. `Detail` is the panel beside the list. Each selector names the list and the evolve callback
/// after what it lists.
template <class Record, class Card, class Detail>
class SlotSelector : public Component {
 public:
  using RecordAction = std::function<void(std::shared_ptr<Record>)>;

  void OnClickClose() {
    if (onCancelCallback) onCancelCallback();
    SetActive(false);
  }

 protected:
  /// Shows what a slot that holds `slot`, or none, may take of the `unused` records.
  void Open(std::shared_ptr<Record> slot, const RecordList<Record>& unused, RecordAction onEquip, Action onUnEquip,
            Action onCancel, RecordAction onSuccessEvolve) {
    slotRecord = std::move(slot);
    onEquipCallback = std::move(onEquip);
    onUnEquipCallback = std::move(onUnEquip);
    onCancelCallback = std::move(onCancel);
    onSuccessEvolveCallback = std::move(onSuccessEvolve);
    SetActive(true);

    records = Selectable(slotRecord, unused);
    ++openings;
    scrollRect->template Bind<Card>(cardTemplate, records.size(),
                                    [this](Card& card, int index) { OnUpdateItemInfo(card, index); });
    if (records.empty()) {
      detailPanel->SetActive(false);
      selectedIcon->SetActive(false);
      return;
    }
    ShowDetail(kFirst);
    MarkFirstCell();
  }

  /// Shows the record of that cell in the detail, with what may be done with it.
  virtual void ShowDetail(int index) = 0;
  virtual void DrawCard(Card& card, const std::shared_ptr<Record>& record) = 0;

  void Equip(std::shared_ptr<Record> record) {
    if (onEquipCallback) onEquipCallback(std::move(record));
    SetActive(false);
  }

  void UnEquip() {
    if (onUnEquipCallback) onUnEquipCallback();
    SetActive(false);
  }

  void OnDisable() override {
    scrollRect->ClearCells();
    selectedIcon->SetActive(false);
  }

  Template cardTemplate;
  Ref<Detail> detailPanel;
  Ref<SelectPlantIcon> selectedIcon;
  Ref<OptimizedScrollRect> scrollRect;

  RecordList<Record> records;
  std::shared_ptr<Record> slotRecord;
  RecordAction onEquipCallback, onSuccessEvolveCallback;
  Action onUnEquipCallback, onCancelCallback;

 private:
  static constexpr int kFirst = 0;
  static constexpr int kMarkDelayMilliseconds = 220;

  /// The first cell is marked once the list has settled, unless the selector was opened again or closed meanwhile.
  Task<> MarkFirstCell() {
    const Ref<SlotSelector> self = this;
    const int opening = openings;
    co_await Delay(kMarkDelayMilliseconds);
    if (!self || opening != openings || !IsActive()) co_return;
    if (const auto cell = scrollRect->CellOf(kFirst)) selectedIcon->OnSelect(cell, kFirst);
  }

  void OnUpdateItemInfo(Card& card, int index) {
    DrawCard(card, records.at(index));
    if (const auto button = card.GetNode().template GetInChildren<Button>()) {
      button->onClick.Clear();
      button->onClick.Connect(this, [this, index, cell = Ref<Node>(card.GetNode())] {
        ShowDetail(index);
        if (cell) selectedIcon->OnSelect(cell, index);
      });
    }
    selectedIcon->SetPosition(card.GetNode(), index);
  }

  /// Counts the openings, so that a late mark does not land in a list that was refilled since.
  int openings = 0;
};

}  // namespace qm
