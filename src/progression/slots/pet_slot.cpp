/*
 * Shows a plant's pet and sends its changes to the server. A tap opens the selector, whose
 * callbacks come back here and start an equip or an unequip. Each posts a request, waits, and on a
 * grant books the pets' status and the plant's pet, stats and skill on the cached records and
 * sends messages about the change. Both hold on to the plant they were started for, since the slot
 * may be given another one while they wait. Without a grant the slot is drawn again from the
 * cached plant.
 */
#include "progression/slots/pet_slot.h"

#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"
#include "progression/slots/pet_selector.h"

namespace qm {
namespace {

/// The server's way of saying that this client is too old: the pet is taken off.
constexpr int kForcedUpdate = 603;

// A missing pet is skipped, so the result of a database lookup can be passed straight in.
void SetStatus(const std::shared_ptr<PetData>& pet, OrbStatus status) {
  if (pet) pet->status = EnumName(status);
}

bool HasId(const std::shared_ptr<PetData>& pet) { return pet && !pet->id.empty(); }

/// The parts of a plant's skill that a pet changes.
void TakePetSkill(SkillData& skill, const SkillData& answered) {
  // The other fields of the cached skill keep their values, which is why the answer is not copied
  // whole.
  skill.active = answered.active;
  skill.hasUpFromPET = answered.hasUpFromPET;
}

}  // namespace

QM_COMPONENT(PetSlotController);

void PetSlotController::Describe(Schema<PetSlotController>& schema) {
  using Self = PetSlotController;
  schema.Base<EquipmentSlot>().Field("petSelector", &Self::petSelector);
  schema.Handler("OnSelect", &Self::OnSelect).Handler("OnClickRemovePet", &Self::OnClickRemovePet);
}

void PetSlotController::OnEnable() {
  if (petSelector) petSelector->SetActive(false);
}

void PetSlotController::InitSlot(std::shared_ptr<PlantData> plant) {
  plantData = std::move(plant);
  GetNode().SetActive(true);
  // Kept even when its id is empty, so later code asks HasId instead of testing the pointer alone.
  petData = plantData->pet;
  highlightGo->SetActive(false);
  if (HasId(petData)) return AddPet(petData);
  SetCurrentState(emptyState);
}

void PetSlotController::AddPet(std::shared_ptr<PetData> pet) {
  if (!pet || pet->star == 0) return SetCurrentState(emptyState);
  petData = std::move(pet);
  ShowFilled(Portrait(petData->skinId), petData->rarity, petData->star);
}

// A plant that the cache does not hold leaves the slot as it is.
void PetSlotController::RedrawFromCache(const std::string& plantId) {
  if (const auto cached = Database().GetPlantData(plantId)) InitSlot(cached);
}

void PetSlotController::OnSelect() {
  if (!plantData) return;
  Highlight();
  const Ref<PetSlotController> self = this;
  petSelector->InitPanel(
      petData,
      [self](std::shared_ptr<PetData> pet) {
        if (self) self->RequestAddPet(std::move(pet));
      },
      [self] {
        if (self) self->RemovePet();
      },
      [self] {
        if (self) self->OnCancel();
      },
      [self](std::shared_ptr<PetData> pet) {
        if (self) self->OnSuccessfullyEvolvePet(std::move(pet));
      });
}

void PetSlotController::OnSuccessfullyEvolvePet(std::shared_ptr<PetData> pet) {
  // The selector also evolves the pets that lie in the storage, which this slot does not show.
  if (pet && HasId(petData) && pet->id == petData->id) AddPet(std::move(pet));
}

void PetSlotController::RequestAddPet(std::shared_ptr<PetData> pet) {
  if (!plantData) return;
  if (!pet) return SetCurrentState(emptyState);
  EquipAsync(std::move(pet));
}

Task<> PetSlotController::EquipAsync(std::shared_ptr<PetData> newPet) {
  const Ref<PetSlotController> self = this;
  const LoadingVeil veil;
  // Held for the length of the wait: InitSlot or another request may replace the members before
  // the answer comes.
  const std::shared_ptr<PlantData> plant = plantData;
  const std::shared_ptr<PetData> previous = petData;
  const AddPetRequestData request{.heroId = plant->id, .petId = newPet->id};

  bool granted = false;
  co_await Api().PostDataToServer(
      Subdirectory::AddPet, ToJson(request),
      [&](const std::string& text) {
        const auto answer = ReadGranted<PlantData>(text);
        // An answer for another plant counts as not granted, so the redraw after the wait restores
        // the slot.
        if (!answer || answer->id != plant->id) return;
        granted = true;
        // The old pet is freed before the new one is marked: if both are the same record, it ends
        // as used.
        if (HasId(previous)) SetStatus(Database().GetPet(previous->id), OrbStatus::unused);
        if (self) self->AddPet(answer->pet);
        Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {plant->id, answer});
        const auto cachedPet = Database().GetPet(newPet->id);
        SetStatus(cachedPet, OrbStatus::used);
        if (const auto cached = Database().GetPlantData(plant->id)) {
          if (self) self->plantData = cached;
          if (cachedPet) cached->pet = cachedPet;
          cached->stats = answer->stats;
          TakePetSkill(cached->skill, answer->skill);
        }
        Bus().SendMessage(ObserverMessageType::OnChangePet, {plant->id, cachedPet, answer->skill});
      },
      [&](int status) {
        // Not awaited here: the removal is a request of its own, for the plant and pet that this
        // one started with.
        if (status == kForcedUpdate && self) self->UnequipAsync(plant, previous);
      });
  // The slot may be gone after the wait, and from here on its members are used.
  if (!self) co_return;
  if (!granted) RedrawFromCache(plant->id);
  highlightGo->SetActive(false);
}

void PetSlotController::OnClickRemovePet() {
  if (!plantData) return;
  // Only the state on show changes here; petData stays, so that RemovePet can still name the pet
  // to free.
  SetCurrentState(emptyState);
  RemovePet();
}

void PetSlotController::RemovePet() {
  if (!plantData) return;
  // Without a pet the request is sent all the same; only the booking of a pet's status falls away.
  UnequipAsync(plantData, HasId(petData) ? petData : nullptr);
}

Task<> PetSlotController::UnequipAsync(std::shared_ptr<PlantData> plant, std::shared_ptr<PetData> removed) {
  const Ref<PetSlotController> self = this;
  const LoadingVeil veil;

  bool granted = false;
  co_await Api().PostDataToServer(Subdirectory::RemovePet / plant->id, std::nullopt, [&](const std::string& text) {
    const auto answer = ReadGranted<PlantData>(text);
    if (!answer || answer->id != plant->id) return;
    granted = true;
    if (const auto cached = Database().GetPlantData(plant->id)) {
      if (self) self->plantData = cached;
      cached->pet = nullptr;
      cached->stats = answer->stats;
      TakePetSkill(cached->skill, answer->skill);
    }
    if (removed) SetStatus(Database().GetPet(removed->id), OrbStatus::unused);
    Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {plant->id, answer});
    Bus().SendMessage(ObserverMessageType::OnChangePet, {plant->id, answer->pet, answer->skill});
  });
  if (!self) co_return;
  // After a grant this is the final state; otherwise the redraw below puts the cached pet back.
  petData = nullptr;
  SetCurrentState(emptyState);
  // Until the server agrees, the pet is still there.
  if (!granted) RedrawFromCache(plant->id);
  highlightGo->SetActive(false);
}

}  // namespace qm
