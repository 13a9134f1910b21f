#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/slots/slot_selector.h"

namespace qm {

class Button;
class OrbCardIngame;
class OrbStatsUI;
class Text;
struct EvolveOrbResponseData;

using OrbAction = std::function<void(std::shared_ptr<OrbData>)>;
using EvolveOrbAction = std::function<void(std::shared_ptr<EvolveOrbResponseData>)>;

/// The orb beside the selector's list, with what may be done with it.
class OrbDetailController : public Component {
 public:
  static void Describe(Schema<OrbDetailController>& schema);

  /// `crrOrbData` is the calling slot's orb, which is offered to be taken off; any other is offered to be put on.
  void SetupData(const std::shared_ptr<OrbData>& crrOrbData, std::shared_ptr<OrbData> shown, Action onEquip,
                 Action onUnEquip, EvolveOrbAction onEvol);
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickEvol();

 private:
  Ref<OrbCardIngame> crrOrbCard;
  Ref<Text> orbNameTxt, descriptionTxt;
  Ref<OrbStatsUI> orbStats;
  Ref<Button> evolBtn, equipBtn, unEquipBtn;
  Template evolveOrbPanel;

  std::shared_ptr<OrbData> orbData;
  Action onEquipOrbCallback, onUnEquipOrbCallback;
  EvolveOrbAction onEvolOrbCallback;
};

/// The list of orbs that a slot may take: its own first, then every orb that no plant wears.
class OrbSelector : public SlotSelector<OrbData, OrbCardIngame, OrbDetailController> {
 public:
  static void Describe(Schema<OrbSelector>& schema);

  /// `orbIndex` counts from 0.
  void InitPanel(std::shared_ptr<OrbData> crrOrbData, OrbAction onEquipOrb, Action onUnEquipOrb, Action onCancel,
                 OrbAction onSuccessEvolveOrb, int orbIndex);
  void OnEquipOrb(std::shared_ptr<OrbData> orb) { Equip(std::move(orb)); }
  void OnUnEquipOrb() { UnEquip(); }
  Task<> OnSuccessEvolOrb(std::shared_ptr<EvolveOrbResponseData> answer);

  const RecordList<OrbData>& GetOrbDatas() const { return orbDatas; }

 private:
  void ShowDetail(int index) override;
  void DrawCard(OrbCardIngame& card, const std::shared_ptr<OrbData>& orb) override;

  Ref<Text> orbSlotIndexTxt;
  RecordList<OrbData>& orbDatas = records;
  OrbAction& onSuccessEvolOrbCallback = onSuccessEvolveCallback;
};

/// The orbs that a slot may take: its own, when it has one, and then those that lie in the storage.
RecordList<OrbData> SelectableOrbs(const std::shared_ptr<OrbData>& slotOrb, const RecordList<OrbData>& unused);

/// Whether the selector offers to evolve the orb: neither bound, nor of the top rarity, nor at the top stars.
bool CanEvolveInSelector(const OrbData& orb);

}  // namespace qm
