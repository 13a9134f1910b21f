#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"

namespace qm {

class ActivePetSkillUI;
class Button;
class OptimizedScrollRect;
class PassivePetSkillUI;
class PetMiniCard;
class SelectPlantIcon;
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

/// The list of pets that the slot may take: its own first, then every pet that no plant carries. It lives in the plant
/// detail screen, hidden until the slot opens it, and hides itself after each outcome.
class PetSelectorController : public Component {
 public:
  static void Describe(Schema<PetSelectorController>& schema);

  void InitPanel(std::shared_ptr<PetData> crrPetData, PetAction onEquipPet, Action onUnEquipPet, Action onCancel,
                 PetAction onSuccessEvolvePet);
  void OnEquipPet(std::shared_ptr<PetData> pet);
  void OnUnEquipPet();
  /// The pet evolution's callback; unlike the orb selector's, it closes at once.
  void OnSuccessEvolOrb(std::shared_ptr<PetData> pet);
  void OnClickClose();

  const RecordList<PetData>& GetPetDatas() const { return petDatas; }

 private:
  void OnDisable() override;
  void OnUpdateItemInfo(PetMiniCard& card, int index);
  void ShowDetail(int index);
  Task<> MarkFirstCell();

  Template petCardTemplate;
  Ref<PetSelectorDetailController> petDetaiPanel;
  Ref<SelectPlantIcon> selectedPetIcon;
  Ref<OptimizedScrollRect> scrollRect;

  RecordList<PetData> petDatas;
  std::shared_ptr<PetData> crrPetData;
  PetAction onEquipPetCallback, onSuccessEvolPetCallback;
  Action onUnEquipPetCallback, onCancelCallback;
  int openings = 0;
};

/// The pets that the slot may take: its own, when it has one with an id, and then those that no plant carries.
RecordList<PetData> SelectablePets(const std::shared_ptr<PetData>& slotPet, const RecordList<PetData>& unused);

/// Whether the selector offers to evolve the pet: not bound, and below the top stars, of any rarity.
bool CanEvolveInSelector(const PetData& pet);

}  // namespace qm
