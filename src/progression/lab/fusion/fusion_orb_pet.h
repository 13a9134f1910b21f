/*
 * Fits the fusion family to orbs and pets. OrbFusion and PetFusion hold no state: their static
 * members tell the templates which records, bus topics, request and table lookups to use. The
 * controller classes below them add no behaviour, only names: their methods forward to the
 * family's, and their reference members are bound to the base's fields. A change in how a tab
 * works therefore belongs in the family's templates, where it reaches both materials.
 */
#pragma once

#include "cards/orb_cards.h"
#include "progression/cards/storage_cards.h"
#include "progression/lab/fusion/fusion_family.h"
#include "progression/lab/hatching/pet_reward_panel.h"

// The orb and the pet tabs of the fusion room.
namespace qm {

// Has no Detail, kDetailField or InitDetail, unlike PetFusion, so an orb result comes without a
// detail panel.
struct OrbFusion {
  using Record = OrbData;
  using CardBase = OrbCardIngame;
  using Answer = FusionOrbData;
  // Each kind needs topics of its own. With shared ones, the orb bench would also act on messages
  // meant for pets.
  static constexpr ObserverMessageType kAdd = ObserverMessageType::Add_Fusion_Orb;
  static constexpr ObserverMessageType kRemove = ObserverMessageType::Remove_Fusion_Orb;
  static constexpr const Endpoint& kPath = Subdirectory::FusionOrb;
  static constexpr std::string_view kSource = "fusionOrb";

  /// An orb without an `id` is known by its `orbId`.
  static std::string_view Id(const OrbData& orb) { return orb.Id(); }
  static int Rarity(const OrbData& orb) { return orb.rarity; }
  static RecordList<OrbData> Offered() { return Database().GetOrbCanFusion(); }
  // A reference to the database's own list, not a copy; the pointer must be set when this is
  // called. The material list tests it for emptiness to decide whether to call Reload.
  static const RecordList<OrbData>& Cached() { return *Database().orbs; }
  static Task<> Reload() { co_await Database().GetOrbsTask(); }
  // The rarity is that of the result, as the bench adds 1 before it calls: orbs of rarity 1 look
  // up 2. The same goes for Rate.
  static int Gold(const FusionConditionsData& table, int rarity) { return table.GetGoldToFusionOrb(rarity); }
  static int Rate(const FusionConditionsData& table, int rarity) { return table.GetSuccessRateToFusionOrb(rarity); }
  // Refers into the answer, so it must not be kept longer than the answer lives.
  static const std::shared_ptr<OrbData>& Made(const FusionOrbData& answer) { return answer.orb; }
};

struct PetFusion {
  using Record = PetData;
  using CardBase = PetCardInStorage;
  using Answer = FusionPetData;
  using Detail = PetRewardPanel;
  // The name under which the detail panel is registered as a field, so it has to match the scene
  // data.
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
  // Lets the result template fill the panel without knowing its type.
  static void InitDetail(PetRewardPanel& panel, const std::shared_ptr<PetData>& pet) { panel.InitDetail(pet); }
};

// Each tab's classes are the family's, under the names that the tab gives its materials.

class FusionOrbController : public FusionBench<OrbFusion> {
 public:
  // Passes on the base's fields and handlers, so the scene binds them under the family's names and
  // not under the orb names below.
  static void Describe(Schema<FusionOrbController>& schema) { schema.Base<FusionBench<OrbFusion>>(); }

  bool CanAddOrb() const { return CanAdd(); }
  void AddOrb(const std::shared_ptr<OrbData>& orb) { Add(orb); }
  bool HasExistOrbId(std::string_view id) const { return HasExistId(id); }
  // Awaits the reload and then refills the list. The list's own UpdateOrbList refills from what
  // the database already offers.
  Task<> UpdateOrbList() { return UpdateMaterialList(); }

