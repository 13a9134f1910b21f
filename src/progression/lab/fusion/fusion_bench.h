/*
 * Runs a fusion tab for whatever material its Kind describes. Cards and slots do not call the
 * bench to change its contents: they send the add and remove topics on the bus, and Handle turns
 * these into Add and RemoveCardAtSlot, which keep quantity, price and the preview in step. A tap
 * on the button settles the price, then gold or gems, and FusionAsync posts the three ids. The
 * answer opens the result panel, whose callback leads through the refunds to a reload of the
 * materials. Refs taken before a wait are tested after it, as the tab may be gone by then.
 */
#pragma once

#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/template.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/lab/fusion/fusion_list.h"
#include "progression/lab/fusion/fusion_records.h"
#include "progression/lab/fusion/fusion_result.h"
#include "progression/lab/fusion/fusion_room.h"
#include "progression/lab/fusion/fusion_slot.h"
#include "ui/distribute_image.h"
#include "ui/guards.h"

namespace qm {

/// The tab: three slots, the preview of the rarity aimed at with its cost and chance, and the fusion.
template <class Kind>
class FusionBench : public Component, public IMessageHandle {
 public:
  using Record = typename Kind::Record;
  using Slot = FusionSlot<Kind>;

  // clasImg is not registered here, so it stays unset unless a derived class fills it.
  static void Describe(Schema<FusionBench>& schema) {
    schema.Field("fusionSlots", &FusionBench::fusionSlots)
        .Field("fusionList", &FusionBench::fusionList)
        .Field("fusionBtn", &FusionBench::fusionBtn)
        .Field("fusionFxPanel", &FusionBench::fusionFxPanel)
        .Field("resultCard", &FusionBench::resultCard)
        .Field("successRateTxt", &FusionBench::successRateTxt)
        .Field("preDescriptionTxt", &FusionBench::preDescriptionTxt)
        .Field("costTxt", &FusionBench::costTxt)
        .Field("guidePanel", &FusionBench::guidePanel)
        .Field("resultRarityTxt", &FusionBench::resultRarityTxt)
        .Field("bgImg", &FusionBench::bgImg)
        .Field("topImg", &FusionBench::topImg)
        .Handler("OnClickFusion", &FusionBench::OnClickFusion)
        .Handler("OnClickGuide", &FusionBench::OnClickGuide);
  }

  // The two topics carry different payloads at index 0: a removal brings the id as a string, an
  // addition the shared record itself. A message without the expected payload is ignored.
  void Handle(const Message& message) override {
    if (message.type == Kind::kRemove) {
      const auto* id = message.Find<std::string>(0);
      if (!id || id->empty()) return;
      // The search goes on after a match, so each filled slot with this id is emptied. Free slots
      // are skipped before their id is compared.
      for (const auto& slot : fusionSlots) {
        if (!slot->CanAdd() && slot->GetId() == *id) RemoveCardAtSlot(*slot);
      }
    } else if (message.type == Kind::kAdd) {
      if (const auto* record = message.Find<std::shared_ptr<Record>>(0); record && *record) Add(*record);
    }
  }

