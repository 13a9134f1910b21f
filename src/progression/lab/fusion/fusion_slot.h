/*
 * Holds one material of a fusion and keeps its card and link picture in step with it. The slot
 * counts as taken exactly while `material` is set, which Add does and both Remove and DeselectCard
 * undo. A tap on the remove button changes nothing here: it is passed up the node tree to the
 * bench, together with the slot itself.
 */
#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/image.h"
#include "progression/lab/fusion/fusion_card.h"

namespace qm {

/// The bench that the family's parts report to, defined in fusion_bench.h.
template <class Kind>
class FusionBench;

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
  // Unlike Remove, this does not switch the card's node off; it only tells the card that it is
  // deselected.
  void DeselectCard() {
    card->OnClickDeselectCard();
    material = nullptr;
    DisableHighLightLink();
  }
  bool CanAdd() const { return !material; }
  std::string GetId() const { return material ? std::string(Kind::Id(*material)) : std::string(); }
  int GetRarity() const { return material ? Kind::Rarity(*material) : 0; }
  void HighLightLink() {
    // Entry 1 is the lit link and entry 0 the unlit one. With fewer than two pictures the image
    // stays as it is.
    if (fusionLinkSprites.size() > 1) fusionLinkImg->SetPicture(fusionLinkSprites[1]);
  }
  void DisableHighLightLink() {
    if (!fusionLinkSprites.empty()) fusionLinkImg->SetPicture(fusionLinkSprites[0]);
  }

 private:
  void OnClickRemove() {
    // The bench is only declared above. The call compiles because it depends on `Kind`, so the
    // full bench must be known where the slot is instantiated.
    if (const auto found = this->GetNode().template GetInParents<FusionBench<Kind>>()) found->OnClickRemoveCard(*this);
  }

  std::shared_ptr<Record> material;
  Ref<Image> fusionLinkImg;
  std::vector<Picture> fusionLinkSprites;

 protected:
  Ref<FusionCard<Kind>> card;
};

}  // namespace qm
