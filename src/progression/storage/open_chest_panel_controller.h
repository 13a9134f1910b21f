#pragma once

#include "data/records/items/storage.h"
#include "data/records/plants/plant_data.h"
#include "engine/async/task.h"
#include "ui/popup.h"

namespace qm {

class ClaimPlantDetailPanelController;
class PlantUI;
class Skeleton;

/// The skin of the chest skeleton for a chest type: "1" for "chestD" up to "6" for "chestSS"; none for another type.
std::optional<std::string> ChestSkin(std::string_view chestType);

/// Opens one chest: asks the server for its plant, plays the chest's opening, reveals the plant's card and, on next,
/// the plant in full. The plant is added to the cached list and its class's tab gets a badge; the chest's count drops
/// in the cache once the server has answered. A request that fails closes the panel; an answer without a plant is
/// told, and the panel can then be closed. The caller's action runs when the panel ends.
class OpenChestPanelController : public Popup {
 public:
  static void Describe(Schema<OpenChestPanelController>& schema);

  /// A chest without a grade in its type sends nothing, and the panel may be closed at once.
  Task<> InitData(std::shared_ptr<ChestData> chest, Action onOpen);
  void InitSkin(std::string_view chestType);
  void OnEvent(const std::string& eventName);
  Task<> OpenBoxTask();
  Task<> OnOpenBoxSuccess();
  Task<> OnClickOpenNext();
  /// Does nothing until the server has answered.
  void OnClickClose() override;
  static void AnnounceClaimPlant(int classType);

 private:
  void Finish();

  Ref<Skeleton> skeletonGraphic;
  Ref<PlantUI> plantCard;
  Ref<ClaimPlantDetailPanelController> plantPanel;
  Ref<Node> nextBtn, claimBtn;

  std::shared_ptr<ChestData> chestData;
  std::shared_ptr<PlantData> plantData;
  Action onOpenCallback;
  bool hasCompleteOpenBox = false;
};

/// The opening of an orb box as an animation alone: the box shakes, bursts open and may then be closed. Its request,
/// which the opening does not send, books the box's orb as the storage's orb-box tab does.
class OpenOrbBoxPanelController : public Popup {
 public:
  static void Describe(Schema<OpenOrbBoxPanelController>& schema);

  Task<> InitData(std::shared_ptr<OrbBoxData> box);
  void OnEvent(const std::string& eventName);
  Task<> OpenBoxTask();
  Task<> OnOpenBoxSuccess();
  void OnClickClose() override;

 private:
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> plantCard;
  std::shared_ptr<OrbBoxData> boxData;
  bool hasCompleteOpenBox = false;
};

}  // namespace qm