  bool CanAdd() const {
    return std::ranges::any_of(fusionSlots, [](const auto& slot) { return slot->CanAdd(); });
  }
  bool HasExistId(std::string_view id) const {
    return std::ranges::any_of(fusionSlots, [&](const auto& slot) { return !slot->CanAdd() && slot->GetId() == id; });
  }
  // Takes the first free slot in field order: with the first and third filled, the record goes to
  // the second. When none is free it returns before quantity changes, so the count still equals
  // the filled slots.
  void Add(const std::shared_ptr<Record>& record) {
    const auto slot = std::ranges::find_if(fusionSlots, [](const auto& each) { return each->CanAdd(); });
    if (slot == fusionSlots.end()) return;
    ++quantity;
    (*slot)->Add(record);
    price = GetCost(Kind::Rarity(*record));
    successRateTxt->SetActive(true);
    preDescriptionTxt->SetActive(false);
    ShowPreview(Kind::Rarity(*record));
  }
  // The slot is emptied before the rarity is read, so the price and preview follow from the
  // materials that remain. With the last one gone the rarity is 0, the price 0, and the hint text
  // replaces the chance.
  void RemoveCardAtSlot(Slot& slot) {
    --quantity;
    slot.Remove();
    const int rarity = GetRarityBase();
    price = rarity != 0 ? GetCost(rarity) : 0;
    successRateTxt->SetActive(quantity > 0);
    preDescriptionTxt->SetActive(quantity <= 0);
    ShowPreview(rarity);
    fusionList->OnCheckRarity();
  }
  // Goes over the bus instead of emptying the slot directly, so that the material's card in the
  // list hears of it too and drops its tick.
  void OnClickRemoveCard(Slot& slot) { Bus().SendMessage(Kind::kRemove, {slot.GetId()}); }
  // The rarity of the first slot that has one. 0 means that no slot holds a material, and the
  // preview and the list both read it that way.
  int GetRarityBase() const {
    for (const auto& slot : fusionSlots) {
      if (const int rarity = slot->GetRarity(); rarity != 0) return rarity;
    }
    return 0;
  }
  /// Nothing in a tutorial fusion.
  int GetCost(int rarity) {
    // Tested before the table, so a tutorial fusion neither waits for the table nor shows the
    // placeholder.
    if (IsTutorial()) return 0;
    // The table is looked up by the rarity aimed at, one above the materials': three of rarity 2
    // ask for the cost of rarity 3. GetSuccessRate does the same.
    if (const auto& table = fusionRoom->ConditionData()) return Kind::Gold(*table, rarity + 1);
    // Not awaited: this starts the request and the placeholder is returned at once. OnClickFusion
    // waits for the table before it compares the price with the player's gold.
    fusionRoom->GetConditionData();
    return kUnknownFusionGold;
  }
  int GetSuccessRate(int rarity) {
    if (const auto& table = fusionRoom->ConditionData()) return Kind::Rate(*table, rarity + 1);
    fusionRoom->GetConditionData();
    return 0;
  }
  void UpdateCost(int value) { costTxt->SetText(FormatN0(value)); }
  void UpdateSuccessRateText(int rarity) {
    successRateTxt->SetText(SuccessRateLine(rarity == 0 ? 0 : GetSuccessRate(rarity)));
  }
  void UpdateTargetRarity(int rarity) {
    if (rarity == 0) {
      resultRarityTxt->SetText("???????");
      resultCard->SetActive(false);
      return;
    }
    // While the card is shown, its target is left as it is. Hence the card has to be hidden, by
    // rarity 0 or by ClearFusionMaterialCard, before another rarity can appear on it.
    if (resultCard->IsActive()) return;
    resultCard->SetActive(true);
    for (const auto& image : {bgImg, topImg, clasImg}) {
      if (image) image->SetSpriteWithRare(rarity + 1);
    }
    resultRarityTxt->SetText(TargetRarityName(rarity + 1));
  }
  // FusionAsync reads three slots by index, so the button appears only once the third is filled.
  void UpdateFusionBtnStatus() { fusionBtn->SetActive(quantity > 2); }
  void ClearFusionMaterialCard() {
    for (const auto& slot : fusionSlots) slot->DeselectCard();
    resultCard->SetActive(false);
  }

  /// Sends nothing until the fusion table has given the price, except in a tutorial fusion, where it is 0.
  Task<> OnClickFusion() {
    if (!ClickStampTime.Accept()) co_return;
    const Ref self(this);
    if (!IsTutorial() && !fusionRoom->ConditionData()) {
      // The price shown is a placeholder until the table has come.
      if (!co_await fusionRoom->GetConditionData() || !self) co_return;
      // The slots may have changed while the table was on its way, so the price and chance are
      // worked out again from what they hold now.
      price = GetCost(GetRarityBase());
      UpdateCost(price);
      UpdateSuccessRateText(GetRarityBase());
    }
    const int gold = User().Gold();
    if (gold >= price) {
      FusionAsync();
      co_return;
    }
    // Reached when the gold is below the price, for instance 300 against 500. Too few gems lead to
    // the shop; otherwise the fusion waits for the conversion panel to call back.
    const int gems = MngMenu::GemsForShortfall(price, gold);
    if (User().gem < gems) {
      Ui().ShowTooltip(Localize("Common", "common_no_gold"));
      Menu().OnClickShop(kShopGold);
      co_return;
    }
    Menu().ShowGemConversionPanel(gold, gems, [self] {
      if (self) self->FusionAsync();
    });
  }

