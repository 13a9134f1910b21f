#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/slots/slot_selector.h"

namespace qm {

class ActivePetSkillUI;
class Button;
class PassivePetSkillUI;
class PetMiniCard;
class Text;

using PetAction = std::function<void(std::shared_ptr<PetData>)>;

/// The pet beside the selector's list, with its two skills and what may be done with it.
class PetSelectorDetailController : public Component {
 public:
  static void Describe(Schema<PetSelectorDetailController>& schema);

  /// `crrPetData` is the slot's pet, which is offered to be taken away; any other is offered to be given.
  void SetupData(const std::shared_ptr<PetData>& crrPetData, std::shared_ptr<PetData> shown, Action onEquip,
                 Action onUnEquip, PetAction onEvol);
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickEvol();

 private:
  Ref<PetMiniCard> crrPetCard;
  Ref<Text> petNameTxt;
  Ref<Button> evolBtn, equipBtn, unEquipBtn;
  Ref<ActivePetSkillUI> activeSkillUI;
  Ref<PassivePetSkillUI> passiveSkillUI;
  Template evolvePetPanel;

  std::shared_ptr<PetData> petData;
  Action onEquipPetCallback, onUnEquipPetCallback;
  PetAction onEvolPetCallback;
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

/// The pets that the slot may take: its own, when it has one with an id, and then those that no plant carries.
RecordList<PetData> SelectablePets(const std::shared_ptr<PetData>& slotPet, const RecordList<PetData>& unused);

/// Whether the selector offers to evolve the pet: not bound, and below the top stars, of any rarity.
bool CanEvolveInSelector(const PetData& pet);

}  // namespace qm
