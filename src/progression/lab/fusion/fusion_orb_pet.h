#pragma once

#include "cards/orb_cards.h"
#include "progression/cards/storage_cards.h"
#include "progression/lab/fusion/fusion_family.h"
#include "progression/lab/hatching/pet_reward_panel.h"

// The orb and the pet tabs of the fusion room.
namespace qm {

struct OrbFusion {
  using Record = OrbData;
  using CardBase = OrbCardIngame;
  using Answer = FusionOrbData;
  static constexpr ObserverMessageType kAdd = ObserverMessageType::Add_Fusion_Orb;
  static constexpr ObserverMessageType kRemove = ObserverMessageType::Remove_Fusion_Orb;
  static constexpr const Endpoint& kPath = Subdirectory::FusionOrb;
  static constexpr std::string_view kSource = "fusionOrb";

  /// An orb without an `id` is known by its `orbId`.
  static std::string_view Id(const OrbData& orb) { return orb.Id(); }
  static int Rarity(const OrbData& orb) { return orb.rarity; }
  static RecordList<OrbData> Offered() { return Database().GetOrbCanFusion(); }
  static const RecordList<OrbData>& Cached() { return *Database().orbs; }
  static Task<> Reload() { co_await Database().GetOrbsTask(); }
  static int Gold(const FusionConditionsData& table, int rarity) { return table.GetGoldToFusionOrb(rarity); }
  static int Rate(const FusionConditionsData& table, int rarity) { return table.GetSuccessRateToFusionOrb(rarity); }
  static const std::shared_ptr<OrbData>& Made(const FusionOrbData& answer) { return answer.orb; }
};

struct PetFusion {
  using Record = PetData;
  using CardBase = PetCardInStorage;
  using Answer = FusionPetData;
  using Detail = PetRewardPanel;
  static constexpr std::string_view kDetailField = "petDetail";
  static constexpr ObserverMessageType kAdd = ObserverMessageType::Add_Fusion_Pet;
  static constexpr ObserverMessageType kRemove = ObserverMessageType::Remove_Fusion_Pet;
  static constexpr const Endpoint& kPath = Subdirectory::FusionPet;
  static constexpr std::string_view kSource = "fusionPet";

  static std::string_view Id(const PetData& pet) { return pet.id; }
  static int Rarity(const PetData& pet) { return pet.rarity; }
  static RecordList<PetData> Offered() { return Database().GetPetCanFusion(); }
  static const RecordList<PetData>& Cached() { return *Database().pets; }
  static Task<> Reload() { co_await Database().GetPetsData(); }
  static int Gold(const FusionConditionsData& table, int rarity) { return table.GetGoldToFusionPet(rarity); }
  static int Rate(const FusionConditionsData& table, int rarity) { return table.GetSuccessRateToFusionPet(rarity); }
  static const std::shared_ptr<PetData>& Made(const FusionPetData& answer) { return answer.pet; }
  static void InitDetail(PetRewardPanel& panel, const std::shared_ptr<PetData>& pet) { panel.InitDetail(pet); }
};

using FusionOrbController = FusionBench<OrbFusion>;
using FusionOrbSlotController = FusionSlot<OrbFusion>;
using FusionOrbCardController = FusionCard<OrbFusion>;
using FusionOrbsListController = FusionList<OrbFusion>;
using FusionOrbResultPanelController = FusionResult<OrbFusion>;

using FusionPetController = FusionBench<PetFusion>;
using FusionPetSlotController = FusionSlot<PetFusion>;
using FusionPetCardController = FusionCard<PetFusion>;
using FusionPetListController = FusionList<PetFusion>;
using FusionPetResultPanelController = FusionResult<PetFusion>;

}  // namespace qm
