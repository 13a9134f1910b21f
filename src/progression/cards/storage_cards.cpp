/*
 * Fills the storage's orb and pet cards from their records: pictures by rarity and class, name,
 * stars and class text. InitCard is the entry to both; the orb card leaves all but its rim to its
 * base class, while the pet card draws everything itself and keeps the record and the two actions
 * for classes that derive from it.
 */
#include "progression/cards/storage_cards.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

/// Farmer, DPS, Tanker and Supporter, by class number from 1.
constexpr int kClassCount = 4;

}  // namespace

QM_COMPONENT(OrbCardInStorage);
QM_COMPONENT(PetCardInStorage);

void OrbCardInStorage::Describe(Schema<OrbCardInStorage>& schema) {
  schema.Base<OrbCardIngame>().Field("topCardImg", &OrbCardInStorage::topCardImg);
}

void OrbCardInStorage::InitCard(std::shared_ptr<OrbData> orb, Action onSelect, Action onDeselect) {
  OrbCardIngame::InitCard(std::move(orb), std::move(onSelect), std::move(onDeselect));
  // The base call comes first because it takes over the orb: the parameter is null after the move,
  // so the rarity is read from the base's record.
  topCardImg->SetSpriteWithRare(orbData->rarity);
}

void PetCardInStorage::Describe(Schema<PetCardInStorage>& schema) {
  using Self = PetCardInStorage;
  schema.Field("iconPet", &Self::iconPet).Field("bgRarity", &Self::bgRarity).Field("iconClass", &Self::iconClass);
  schema.Field("classBg", &Self::classBg).Field("topImg", &Self::topImg);
  schema.Field("nameText", &Self::nameText).Field("classText", &Self::classText).Field("stars", &Self::stars);
  schema.Handler("OnClickSelectCard", &Self::OnClickSelectCard)
      .Handler("OnClickDeselectCard", &Self::OnClickDeselectCard);
}

void PetCardInStorage::InitCard(std::shared_ptr<PetData> pet, Action onSelect, Action onDeselect) {
  // From here on the record is read through the member, since the parameter is null after the
  // move. A pet is required; nothing below checks for null.
  petData = std::move(pet);
  bgRarity->SetSpriteWithRare(petData->rarity);
  classBg->SetSpriteWithRare(petData->rarity);
  topImg->SetSpriteWithRare(petData->rarity);
  ShowIcon(*iconPet, Portrait(petData->skinId));
  iconClass->SetSpriteWithRare(petData->classType);
  // A name is data and may hold characters that the text would read as markup, hence the escape.
  nameText->SetText(EscapeMarkup(PetCardName(*petData)));
  ShowStars(stars, petData->star);
  InitPetClass(petData->classType);
  OnSelect = std::move(onSelect);
  OnDeselect = std::move(onDeselect);
}

void PetCardInStorage::InitPetClass(int classNumber) {
  // Class 2 looks up "card_class_2"; 0 and 5 fall outside the range and look up nothing.
  if (classNumber >= 1 && classNumber <= kClassCount) {
    classText->SetText(Localize("Common", fmt::format("card_class_{}", classNumber)));
  }
}

std::string PetCardName(const PetData& pet) { return pet.isNFT ? "#" + pet.nftId : pet.name; }

}  // namespace qm
