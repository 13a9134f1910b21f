#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/slots/slot_selector.h"

namespace qm {

class OrbCardIngame;
class OrbStatsUI;
class Text;
class EvolveOrbPanelController;
struct EvolveOrbResponseData;

using OrbAction = std::function<void(std::shared_ptr<OrbData>)>;

/// Whether the selector offers to evolve the orb: neither bound, nor of the top rarity, nor at the top stars.
bool CanEvolveInSelector(const OrbData& orb);

/// The orb beside the selector's list, with its description and stats.
class OrbDetailController : public SlotDetail<OrbData, EvolveOrbResponseData, EvolveOrbPanelController> {
 public:
  static void Describe(Schema<OrbDetailController>& schema);

 private:
  void Draw(const std::shared_ptr<OrbData>& orbData) override;

  Ref<OrbCardIngame> crrOrbCard;
  Ref<Text> orbNameTxt, descriptionTxt;
  Ref<OrbStatsUI> orbStats;
  Action& onEquipOrbCallback = onEquipCallback;
  Action& onUnEquipOrbCallback = onUnEquipCallback;
  EvolveAction& onEvolOrbCallback = onEvolCallback;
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

}  // namespace qm
