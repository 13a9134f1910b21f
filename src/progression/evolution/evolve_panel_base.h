#pragma once

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "network/api_controller.h"
#include "ui/guards.h"
#include "ui/popup.h"

namespace qm {

class GrayButton;
class Image;
class Skeleton;
class Text;

/// What the plant, pet and orb evolution panels share: a loading cover until the server has named the cost, the rows
/// of the cost, the evolve button, and the animation of the result. Each panel is made for one evolution and closed
/// after it.
class EvolvePanelBase : public Popup {
 public:
  static void Describe(Schema<EvolvePanelBase>& schema);

  virtual void OnClickEvolve() = 0;
  void OnClickGuideBtn();

 protected:
  /// How the panels differ when the gold runs short.
  struct Shortfall {
    std::string_view tooltipKey;
    bool closes = false;
  };

  void ShowCover(bool on);
  /// What the server says that an evolution takes; null without an answer, or without the record it leads to.
  template <class Condition, class Record>
  static Task<std::shared_ptr<Condition>> GetCondition(ServerPath path, std::shared_ptr<Record> Condition::* leadsTo);
  void ShowSuccessRate(int rate);
  /// Writes the cost and says whether the player has enough.
  bool ShowGold(int cost);
  /// Shows a material's row, or hides it for a quantity of none, and says whether the player holds enough.
  static bool ShowMaterial(Image& image, Text& text, const CrystalData& needed, int held);
  /// The rows of a list of materials, each counted afresh: a shard and a crystal row, and other kinds only counted.
  /// Says whether the player holds enough of every one.
  Task<bool> ShowMaterials(RecordList<CrystalData> material);
  /// Books what an attempt took, whatever its outcome.
  static void SpentCrystal(const RecordList<CrystalData>& material);
  /// Nothing enables the button again: a panel serves one evolution.
  void DisableEvolve();

  /// Starts the evolution with gold, or offers to pay what is short in gems.
  void PayThenEvolve(int cost, Shortfall shortfall, std::function<void()> evolve);
  /// The tap of the pet and orb panels: the refusal of what has its stars comes first, then the guard, then the gold,
  /// whose shortfall leaves the panel open.
  void OnClickEvolveEquipment(int star, int cost, std::function<void()> evolve);
  /// The one evolve request. `book` reads the answer, books the new record and says whether the roll was won; it gives
  /// nothing for an answer that cannot be read, which books nothing. Then the effect plays and the cost is booked,
  /// whatever the roll. A request that fails closes the panel.
  Task<> RequestEvolution(ServerPath path, int cost, RecordList<CrystalData> material, std::string source,
                          std::function<std::optional<bool>(const std::string& answer)> book);
  virtual void OnEvolSuccessFx() = 0;
  virtual void OnEvolFailFx() = 0;
  /// The card of the result is drawn already.
  Task<> PlayResult(bool success, Ref<Node> card);

  Ref<Node> loadingCover;
  Ref<Text> goldTxt, successRateTxt, shardTxt, crystalTxt;
  Ref<Image> shardImg, crystalImg;
  Ref<GrayButton> evolBtn;
  Ref<Skeleton> resultSkeleton;
  Ref<Node> okBtn;
  Template guidePanel;

  /// From the evolve request until it has ended, however it ends.
  bool isEvolving = false;

 private:
  TapGuard clickStampTime{0.5};
};

template <class Condition, class Record>
Task<std::shared_ptr<Condition>> EvolvePanelBase::GetCondition(ServerPath path,
                                                               std::shared_ptr<Record> Condition::* leadsTo) {
  std::shared_ptr<Condition> condition;
  co_await Api().GetDataFromServer(path, [&](const std::string& text) { condition = ReadData<Condition>(text); });
  if (condition && !((*condition).*leadsTo)) condition = nullptr;
  co_return condition;
}

}  // namespace qm
