#pragma once

#include "data/records/record_list.h"
#include "ui/guards.h"
#include "ui/popup.h"

namespace qm {

class Text;
struct PlantData;

/// Asks a player whose lineup is much weaker than the level whether to improve its weakest plant or to fight on.
class PowerWarningPanelController : public Popup {
 public:
  static void Describe(Schema<PowerWarningPanelController>& schema);

  void InitData(int teamPower, int enemiesPower, Action onContinue);
  /// The index of the lineup's weakest plant; 0 when none of the lineup is among them.
  static int GetPlantIndex(const RecordList<PlantData>& plants, const std::vector<std::string>& plantsIdInStrategic);

  void OnClickUpgrade();
  /// Also silences the warning for two hours.
  void OnClickContinue();

 private:
  Ref<Text> teampowerTxt, enemiesPowerTxt;
  RecordList<PlantData> plantsData;
  int plantIndex = 0;
  Action onClickContinueCallback;
  TapGuard tapGuard;
};

}  // namespace qm
