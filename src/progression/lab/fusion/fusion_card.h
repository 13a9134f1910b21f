#pragma once

#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"

namespace qm {

/// The bench that the family's parts report to, defined in fusion_bench.h.
template <class Kind>
class FusionBench;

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

}  // namespace qm
