#pragma once

#include "engine/scene/template.h"

namespace qm {

class Text;
struct FarmingData;

/// The farm's resource bar: gold, gems and tokens from the player's record, water and spin turns from the farm's.
/// Every change rolls its count and pulses its icon or sends pictures off it. It asks the server for nothing, and
/// checks nothing: its callers know that the player can afford what they take.
///
/// Gold, gems and tokens are written into the player's record by the bar itself, as its tween ends or starts; the
/// farm's own counts are the farm manager's to change, after it has called the bar.
class FarmingResourceController : public Component {
 public:
  static void Describe(Schema<FarmingResourceController>& schema);

  static constexpr int SPIN_MILESTONE = 10;

  /// Once, with the farm's first copy. Starts the spin turns' countdown afresh.
  void InitData(const FarmingData& data);

  void AddGold(int value);
  void UseGolds(int value);
  void AddGem(int value);
  void UseGems(int value);
  void AddGMoxa(float value);
  void UseGMoxa(float value);
  void AddWater(int value);
  void UseWater(int value);
  void AddSpinTurn(int value);
  void UseSpinTurn(int value);

  Vec3 GetSpinTurnIconPosition() const { return batteryIcon->Position(); }
  Vec3 GetWaterIconPosition() const { return waterIcon->Position(); }

  void UpdateGoldText(int value);
  void UpdateGemText(int value);
  void UpdateMoxaText(float value);
  void UpdateSpinTurnText(int value);
  void UpdateWaterText(int value);
  void CreateScaleFx(const Ref<Node>& icon);
  /// Every way back to the menu leaves no spin to resume.
  void OnBackToHome();

 private:
  Routine SpinTurnCountdown();

  Ref<Text> batteryTxt, spinTimeTxt, waterTxt, goldText, gemText, moxaText;
  Ref<Node> batteryIcon, waterIcon, goldIcon, gemIcon, gMoxaIcon;
  Template goldTemplate, gemTemplate, spinTurnTemplate, waterTemplate;
  RoutineHandle IESpinTurnTime;
};

}  // namespace qm
