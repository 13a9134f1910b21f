#pragma once

#include "data/records/modes/pvp_mode_data.h"
#include "engine/animation/state_machine.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"

namespace qm {

class Text;

/// A card of the arena's mode list: the mode's title and running season, and its help.
class PvpModeSelectorController : public Component {
 public:
  static void Describe(Schema<PvpModeSelectorController>& schema);

  /// Shows the mode's season from the list, and greys the card when the server has switched the mode off.
  void InitData(std::shared_ptr<PvpModeData> modes);
  void OnClickPvpMode();
  void OnClickHelp();

 private:
  PvpModeEnum pvpmode = PvpModeEnum::pvp_free;
  /// The key of the card's title in the table "Pvp".
  std::string localizeClassStr;
  Ref<Text> seasonTxt;
  Template helpPanel;
  /// What turns grey while the mode is switched off.
  Ref<Node> button;
  std::shared_ptr<PvpModeData> modeData;
  bool hasEnable = false;
};

/// The arena's first screen: the four modes, with the tickets in the top bar. The modes are asked for once a scene.
class PvpModeTab : public State {
 public:
  static void Describe(Schema<PvpModeTab>& schema);

 private:
  void OnEnable() override;
  void OnStart() override { LoadModes(); }
  Task<> LoadModes();

  std::shared_ptr<PvpModeData> modeData;
  std::vector<Ref<PvpModeSelectorController>> pvpModeSelectors;
};

}  // namespace qm
