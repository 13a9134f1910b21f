#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "core/audio_controller.h"
#include "core/singleton.h"
#include "data/data_controller.h"
#include "engine/base/random.h"
#include "engine/serial/schema.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "farm/raid/farm_player_selector_panel.h"
#include "farm/raid/raid_slots.h"

namespace qm {

/// What the two raid scenes share: the neighbour's name plate, the board of hidden slots and the backdrop that is up
/// while a raid action runs. One action a visit: each scene's flag is set by the first tap and cleared only when the
/// server refused it, or when nothing was sent, so that the player may pick again.
template <class Self, class Slot>
class RaidManager : public Singleton<Self> {
 public:
  static void DescribeBoard(Schema<Self>& schema) {
    schema.Field("bgAudioClip", &Self::bgAudioClip).Field("blurBg", &Self::blurBg);
    schema.Field("neighborInfor", &Self::neighborInfor).Field("farmSlots", &Self::farmSlots);
    schema.Field("titleTxt", &Self::titleTxt).Field("hintTxt", &Self::hintTxt);
  }

  /// Covers every slot again; their numbers stay.
  void ResetSlotAndShuffle() {
    for (const auto& slot : farmSlots) slot->ResetStatus();
  }
  /// Deals the numbers 0 to count - 1 out to the slots in a random order.
  void shuffleSlot() {
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < std::ssize(farmSlots); ++i) keyed.emplace_back(Random::Range(0.f, 1.f), i);
    std::ranges::sort(keyed);
    for (size_t i = 0; i < farmSlots.size(); ++i) farmSlots[i]->SetId(keyed[i].second);
  }
  /// Puts the chosen slot last in the board's order, so that it is revealed last.
  void MoveSelectedSlotToEnd(const Slot& slot) {
    if (farmSlots.empty()) return;
    size_t found = 0;
    for (size_t i = 0; i < farmSlots.size(); ++i) {
      if (farmSlots[i]->GetId() == slot.GetId()) found = i;
    }
    std::swap(farmSlots[found], farmSlots.back());
  }
  /// Turns the board over one slot at a time, in board order, matching the answer's slots by their index.
  Task<> RefreshSlot(RecordList<FarmStealSlotData> slots) {
    const std::vector<Ref<Slot>> board = farmSlots;
    for (const auto& slot : board) {
      for (const auto& shown : slots) {
        if (shown->index != slot->GetId()) continue;
        slot->InitData(*shown);
        co_await Delay(kTurnMilliseconds);
      }
    }
  }

  const std::vector<Ref<Slot>>& Board() const { return farmSlots; }

  /// Says how the raid ended where the board said how to make it: the ribbon takes the outcome's title, and its hint
  /// the outcome's line, both keys of "Farming" as "fm_raid_<outcome>_title" and "fm_raid_<outcome>".
  void TellOutcome(std::string_view outcome) {
    if (titleTxt) titleTxt->SetText(Localize("Farming", fmt::format("fm_raid_{}_title", outcome)));
    if (hintTxt) hintTxt->SetText(Localize("Farming", fmt::format("fm_raid_{}", outcome)));
  }

 protected:
  static constexpr int kTurnMilliseconds = 300;

  /// The action of the visit has been taken, and runs under the backdrop.
  void Raided(bool& taken) {
    taken = true;
    blurBg->SetActive(true);
  }
  void CompleteRaid() { blurBg->SetActive(false); }
  /// The action may be taken again, on a covered board.
  void ResetRaidTurn(bool& taken) {
    taken = false;
    ResetSlotAndShuffle();
    blurBg->SetActive(false);
  }

  void OnStart() override {
    neighborInfor->InitData(Data().GetSelectedNeighbor());
    Audio().PlayMusic(bgAudioClip);
  }

  Sound bgAudioClip;
  Ref<Node> blurBg;
  Ref<FarmPlayerInfo> neighborInfor;
  std::vector<Ref<Slot>> farmSlots;
  /// The ribbon's title and the line below it, which first tell how to raid.
  Ref<Text> titleTxt, hintTxt;
};

/// The scene "FarmingAttack": a neighbour's farm, where one slot may be attacked.
class FarmingAttackManager : public RaidManager<FarmingAttackManager, FarmAtkSlotController> {
 public:
  static void Describe(Schema<FarmingAttackManager>& schema) { DescribeBoard(schema); }

  bool CanAttack() const { return !hadAttacked; }
  void Attacked() { Raided(hadAttacked); }
  void CompleteAttack() { CompleteRaid(); }
  void ResetAttackTurn() { ResetRaidTurn(hadAttacked); }

 private:
  bool hadAttacked = false;
};

/// The scene "FarmingSteal": a neighbour's farm, where one slot may be stolen from.
class FarmingStealManager : public RaidManager<FarmingStealManager, FarmStealSlotController> {
 public:
  static void Describe(Schema<FarmingStealManager>& schema) {
    DescribeBoard(schema);
    schema.Handler("BackToFarm", &FarmingStealManager::BackToFarm);
  }

  bool CanSteal() const { return !hadStolen; }
  void Steal() { Raided(hadStolen); }
  void CompleteSteal() { CompleteRaid(); }
  void ResetStealTurn() { ResetRaidTurn(hadStolen); }
  void BackToFarm();

 private:
  bool hadStolen = false;
};

/// Points the guided first raid at one slot of the board, when the spin that won it was the tutorial's.
class RaidTutorialPanel : public Component {
 public:
  static void DescribePanel(auto& schema, auto slotField) {
    schema.Field("tutPanel", &RaidTutorialPanel::tutPanel).Field("focusMask", &RaidTutorialPanel::focusMask);
    schema.Field("focusBtn", &RaidTutorialPanel::focusBtn).Field("slot", slotField);
  }

 protected:
  void OnStart() override;
  virtual Node& Target() const = 0;

  Ref<Node> tutPanel, focusMask, focusBtn;
};

class FarmAttackTutorialPanel : public RaidTutorialPanel {
 public:
  static void Describe(Schema<FarmAttackTutorialPanel>& schema);
  void OnClickAttack();

 private:
  Node& Target() const override { return slot->GetNode(); }
  Ref<FarmAtkSlotController> slot;
};

class FarmStealTutorialPanel : public RaidTutorialPanel {
 public:
  static void Describe(Schema<FarmStealTutorialPanel>& schema);
  void OnClickSteal();

 private:
  Node& Target() const override { return slot->GetNode(); }
  Ref<FarmStealSlotController> slot;
};

}  // namespace qm