  Task<> FusionAsync() {
    const Ref self(this);
    Audio().PlayFusionStartAudio();
    // The ids are copied into the request before the wait, since the slots are cleared once the
    // answer is in.
    const FusionRequest request{fusionSlots[0]->GetId(), fusionSlots[1]->GetId(), fusionSlots[2]->GetId()};
    // What the answer books, whatever the tab shows by then.
    const int spent = price;
    const bool tutorial = IsTutorial();
    {
      const LoadingVeil veil;
      // The callback captures locals by reference. That holds because the post is awaited here,
      // which keeps this coroutine's frame alive until it is done.
      co_await Api().PostDataToServer(Kind::kPath, ToJson(request), [&](const std::string& text) {
        // An answer without its record settled nothing that the game could show, and costs nothing.
        const auto data = ReadData<typename Kind::Answer>(text);
        if (!data) return;
        if (self) {
          fusionData = data;
          tutorialDue = tutorial;
          ShowFusionResult(data->success, *data);
        }
        // Stands outside the test of self, so the gold is booked even if the tab was destroyed
        // meanwhile. It does not look at success either: a failed fusion costs the same.
        if (MngMenu::Instance) Menu().SpentGolds(spent, Kind::kSource);
      });
    }
    // Runs after any answer, including one without a record, so the slots end up deselected either
    // way.
    if (self) ClearFusionMaterialCard();
  }

  void ShowFusionResult(bool success, const typename Kind::Answer& data) {
    const Ref<Node> panel = Menu().ShowPopup(fusionFxPanel);
    if (!panel) return;
    const Ref self(this);
    panel->Get<FusionResult<Kind>>()->InitFxPanel(success, data, [self] {
      if (self) self->ReceiveCrystal();
    });
  }

  // Called back by the result panel. With nothing to refund the list is reloaded straight away;
  // otherwise the reload waits until the reward popup calls back.
  void ReceiveCrystal() {
    RecordList<TypeValueData> entries = fusionData ? FusionRefunds(*fusionData) : RecordList<TypeValueData>{};
    if (entries.empty()) {
      UpdateMaterialList();
      return;
    }
    const Ref self(this);
    Menu().OnShowReward(std::move(entries), nullptr, [self] {
      if (self) self->UpdateMaterialList();
    });
  }

  Task<> UpdateMaterialList() {
    const Ref self(this);
    {
      const LoadingVeil veil;
      co_await Kind::Reload();
      if (!self) co_return;
      fusionList->UpdateList();
    }
    // The flag is cleared before the hook runs, so one tutorial fusion reports its end once, and
    // later reloads do not repeat it.
    if (std::exchange(tutorialDue, false)) OnTutorialFusionDone();
  }

  void OnClickGuide() { Menu().ShowPopup(guidePanel); }

  int Price() const { return price; }
  int Quantity() const { return quantity; }
  const Ref<FusionList<Kind>>& List() const { return fusionList; }

 protected:
  /// A kind with a tutorial fuses for nothing while it runs, and hears when that fusion's materials are listed again.
  virtual bool IsTutorial() const { return false; }
  virtual void OnTutorialFusionDone() {}

  /// The class's picture on the result, for a kind whose materials have a class.
  Ref<DistributeImage> clasImg;
  Ref<FusionList<Kind>> fusionList;
  // The number of filled slots, raised in Add and lowered in RemoveCardAtSlot.
  int quantity = 0;

 private:
  // Subscribes for the component's whole life, unlike the cards, which listen only while enabled.
  // The bench must sit below a FusionRoom, which holds the fusion table.
  void OnCreate() override {
    fusionRoom = this->GetNode().template GetInParents<FusionRoom>();
    Bus().AddSubcriber(Kind::kAdd, this);
    Bus().AddSubcriber(Kind::kRemove, this);
  }
  void OnDestroy() override {
    Bus().RemoveSubcriber(Kind::kAdd, this);
    Bus().RemoveSubcriber(Kind::kRemove, this);
  }
  void OnEnable() override {
    // Clearing the slots tells the cards over the bus, but a card that is not enabled is not
    // subscribed. The list is therefore asked to take the ticks off its cards directly.
    ClearFusionMaterialCard();
    fusionList->DeselectAllCard();
  }
  // Expects price to be set already, as it prints the field and does not work it out from the
  // rarity.
  void ShowPreview(int rarity) {
    UpdateCost(price);
    UpdateSuccessRateText(rarity);
    UpdateTargetRarity(rarity);
    UpdateFusionBtnStatus();
  }

  Ref<FusionRoom> fusionRoom;
  std::vector<Ref<Slot>> fusionSlots{3};
  Ref<Node> fusionBtn;
  Template fusionFxPanel;
  Ref<Node> resultCard;
  Ref<Text> successRateTxt, preDescriptionTxt, costTxt;
  Template guidePanel;
  Ref<Text> resultRarityTxt;
  Ref<DistributeImage> bgImg, topImg;
  // The last answer, kept because ReceiveCrystal needs it only later, when the result panel calls
  // back.
  std::shared_ptr<typename Kind::Answer> fusionData;
  TapGuard ClickStampTime;
  int price = 0;
  /// The tutorial as it was when the last fusion was sent: its end follows that fusion's reload.
  bool tutorialDue = false;
};

}  // namespace qm
