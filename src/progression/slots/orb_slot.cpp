/*
 * Shows one orb slot of a plant and has the server put orbs on and take them off. InitOrbSlot
 * picks the locked, empty or filled state; OnSelect opens the selector, whose callbacks return to
 * this slot. `plantData` and `orbData` are what the slot shows, while the database holds the
 * cached records that a granted answer is written into. A change that is not granted is undone by
 * redrawing from that cache, so the cache must not be altered before the server agrees.
 */
#include "progression/slots/orb_slot.h"

#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"
#include "progression/slots/orb_selector.h"

namespace qm {
namespace {

/// The server's way of saying that this client is too old: the orb on show is taken off.
constexpr int kForcedUpdate = 603;

void SetStatus(const std::shared_ptr<OrbData>& orb, OrbStatus status) {
  // The status is stored as the enumerator's name. Null is let through, so callers can pass the
  // result of a lookup directly.
  if (orb) orb->status = EnumName(status);
}

/// The plant's entry at that slot, the list growing to reach it.
std::shared_ptr<OrbData>& OrbAt(PlantData& plant, int index) {
  // With one entry and index 2 the list grows to 3, and entry 1 stays null as an empty slot. The
  // reference returned is valid only until the list grows again.
  if (std::ssize(plant.orbs) <= index) plant.orbs.resize(index + 1);
  return plant.orbs[index];
}

/// Tells the menu that a plant's orbs changed, with the record that the server answered.
void AnnounceOrbChange(const std::string& plantId, const std::shared_ptr<PlantData>& answer) {
  Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {plantId, answer});
  Bus().SendMessage(ObserverMessageType::OnChangeOrb, {plantId, answer});
}

/// Writes what an equip changed into the cached plant, which it gives; null when the cache has no such plant.
std::shared_ptr<PlantData> BookOrb(const std::string& plantId, int index, const std::shared_ptr<OrbData>& orb,
                                   const PlantData& answer) {
  const auto cached = Database().GetPlantData(plantId);
  if (!cached) return nullptr;
  // An orb that the cache does not know leaves the entry as it was, while the stats and the skill
  // still follow the answer.
  if (orb) OrbAt(*cached, index) = orb;
  cached->stats = answer.stats;
  cached->skill = answer.skill;
  return cached;
}

}  // namespace

QM_COMPONENT(OrbSlot);

void OrbSlot::Describe(Schema<OrbSlot>& schema) {
  using Self = OrbSlot;
  schema.Base<EquipmentSlot>().Field("orbSlotIndex", &Self::orbSlotIndex).Field("orbSelector", &Self::orbSelector);
  schema.Field("lockState", &Self::lockState);
  schema.Handler("OnSelect", &Self::OnSelect);
}

void OrbSlot::OnEnable() {
  if (orbSelector) orbSelector->SetActive(false);
}

void OrbSlot::InitOrbSlot(std::shared_ptr<PlantData> plant) {
  plantData = std::move(plant);
  highlightGo->SetActive(false);
  // `orbslot` is the number of open slots and the index counts from 0: with 2 open, indexes 0 and
  // 1 are usable and index 2 is locked.
  if (plantData->orbslot <= orbSlotIndex) {
    orbData = nullptr;
    return SetCurrentState(lockState);
  }

  GetNode().SetActive(true);
  const auto worn = plantData->GetOrbDataAtIndex(orbSlotIndex);
  // The plant's entry serves only for its id; what is drawn is the cached orb. If the lookup gives
  // null, AddOrb shows the slot as empty.
  if (worn) return AddOrb(Database().GetOrbWithId(worn->Id()));
  ShowEmpty();
}

void OrbSlot::AddOrb(std::shared_ptr<OrbData> orb) {
  // A record with 0 stars counts as no orb.
  if (!orb || orb->star == 0) return ShowEmpty();
  orbData = std::move(orb);
  ShowFilled(OrbIcon(orbData->skinId), orbData->rarity, orbData->star);
}

void OrbSlot::ShowEmpty() {
  orbData = nullptr;
  SetCurrentState(emptyState);
}

void OrbSlot::RedrawFromCache(const std::string& plantId) {
  // If the cache has no such plant, the slot keeps what it shows.
  if (const auto cached = Database().GetPlantData(plantId)) InitOrbSlot(cached);
}

void OrbSlot::OnSelect() {
  // A locked slot, or one that has not been given a plant, opens no selector.
  if (!plantData || currentState == lockState) return;
  Highlight();
  const Ref<OrbSlot> self = this;
  orbSelector->InitPanel(
      orbData,
      [self](std::shared_ptr<OrbData> orb) {
        if (self) self->RequestAddOrb(std::move(orb));
      },
      [self] {
        if (self) self->RemoveOrb();
      },
      [self] {
        if (self) self->OnCancel();
      },
      [self](std::shared_ptr<OrbData> orb) {
        if (self) self->OnSuccessfullyEvolveOrb(std::move(orb));
      },
      orbSlotIndex);
}

