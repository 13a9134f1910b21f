#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/slots/slot_selector.h"

namespace qm {

class ActivePetSkillUI;
class EvolvePetPanelController;
class PassivePetSkillUI;
class PetMiniCard;
class Text;

using PetAction = std::function<void(std::shared_ptr<PetData>)>;

/// Whether the selector offers to evolve the pet: not bound, and below the top stars, of any rarity.
bool CanEvolveInSelector(const PetData& pet);

/// The pet beside the selector's list, with its two skills.
class PetSelectorDetailController : public SlotDetail<PetData, PetData, EvolvePetPanelController> {
 public:
  static void Describe(Schema<PetSelectorDetailController>& schema);

 private:
  void Draw(const std::shared_ptr<PetData>& petData) override;

  Ref<PetMiniCard> crrPetCard;
  Ref<Text> petNameTxt;
  Ref<ActivePetSkillUI> activeSkillUI;
  Ref<PassivePetSkillUI> passiveSkillUI;
  Action& onEquipPetCallback = onEquipCallback;
  Action& onUnEquipPetCallback = onUnEquipCallback;
  EvolveAction& onEvolPetCallback = onEvolCallback;
};

/// The list of pets that the slot may take: its own first, then every pet that no plant carries.
class PetSelectorController : public SlotSelector<PetData, PetMiniCard, PetSelectorDetailController> {
 public:
  static void Describe(Schema<PetSelectorController>& schema);

  void InitPanel(std::shared_ptr<PetData> crrPetData, PetAction onEquipPet, Action onUnEquipPet, Action onCancel,
                 PetAction onSuccessEvolvePet);
  void OnEquipPet(std::shared_ptr<PetData> pet) { Equip(std::move(pet)); }
  void OnUnEquipPet() { UnEquip(); }
  /// The pet evolution's callback; unlike the orb selector's, it closes at once.
  void OnSuccessEvolOrb(std::shared_ptr<PetData> pet);

  const RecordList<PetData>& GetPetDatas() const { return petDatas; }

 private:
  void ShowDetail(int index) override;
  void DrawCard(PetMiniCard& card, const std::shared_ptr<PetData>& pet) override;

  RecordList<PetData>& petDatas = records;
  PetAction& onSuccessEvolPetCallback = onSuccessEvolveCallback;
};

}  // namespace qm
