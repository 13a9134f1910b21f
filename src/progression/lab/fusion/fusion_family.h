#pragma once

#include <array>

#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/lab/fusion/fusion_records.h"
#include "progression/lab/fusion/fusion_room.h"
#include "ui/distribute_image.h"
#include "ui/guards.h"
#include "ui/optimized_scroll_rect.h"

// The orb and the pet fusion: the plant fusion's bench, slots, cards, list and result, for a kind of material that a
// `Kind` describes. A kind names its record, the card it builds on, its bus topics, its table lookups, its request,
// and how it reloads its materials. Each tab's own classes name the family's members after what it fuses.
namespace qm {

template <class Kind>
class FusionBench;

/// A kind whose result shows what came back in full names its `Detail` panel, the panel's field and how it fills it.
template <class Kind>
concept HasFusionDetail = requires { typename Kind::Detail; };
template <class Kind>
struct FusionDetailPanel {
  using type = Node;
};
template <HasFusionDetail Kind>
struct FusionDetailPanel<Kind> {
  using type = typename Kind::Detail;
};

/// A material's card in the list, in a slot and on the result. A tap reports on the bus.
template <class Kind>
class FusionCard : public Kind::CardBase, public IMessageHandle {
 public:
  using Record = typename Kind::Record;

  static void Describe(Schema<FusionCard>& schema) {
    schema.template Base<typename Kind::CardBase>()
        .Field("blurGo", &FusionCard::blurGo)
        .Field("tickGo", &FusionCard::tickGo)
        .Handler("OnClickSelectCard", &FusionCard::OnClickSelectCard)
        .Handler("OnClickDeselectCard", &FusionCard::OnClickDeselectCard);
  }

  void InitCard(std::shared_ptr<Record> record, Action onSelect, Action onDeselect) override {
    shown = record;
    Kind::CardBase::InitCard(std::move(record), {}, {});
    this->OnSelect = std::move(onSelect);
    this->OnDeselect = std::move(onDeselect);
    tickGo->SetActive(HasSelected());
  }

  const std::shared_ptr<Record>& Shown() const { return shown; }
  bool Shows(std::string_view id) const { return Shown() && !id.empty() && Kind::Id(*Shown()) == id; }

  Ref<FusionBench<Kind>> Bench() {
    if (!bench) bench = FindFirst<FusionBench<Kind>>();
    return bench;
  }
  bool CanAdd() {
    const auto found = Bench();
    return found && found->CanAdd();
  }
  bool HasSelected() {
    const auto found = Bench();
    return found && Shown() && found->HasExistId(Kind::Id(*Shown()));
  }

  void OnClickSelectCard() override {
    if (!Shown()) return;
    if (!CanAdd()) return Ui().ShowTooltip(Localize("Common", "common_fullslot"));
    Bus().SendMessage(Kind::kAdd, {Shown()});
    if (this->OnSelect) this->OnSelect();
    TickCard();
  }

  void OnClickDeselectCard() override {
    if (!Shown()) return;
    Bus().SendMessage(Kind::kRemove, {std::string(Kind::Id(*Shown()))});
    RemoveFusion();
  }

  void RemoveFusion() {
    DisableTickCard();
    if (this->OnDeselect) this->OnDeselect();
  }

  /// 0 uncovers the card; another rarity covers it unless it is the material's.
  void CheckRarity(int rarity) { blurGo->SetActive(rarity != 0 && Shown() && Kind::Rarity(*Shown()) != rarity); }
  void TickCard() { tickGo->SetActive(true); }
  void DisableTickCard() { tickGo->SetActive(false); }
  void BlurCard() { blurGo->SetActive(true); }
  void NoBlurCard() { blurGo->SetActive(false); }
  /// Forgets the material, so that a hidden slot card sends nothing for it.
  void Forget() { shown = nullptr; }

  void Handle(const Message& message) override {
    if (message.type != Kind::kRemove) return;
    const auto* id = message.Find<std::string>(0);
    if (id && Shows(*id)) RemoveFusion();
  }

 private:
  void OnEnable() override { Bus().AddSubcriber(Kind::kRemove, this); }
  void OnDisable() override { Bus().RemoveSubcriber(Kind::kRemove, this); }

  Ref<Node> blurGo, tickGo;
  std::shared_ptr<Record> shown;

