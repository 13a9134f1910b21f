#pragma once

#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class Animator;
class Image;
class Text;

/// The menu's top bar. On the left it shows the profile, or Back and the screen's title; on the right the balances, or
/// the arena's tickets. It also keeps the cached energy in step with the server's refill.
class TopMenu : public Component {
 public:
  static void Describe(Schema<TopMenu>& schema);

  /// Shows the cached player.
  void SetupTopMenu();
  void SetTabName(std::string name);

  // Each counts from the stored balance by that much, and stores nothing.
  void SpentGolds(int value);
  void SpentGems(int value);
  void IncreaseGold(int value);
  void IncreaseGem(int value);
  void IncreaseEnergy(int value);
  void IncreaseGMoxa(float value);
  void DecreaseGMoxa(float value);
  void PlayGoldSfx();

  void UpdateGoldText(int value);
  void UpdateGemText(int value);
  void UpdateMoxaText(float value);
  void UpdateEnergyText(int value);
  void UpdateUserGold();
  void UpdatePvpTicketData();

  // Three independent pairs of looks; asking for the look it has does nothing.
  void TurnOff();
  void TurnOn();
  void EnableBackBtn();
  void EnableProfile();
  void EnableCommonBar();
  void EnablePvpTicketBar();

  void OnClickEnergyPlus();
  void OnShowSettingPanel();

 private:
  void OnStart() override;
  void InitAvatar();
  void RenameCallback();
  Routine CountDownEnergy();

  void FlyIcons(const Template& icon, const Node& origin);

  void OnClickGoldPlus();
  void OnClickGemPlus();
  void OnClickRarePvpTicket();

  Ref<Animator> animator, leftGroup, rightGroup;
  Ref<Text> tabName, playerNameTxt, goldText, gemText, moxaText, energyTxt, energyTimeTxt;
  Ref<Text> freeTicketTxt, ticketTxt, rareTicketTxt, mythicTicketTxt, legendTicketTxt;
  Ref<Image> iconImg;
  Ref<Node> goldTransform, gemTransform, moxaIconTransform;
  Template goldTemplate, gemTemplate, moxaTemplate, energyPanel, settingPanel;
  Sound increaseGoldAudio;

  bool isTurnOff = false;
  bool isBackBtn = false;
  bool isCommonBar = true;
};

}  // namespace qm
