#pragma once

#include "cards/select_plant_icon.h"
#include "data/shared_list.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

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
  /// Shows `listed` for a slot that holds `slot`, or none.
  void Open(std::shared_ptr<Record> slot, RecordList<Record> listed, RecordAction onEquip, Action onUnEquip,
            Action onCancel, RecordAction onSuccessEvolve) {
    slotRecord = std::move(slot);
    onEquipCallback = std::move(onEquip);
    onUnEquipCallback = std::move(onUnEquip);
    onCancelCallback = std::move(onCancel);
    onSuccessEvolveCallback = std::move(onSuccessEvolve);
    SetActive(true);

    records = std::move(listed);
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
