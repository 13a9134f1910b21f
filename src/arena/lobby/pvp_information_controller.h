#pragma once

#include "data/records/modes/pvp_arena_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "menu/shell/menu_screens.h"
#include "ui/guards.h"

namespace qm {

class Animator;
class Button;
class Image;
class Mask;
class PlantCardInPlantDetail;
class PvpLobbyPanelController;
class SelectItemBtnController;
class Text;

/// The lobby of one arena mode: the player's rank in its running season, the reward line, the mode's lineup, and the
/// way to a match. Until the mode's record has come nothing is filled and no match can be sought.
class PvPInformationController : public ArenaModeScreen {
 public:
  static void Describe(Schema<PvPInformationController>& schema);

  void LoadPvPMode(PvpModeEnum mode, bool isPvpTut) override { Load(mode, isPvpTut); }

  void OnClickFindMatch();
  Task<> OnClickChangeStrategic(int tabIndex);
  void OnChangedStrategic();
  void OnClickOpenRewardPopup();
  void OnClickOpenLeaderBoard();
  void OnClickShowSeasonHistory();
  void OnCommingSoon();

  /// The rank icon for the rating: one per band up to 2300, and from there two by the place.
  static int GetSpriteIndex(int elo, int top);
  void SetUpRankStar(int elo);
  void EnableStar(int count);
  void SetupModeIcon(std::string_view mode);
  void UpdateStrategic();
  void SetupPlantCard(StrategicData& lineup);
  void SetupItem(StrategicData& lineup);
  void UpdateTeamPower();

  /// The record on show; null until one has come for the mode.
  const std::shared_ptr<PvpInformationData>& Data() const { return data; }

 private:
  void OnEnable() override;
  Task<> Load(PvpModeEnum mode, bool isPvpTut);
  void ShowRecord(const PvpInformationData& record);
  void ShowNoRecord();

  std::shared_ptr<PvpInformationData> data;
  Ref<Image> rankIcon;
  std::vector<Picture> rankSprites;
  std::vector<Ref<Node>> stars;
  Ref<Node> hlRank;
  Ref<Image> modeIcon1, modeIcon2;
  std::vector<Picture> modeIconSprites;
  Ref<Image> bannerImg;
  std::vector<Picture> bannerSprites;
  Ref<Text> titleTxt, rankNameTxt, eloTxt, targetEloTxt, totalPoolTxt, teamPowerTxt, endTimeTxt;
  Ref<Mask> eloProgress;
  std::vector<Ref<PlantCardInPlantDetail>> plantCards;
  std::vector<Ref<SelectItemBtnController>> itemCards;
  Template rewardPopup, seasonHistoryPopup, leaderBoardPopup;
  Ref<Button> findBtn;
  Ref<PvpLobbyPanelController> lobbyPanel;
  Ref<Animator> animator;

  PvpModeEnum pvpMode = PvpModeEnum::pvp_free;
  TapGuard findGuard{0.3, Clock::Real};
};

}  // namespace qm