 protected:
  Ref<FusionBench<Kind>> bench;
};

/// One of the three material slots.
template <class Kind>
class FusionSlot : public Component {
 public:
  using Record = typename Kind::Record;

  static void Describe(Schema<FusionSlot>& schema) {
    schema.Field("card", &FusionSlot::card)
        .Field("fusionLinkImg", &FusionSlot::fusionLinkImg)
        .Field("fusionLinkSprites", &FusionSlot::fusionLinkSprites)
        .Handler("OnClickRemove", &FusionSlot::OnClickRemove);
  }

  void Add(const std::shared_ptr<Record>& record) {
    material = record;
    card->SetActive(true);
    HighLightLink();
    card->InitCard(record, {}, {});
  }
  void Remove() {
    material = nullptr;
    card->Forget();
    card->SetActive(false);
    DisableHighLightLink();
  }
  void DeselectCard() {
    card->OnClickDeselectCard();
    material = nullptr;
    DisableHighLightLink();
  }
  bool CanAdd() const { return !material; }
  std::string GetId() const { return material ? std::string(Kind::Id(*material)) : std::string(); }
  int GetRarity() const { return material ? Kind::Rarity(*material) : 0; }
  void HighLightLink() {
    if (fusionLinkSprites.size() > 1) fusionLinkImg->SetPicture(fusionLinkSprites[1]);
  }
  void DisableHighLightLink() {
    if (!fusionLinkSprites.empty()) fusionLinkImg->SetPicture(fusionLinkSprites[0]);
  }

 private:
  void OnClickRemove() {
    if (const auto found = this->GetNode().template GetInParents<FusionBench<Kind>>()) found->OnClickRemoveCard(*this);
  }

  std::shared_ptr<Record> material;
  Ref<Image> fusionLinkImg;
  std::vector<Picture> fusionLinkSprites;