  // Bound to the base's field, which is constructed first. Both names are one object, so a write
  // through either is seen by the other.
  Ref<FusionList<OrbFusion>>& fusionOrbList = fusionList;
  // Counts the filled slots for the base too; writing here changes when the fusion button shows.
  int& orbQuantity = quantity;
};

class FusionOrbSlotController : public FusionSlot<OrbFusion> {
 public:
  static void Describe(Schema<FusionOrbSlotController>& schema) { schema.Base<FusionSlot<OrbFusion>>(); }

  void AddOrb(const std::shared_ptr<OrbData>& orb) { Add(orb); }
  void RemoveOrb() { Remove(); }
  bool CanAddOrb() const { return CanAdd(); }
  std::string GetOrbId() const { return GetId(); }

  Ref<FusionCard<OrbFusion>>& orbCard = card;
};

class FusionOrbCardController : public FusionCard<OrbFusion> {
 public:
  static void Describe(Schema<FusionOrbCardController>& schema) { schema.Base<FusionCard<OrbFusion>>(); }

  bool CanAddOrb() { return CanAdd(); }
  void RemoveFusionOrb() { RemoveFusion(); }

  // Stays null until the base's Bench() has looked the bench up, so go through that method rather
  // than read this early.
  Ref<FusionBench<OrbFusion>>& fusionOrbController = bench;
};

class FusionOrbsListController : public FusionList<OrbFusion> {
 public:
  static void Describe(Schema<FusionOrbsListController>& schema) { schema.Base<FusionList<OrbFusion>>(); }

  void UpdateOrbList() { UpdateList(); }

  // Set when the list is created, from its parents, and not searched for on demand as in the card.
  Ref<FusionBench<OrbFusion>>& fusionOrbController = bench;
  // Stays valid when UpdateList assigns new records, since it refers to the field and not to its
  // contents.
  RecordList<OrbData>& orbDatas = records;
};

using FusionOrbResultPanelController = FusionResult<OrbFusion>;

class FusionPetController : public FusionBench<PetFusion> {
 public:
  static void Describe(Schema<FusionPetController>& schema) { schema.Base<FusionBench<PetFusion>>(); }

  bool CanAddPet() const { return CanAdd(); }
  void AddPet(const std::shared_ptr<PetData>& pet) { Add(pet); }
  bool HasExistPetId(std::string_view id) const { return HasExistId(id); }
  // As with orbs, this one reloads first, while UpdatePetList on the list only refills.
  Task<> UpdatePetList() { return UpdateMaterialList(); }

  Ref<FusionList<PetFusion>>& fusionPetList = fusionList;
  // The base's count under another name, not a second counter.
  int& petQuantity = quantity;
};

class FusionPetSlotController : public FusionSlot<PetFusion> {
 public:
  static void Describe(Schema<FusionPetSlotController>& schema) { schema.Base<FusionSlot<PetFusion>>(); }

  void AddPet(const std::shared_ptr<PetData>& pet) { Add(pet); }
  void RemovePet() { Remove(); }
  bool CanAddPet() const { return CanAdd(); }
  std::string GetPetId() const { return GetId(); }

  Ref<FusionCard<PetFusion>>& petCard = card;
};

class FusionPetCardController : public FusionCard<PetFusion> {
 public:
  static void Describe(Schema<FusionPetCardController>& schema) { schema.Base<FusionCard<PetFusion>>(); }

  bool CanAddPet() { return CanAdd(); }
  void RemoveFusionPet() { RemoveFusion(); }

  // Null until Bench() is first called, as in the orb card.
  Ref<FusionBench<PetFusion>>& fusionPetController = bench;
};

class FusionPetListController : public FusionList<PetFusion> {
 public:
  static void Describe(Schema<FusionPetListController>& schema) { schema.Base<FusionList<PetFusion>>(); }

  void UpdatePetList() { UpdateList(); }

  Ref<FusionBench<PetFusion>>& fusionPetController = bench;
  RecordList<PetData>& petDatas = records;
};

using FusionPetResultPanelController = FusionResult<PetFusion>;

}  // namespace qm
