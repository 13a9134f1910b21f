/*
 * Shows the materials offered for fusion in a scroll view that reuses its cells. Enabling the list
 * hooks up the scroll view's callbacks, loads the materials if the cache is empty, and refills the
 * cells from records by index. Each card gets a callback that reads the slots' rarity from the
 * bench again, so one selection covers or uncovers the whole list. Disabling it clears the cells
 * and unhooks the callbacks.
 */
#pragma once

#include <algorithm>

#include "core/smart_pool.h"
#include "data/records/record_list.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/lab/fusion/fusion_card.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

/// The bench that the family's parts report to, defined in fusion_bench.h.
template <class Kind>
class FusionBench;

/// The materials that may be fused, as a recycling list, covered when their rarity is not the slots'.
template <class Kind>
class FusionList : public Component {
 public:
  using Record = typename Kind::Record;

  static void Describe(Schema<FusionList>& schema) {
    schema.Field("cardTemplate", &FusionList::cardTemplate)
        .Field("content", &FusionList::content)
        .Field("scrollRect", &FusionList::scrollRect);
  }

  void UpdateList() {
    records = Kind::Offered();
    // The records and their count are replaced before the refill, which asks for cells by index.
    scrollRect->totalCount = static_cast<int>(records.size());
    scrollRect->RefillCells(0);
  }
  // Without a bench the rarity is 0, which uncovers the cards. The value is kept for cells that
  // are filled later, while scrolling.
  void OnCheckRarity() {
    currentRarity = bench ? bench->GetRarityBase() : 0;
    ForEachCard([&](FusionCard<Kind>& card) { card.CheckRarity(currentRarity); });
  }
  void DeselectAllCard() {
    ForEachCard([](FusionCard<Kind>& card) { card.DisableTickCard(); });
  }
  void InitList() { UpdateList(); }
  void DisableCardList() { this->SetActive(false); }
  /// Scrolls the list to the material, when it lists it.
  void ScrollTo(std::string_view id) {
    const auto found = std::ranges::find_if(records, [&](const auto& each) { return Kind::Id(*each) == id; });
    if (found != records.end()) scrollRect->SrollToCell(static_cast<int>(found - records.begin()), kSeekSpeed);
  }
  /// Scrolls to the material, and gives its card if that exists already.
  Ref<FusionCard<Kind>> CardOf(std::string_view id) {
    ScrollTo(id);
    for (const Node& cell : content->Children()) {
      // Only cells that exist now are searched, so a material scrolled to but not yet laid out
      // gives null.
      if (const auto card = cell.Get<FusionCard<Kind>>(); card && card->Shows(id)) return card;
    }
    return nullptr;
  }

  Ref<Node> OnInstantiate() {
    const Ref<Node> cell = Pools().SpawnUI(cardTemplate, content);
    // A pooled cell may return with another scale than it should have in the list.
    cell->SetScale(1);
    return cell;
  }
  void OnRelease(Node& cell) { Pools().Despawn(cell); }
  void OnUpdateItemInfo(Node& cell, int index) {
    const auto card = cell.Get<FusionCard<Kind>>();
    // Guards against an index that no longer fits the records.
    if (!card || index < 0 || index >= std::ssize(records)) return;
    const Ref self(this);
    const Action check = [self] {
      if (self) self->OnCheckRarity();
    };
    card->InitCard(records[index], check, check);
    // A reused cell still wears the cover of its previous material.
    card->CheckRarity(currentRarity);
  }

 private:
  void OnCreate() override { bench = this->GetNode().template GetInParents<FusionBench<Kind>>(); }
  void OnEnable() override { Show(); }
  void OnDisable() override {
    // Cleared while OnRelease is still set, so that released cells can go back to the pool.
    scrollRect->ClearCells();
    scrollRect->OnInstantiate = nullptr;
    scrollRect->OnRelease = nullptr;
    scrollRect->OnUpdateItemInfo = nullptr;
  }
  Task<> Show() {
    const Ref self(this);
    scrollRect->OnInstantiate = [self] { return self ? self->OnInstantiate() : nullptr; };
    scrollRect->OnRelease = [self](Node& cell) {
      if (self) self->OnRelease(cell);
    };
    scrollRect->OnUpdateItemInfo = [self](Node& cell, int index) {
      if (self) self->OnUpdateItemInfo(cell, index);
    };
    // Nothing cached yet: the materials are asked for first.
    if (Kind::Cached().empty()) co_await Kind::Reload();
    // The list may have been destroyed during the reload.
    if (self) UpdateList();
  }
  template <class Visit>
  void ForEachCard(Visit visit) {
    for (const Node& cell : content->Children()) {
      if (const auto card = cell.Get<FusionCard<Kind>>()) visit(*card);
    }
  }

  /// Fast enough to arrive at once.
  static constexpr float kSeekSpeed = 100000;

  Template cardTemplate;
  Ref<Node> content;
  Ref<OptimizedScrollRect> scrollRect;
  int currentRarity = 0;

 protected:
  Ref<FusionBench<Kind>> bench;
  RecordList<Record> records;
};

}  // namespace qm
