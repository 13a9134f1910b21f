/*
 * Binds orbs, pets and the requests that equip them to their serialized keys, and decides which
 * pets may be fused.
 */
#include "data/records/plants/equipment.h"

#include "data/records/plants/grades.h"
#include "engine/serial/schema.h"

namespace qm {

// Both `id` and `orbId` are bound because either may carry the identity; Id() and OrbId() fall
// back on each other when one is empty.
void OrbData::Describe(Schema<OrbData>& schema) {
  schema.Field("name", &OrbData::name)
      .Field("star", &OrbData::star)
      .Field("rarity", &OrbData::rarity)
      .Field("classType", &OrbData::classType)
      .Field("timeUpgrade", &OrbData::timeUpgrade)
      .Field("skinId", &OrbData::skinId)
      .Field("stats", &OrbData::stats)
      .Field("skill", &OrbData::skill)
      .Field("status", &OrbData::status)
      .Field("id", &OrbData::id)
      .Field("orbId", &OrbData::orbId)
      .Field("description", &OrbData::description)
      .Field("isNFT", &OrbData::isNFT);
}

void PetData::Describe(Schema<PetData>& schema) {
  schema.Field("id", &PetData::id)
      .Field("nftId", &PetData::nftId)
      .Field("name", &PetData::name)
      .Field("star", &PetData::star)
      .Field("rarity", &PetData::rarity)
      .Field("classType", &PetData::classType)
      .Field("skinId", &PetData::skinId)
      .Field("description", &PetData::description)
      .Field("status", &PetData::status)
      .Field("isNFT", &PetData::isNFT)
      .Field("skill", &PetData::skill);
}

void OrbRequest::Describe(Schema<OrbRequest>& schema) {
  schema.Field("heroId", &OrbRequest::heroId).Field("indexOrb", &OrbRequest::indexOrb);
}

void AddOrbRequest::Describe(Schema<AddOrbRequest>& schema) {
  // Brings in `heroId` and `indexOrb` from the base, so that the request names the plant and the
  // slot as well as the orb.
  schema.Base<OrbRequest>().Field("orbId", &AddOrbRequest::orbId);
}

void AddPetRequestData::Describe(Schema<AddPetRequestData>& schema) {
  schema.Field("heroId", &AddPetRequestData::heroId).Field("petId", &AddPetRequestData::petId);
}

bool PetData::CanFusion() const {
  // The status is compared as text with the enumerator's name, so renaming OrbStatus::used would
  // change the outcome. An empty status counts as not worn. A pet of rarity 4 that is "unused", no
  // NFT and without an `nftId` passes; at rarity 5 it fails.
  return static_cast<RarityEnum>(rarity) != RarityEnum::legendary && status != EnumName(OrbStatus::used) && !isNFT &&
         nftId.empty();
}

}  // namespace qm
