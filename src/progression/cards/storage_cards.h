// The cards of the storage's orb and pet tabs, which the evolution panels draw too.
#pragma once

#include "cards/orb_cards.h"
#include "data/records/plants/equipment.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class DistributeImage;
class Image;
class Text;

/// An orb as the storage lists it: the template progression/cards/orb_card, the card of an orb with a rim in its
/// rarity's colour. Only draws; taps are its list's.
class OrbCardInStorage : public OrbCardIngame {
 public:
  static void Describe(Schema<OrbCardInStorage>& schema);

  void InitCard(std::shared_ptr<OrbData> orb, Action onSelect, Action onDeselect) override;

 private:
  Ref<DistributeImage> topCardImg;
};

/// A pet as the storage lists it: the template progression/cards/pet_card. The fusion card derives from it.
class PetCardInStorage : public Component {
 public:
  static void Describe(Schema<PetCardInStorage>& schema);

  virtual void InitCard(std::shared_ptr<PetData> pet, Action onSelect, Action onDeselect);
  virtual void OnClickSelectCard() {}
  virtual void OnClickDeselectCard() {}
  /// Names the class; a number that is no class leaves the text as it was.
  void InitPetClass(int classNumber);
  const std::shared_ptr<PetData>& GetPetData() const { return petData; }

 protected:
  std::shared_ptr<PetData> petData;
  Action OnSelect, OnDeselect;

 private:
  Ref<Image> iconPet;
  Ref<DistributeImage> bgRarity, iconClass, classBg, topImg;
  Ref<Text> nameText, classText;
  std::vector<Ref<Node>> stars;
};

/// What a pet's card calls it: "#" and its token number for a bound pet, its name otherwise.
std::string PetCardName(const PetData& pet);

}  // namespace qm