 protected:
  Ref<FusionCard<Kind>> card;
};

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
    scrollRect->totalCount = static_cast<int>(records.size());
    scrollRect->RefillCells(0);
  }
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
      if (const auto card = cell.Get<FusionCard<Kind>>(); card && card->Shows(id)) return card;
    }
    return nullptr;
  }

  Ref<Node> OnInstantiate() {
    const Ref<Node> cell = Pools().SpawnUI(cardTemplate, content);
    cell->SetScale(1);
    return cell;
  }
  void OnRelease(Node& cell) { Pools().Despawn(cell); }
  void OnUpdateItemInfo(Node& cell, int index) {
    const auto card = cell.Get<FusionCard<Kind>>();
    if (!card || index < 0 || index >= std::ssize(records)) return;
    const Ref self(this);
    const Action check = [self] {
      if (self) self->OnCheckRarity();
    };
    card->InitCard(records[index], check, check);
    card->CheckRarity(currentRarity);
  }

 private:
  void OnCreate() override { bench = this->GetNode().template GetInParents<FusionBench<Kind>>(); }
  void OnEnable() override { Show(); }
  void OnDisable() override {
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

/// The outcome: the fusion plays out, and at its "oncard" the material that came back rises on its card; OK lets the
/// fusion's light go and shows the detail of what came back, where the kind has one.
template <class Kind>
class FusionResult : public Component {
 public:
  using Record = typename Kind::Record;
  static constexpr std::string_view OnCardEventName = "oncard";

  static void Describe(Schema<FusionResult>& schema) {
    schema.Field("fusionCard", &FusionResult::fusionCard)
        .Field("skeletonGraphic", &FusionResult::skeletonGraphic)
        .Field("OkBtn", &FusionResult::OkBtn)
        .Field("successTitle", &FusionResult::successTitle)
        .Field("failTitle", &FusionResult::failTitle)
        .Field("closeBtn", &FusionResult::closeBtn)
        .Handler("OnClickShowDetail", &FusionResult::OnClickShowDetail)
        .Handler("OnClickClose", &FusionResult::OnClickClose);
    if constexpr (HasFusionDetail<Kind>) schema.Field(Kind::kDetailField, &FusionResult::detail);
  }

  void InitFxPanel(bool success, const typename Kind::Answer& data, Action callback) {
    fusionCallback = std::move(callback);
    skeletonGraphic->onEvent.Connect(this, &FusionResult::OnEvent);
    isSuccess = success;
    ShowFx(success, Kind::Made(data));
  }
  void ShowFx(bool success, const std::shared_ptr<Record>& record) {
    if (record) {
      fusionCard->InitCard(record, {}, {});
      if constexpr (HasFusionDetail<Kind>) {
        if (detail) Kind::InitDetail(*detail, record);
      }
      fusionCard->GetNode().Parent()->SetActive(true);
    }
    if (successTitle) successTitle->SetActive(success);
    if (failTitle) failTitle->SetActive(!success);
    skeletonGraphic->Play(success ? "fusion_success" : "fusion_fail", {.loop = false});
  }
  void OnEvent(const std::string& name) {
    if (name != OnCardEventName) return;
    isSuccess ? Audio().PlayFusionSuccessAudio() : Audio().PlayFusionFailAudio();
    if (fusionCard->Shown()) fusionCard->SetActive(true);
    OkBtn->SetActive(true);
  }
  /// The fusion's light goes; the card stays, or the detail of what came back covers it. Then the panel may be closed.
  void OnClickShowDetail() {
    OkBtn->SetActive(false);
    if (detail && fusionCard->Shown()) {
      skeletonGraphic->SetActive(false);
      detail->SetActive(true);
      return;
    }
    skeletonGraphic->SetEnabled(false);
    if (closeBtn) closeBtn->SetActive(true);
  }
  void OnClickClose() {
    if (fusionCallback) std::exchange(fusionCallback, nullptr)();
    this->GetNode().Destroy();
  }

 private:
  Ref<FusionCard<Kind>> fusionCard;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> OkBtn, successTitle, failTitle, closeBtn;
  Ref<typename FusionDetailPanel<Kind>::type> detail;
  Action fusionCallback;
  bool isSuccess = false;
};

/// The tab: three slots, the preview of the rarity aimed at with its cost and chance, and the fusion.
template <class Kind>
class FusionBench : public Component, public IMessageHandle {
 public:
  using Record = typename Kind::Record;
  using Slot = FusionSlot<Kind>;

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

  void Handle(const Message& message) override {
    if (message.type == Kind::kRemove) {
      const auto* id = message.Find<std::string>(0);
      if (!id || id->empty()) return;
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
  void OnClickRemoveCard(Slot& slot) { Bus().SendMessage(Kind::kRemove, {slot.GetId()}); }
  int GetRarityBase() const {
    for (const auto& slot : fusionSlots) {
      if (const int rarity = slot->GetRarity(); rarity != 0) return rarity;
    }
    return 0;
  }
  /// Nothing in a tutorial fusion.
  int GetCost(int rarity) {
    if (IsTutorial()) return 0;
    if (const auto& table = fusionRoom->ConditionData()) return Kind::Gold(*table, rarity + 1);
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
    if (resultCard->IsActive()) return;
    resultCard->SetActive(true);
    for (const auto& image : {bgImg, topImg, clasImg}) {
      if (image) image->SetSpriteWithRare(rarity + 1);
    }
    resultRarityTxt->SetText(TargetRarityName(rarity + 1));
  }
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
      price = GetCost(GetRarityBase());
      UpdateCost(price);
      UpdateSuccessRateText(GetRarityBase());
    }
    const int gold = User().Gold();
    if (gold >= price) {
      FusionAsync();
      co_return;
    }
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
    const FusionRequest request{fusionSlots[0]->GetId(), fusionSlots[1]->GetId(), fusionSlots[2]->GetId()};
    // What the answer books, whatever the tab shows by then.
    const int spent = price;
    const bool tutorial = IsTutorial();
    {
      const LoadingVeil veil;
      co_await Api().PostDataToServer(Kind::kPath, ToJson(request), [&](const std::string& text) {
        // An answer without its record settled nothing that the game could show, and costs nothing.
        const auto data = ReadData<typename Kind::Answer>(text);
        if (!data) return;
        if (self) {
          fusionData = data;
          tutorialDue = tutorial;
          ShowFusionResult(data->success, *data);
        }
        if (MngMenu::Instance) Menu().SpentGolds(spent, Kind::kSource);
      });
    }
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
  int quantity = 0;

 private:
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
    ClearFusionMaterialCard();
    fusionList->DeselectAllCard();
  }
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
  std::shared_ptr<typename Kind::Answer> fusionData;
  TapGuard ClickStampTime;
  int price = 0;
  /// The tutorial as it was when the last fusion was sent: its end follows that fusion's reload.
  bool tutorialDue = false;
};

}  // namespace qm