void OrbSlot::OnSuccessfullyEvolveOrb(std::shared_ptr<OrbData> orb) {
  // The selector also evolves the orbs that lie in the storage, which this slot does not show.
  if (orb && orbData && orb->Id() == orbData->Id()) AddOrb(std::move(orb));
}

void OrbSlot::RequestAddOrb(std::shared_ptr<OrbData> orb) {
  if (!plantData) return;
  if (!orb) return ShowEmpty();
  EquipAsync(std::move(orb));
}

Task<> OrbSlot::EquipAsync(std::shared_ptr<OrbData> newOrb) {
  const Ref<OrbSlot> self = this;
  const LoadingVeil veil;
  // The plant, the orb worn so far and the index are kept for the whole request, as the slot may
  // be given another plant before the answer comes.
  const std::shared_ptr<PlantData> plant = plantData;
  const std::shared_ptr<OrbData> previous = orbData;
  const int index = orbSlotIndex;
  AddOrbRequest request;
  request.heroId = plant->id;
  request.indexOrb = index;
  request.orbId = newOrb->Id();

  bool granted = false;
  co_await Api().PostDataToServer(
      Subdirectory::AddOrb, ToJson(request),
      [&](const std::string& text) {
        const auto answer = ReadGranted<PlantData>(text);
        // An answer for another plant counts as a refusal: `granted` stays false and the slot is
        // redrawn from the cache below.
        if (!answer || answer->id != plant->id) return;
        granted = true;
        // The former orb is released before the new one is marked as used. If both are the same
        // orb, it must end as used, which the other order would undo.
        if (previous && !previous->Id().empty()) SetStatus(Database().GetOrbWithId(previous->Id()), OrbStatus::unused);
        if (self) self->AddOrb(answer->GetOrbDataAtIndex(index));
        AnnounceOrbChange(plant->id, answer);
        const auto cachedOrb = Database().GetOrbWithId(newOrb->Id());
        SetStatus(cachedOrb, OrbStatus::used);
        // The plant's entry receives the cached orb itself, so the status just set shows through
        // the plant as well.
        const auto cached = BookOrb(plant->id, index, cachedOrb, *answer);
        if (self && cached) self->plantData = cached;
      },
      [&](int status) {
        if (status == kForcedUpdate && self) self->UnequipAsync(plant, plant->GetOrbDataAtIndex(index));
      });
  if (!self) co_return;
  if (!granted) RedrawFromCache(plant->id);
  highlightGo->SetActive(false);
}

void OrbSlot::RemoveOrb() {
  if (!plantData) return;
  // Taken before ShowEmpty clears `orbData`, since the request needs the orb later to mark it as
  // unused. The slot looks empty at once, and a refusal brings the orb back.
  const auto removed = orbData;
  ShowEmpty();
  UnequipAsync(plantData, removed);
}

Task<> OrbSlot::UnequipAsync(std::shared_ptr<PlantData> plant, std::shared_ptr<OrbData> removed) {
  const Ref<OrbSlot> self = this;
  const LoadingVeil veil;
  const int index = orbSlotIndex;
  const OrbRequest request{.heroId = plant->id, .indexOrb = index};

  bool granted = false;
  co_await Api().PostDataToServer(Subdirectory::RemoveOrb, ToJson(request), [&](const std::string& text) {
    const auto answer = ReadGranted<PlantData>(text);
    if (!answer || answer->id != plant->id) return;
    granted = true;
    AnnounceOrbChange(plant->id, answer);
    if (const auto cached = Database().GetPlantData(plant->id)) {
      if (self) self->plantData = cached;
      // The entry is set to null rather than erased, so the other orbs keep their indexes: taking
      // off orb 0 of three leaves the others at 1 and 2. An index past the end has nothing to
      // clear.
      if (index < std::ssize(cached->orbs)) cached->orbs[index] = nullptr;
      cached->stats = answer->stats;
    }
    // Frees the orb in the cache; `removed` is null when the slot held none.
    if (removed) SetStatus(Database().GetOrbWithId(removed->Id()), OrbStatus::unused);
  });
  if (!self) co_return;
  // Until the server agrees, the orb is still on.
  if (granted) {
    orbData = nullptr;
  } else {
    RedrawFromCache(plant->id);
  }
  highlightGo->SetActive(false);
}

}  // namespace qm
