#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_ui.h"

namespace qm {

class OrbCardInStorage;
class PetCardInStorage;

/// The storage's orbs, from the cache: ordered by rarity when first shown, then as the cache has them. An evolution
/// starts from the orb that was selected.
class StorageOrbTab : public StoragePage {
 public:
  static void Describe(Schema<StorageOrbTab>& schema);

  void InitStoragePage() override { InitOrbStorage(); }
  void InitOrbStorage();
  void ShowInfor(OrbCardInStorage& card);
  void OnClickEvolveOrb();
  void OnClickUse();
  void RefreshOrbStorage() { InitOrbStorage(); }

  /// Ascending, the cache's order kept among equals.
  static RecordList<OrbData> SortedByRarity(RecordList<OrbData> orbs);
  /// Only a common or uncommon orb may go past three stars, and a bound one never evolves here.
  static bool ShowsEvolve(const OrbData& orb);
  /// For a cell that is bound to another row: the frame leaves it.
  void Unframe(Node& card) const { FollowSelection(card, false); }

 private:
  /// Coming back to the storage finds the list as it was left.
  void OnEnable() override { BindCells(); }
  void OnDisable() override;
  void BindCells();
  void OnUpdateItemInfo(OrbCardInStorage& card, int index);

  Template orbCardTemplate;
  Ref<Text> quantityTxt;
  Ref<Node> useBtn, evolBtn;
  Template evolveOrbPanel;
  RecordList<OrbData> itemsArray;
  /// The orb of the card that was selected, as it was when it was.
  std::shared_ptr<OrbData> currentOrb;
  bool hasSort = false;
  int selectedIndex = 0;
};

/// The storage's pets, asked of the server at each opening and ordered by rarity; the info shows both skills.
class StoragePetTab : public StoragePage {
 public:
  static void Describe(Schema<StoragePetTab>& schema);

  void InitStoragePage() override { InitPetStorage(); }
  Task<> InitPetStorage();
  void ShowInfor(PetCardInStorage& card);
  void InitSkillPanel(const PetSkillData& skill);
  void InitSkill(const PetSkillData& skill);
  void OnClickEvolvePet();
  void OnClickUse();
  void RefreshPetStorage() { InitPetStorage(); }

  static RecordList<PetData> SortedByRarity(RecordList<PetData> pets);
  static bool ShowsEvolve(const PetData& pet) { return pet.star <= 3 && pet.nftId.empty(); }
  void Unframe(Node& card) const { FollowSelection(card, false); }

 private:
  void OnEnable() override { BindCells(); }
  void OnDisable() override;
  void BindCells();
  void OnUpdateItemInfo(PetCardInStorage& card, int index);

  Template petCardTemplate;
  Ref<Text> quantityTxt;
  Ref<Node> useBtn, evolBtn, loadingPanel;
  Template evolvePetPanel, skillPanelTemplate;
  Ref<Node> skillPanel;
  RecordList<PetData> petArray;
  std::shared_ptr<PetData> currentPet;
  int selectedIndex = 0;
};

}  // namespace qm
