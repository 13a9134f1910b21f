#pragma once

#include "data/records/plants/pet_skill_data.h"
#include "data/records/plants/plant_stats.h"
#include "data/records/plants/skill_data.h"

namespace qm {

/// The names are the `status` texts of orbs and pets: worn by a plant, or lying in the storage.
enum class OrbStatus { used, unused };

/// An orb. One with no stars stands for an empty slot.
struct OrbData {
  static void Describe(Schema<OrbData>& schema);

  /// An answer may give the identity under either key.
  const std::string& Id() const { return id.empty() ? orbId : id; }
  const std::string& OrbId() const { return orbId.empty() ? id : orbId; }

  std::string name;
  int star = 0;
  int rarity = 0;
  int classType = 0;
  float timeUpgrade = 0;
  std::string skinId;
  PlantStats stats;
  BasePassiveSkillData skill;
  std::string status;
  std::string id;
  std::string orbId;
  std::string description;
  bool isNFT = false;
};

/// A pet. One with no stars stands for an empty slot.
struct PetData {
  static void Describe(Schema<PetData>& schema);

  bool CanFusion() const;

  std::string id;
  std::string nftId;
  std::string name;
  int star = 0;
  int rarity = 0;
  int classType = 0;
  /// The skeleton and its skin, joined by "_".
  std::string skinId;
  std::string description;
  std::string status;
  bool isNFT = false;
  PetSkillData skill;
};

/// Takes the orb out of a plant's slot.
struct OrbRequest {
  static void Describe(Schema<OrbRequest>& schema);

  std::string heroId;
  int indexOrb = 0;
};

struct AddOrbRequest : OrbRequest {
  static void Describe(Schema<AddOrbRequest>& schema);

  std::string orbId;
};

struct AddPetRequestData {
  static void Describe(Schema<AddPetRequestData>& schema);

  std::string heroId;
  std::string petId;
};

}  // namespace qm
