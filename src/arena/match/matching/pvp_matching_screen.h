#pragma once

#include "data/records/modes/pvp_arena_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "network/server_path.h"

namespace qm {

class EnemyIconController;
class Skeleton;

/// The menu's search for an opponent: it counts the seconds, asks the server after a few of them and, once a match is
/// granted, books the ticket and opens the versus screen. A refusal, a failure or twenty seconds without an answer lead
/// back to the lobby.
class PvpMatchingScreen : public ArenaMatchingScreen {
 public:
  static void Describe(Schema<PvpMatchingScreen>& schema);

  void InitPvpMatchingScreen(std::shared_ptr<MyPvpRankData> myPvpData,
                             std::shared_ptr<StrategicData> strategicData) override;

 private:
  // Both screens take the whole width, the left menu's too.
  void OnEnable() override;
  void OnDisable() override;
  Task<> DelayFindCompetitor(std::shared_ptr<StrategicData> lineup);
  Routine ShowTime(int search);
  Task<> FindMatchTask(std::shared_ptr<StrategicData> lineup);
  Task<> FindMatchPvpTutorial(std::shared_ptr<StrategicData> lineup);
  /// Either of the two, which differ only in their path.
  Task<> RequestMatch(ServerPath path, std::shared_ptr<StrategicData> lineup);
  /// Books a granted match; false for an answer without one.
  bool Take(const std::string& answer, const StrategicData& lineup);
  void BackToLobby();
  bool IsCurrent(int search) const { return search == searches && IsActive(); }

  Ref<Text> eloTxt, timeTxt;
  std::shared_ptr<MyPvpRankData> myPvpData;
  bool hasMatched = false;
  /// Once anything has come of the request, the counter ends quietly.
  bool hasAnswered = false;
  /// Counts the searches, so that what is left of an earlier one does nothing.
  int searches = 0;
};

/// Sends the analytics of a ticket that a match took.
void TrackingUseTicket(std::string_view mode);

/// One player's card on the versus screen.
class PvpUserInfor : public Component {
 public:
  static void Describe(Schema<PvpUserInfor>& schema);

  void InitPlayerInfor(const PvpUserInforData& player);

 private:
  Ref<Text> eloTxt, playerIdTxt;
  Ref<Image> avatarImg;
};

/// Shows both players and the enemies that brains will buy, then loads the match.
class PvpMatchedScreen : public ArenaVersusScreen {
 public:
  static void Describe(Schema<PvpMatchedScreen>& schema);

  void InitPvpMatchedScreen(std::shared_ptr<PvpUserInforData> competeInforData,
                            std::shared_ptr<PvpUserInforData> myInforData) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> Present(std::shared_ptr<PvpUserInforData> opponent, std::shared_ptr<PvpUserInforData> own);

  Ref<Skeleton> skeletonGraphic;
  std::vector<Ref<EnemyIconController>> enemyIcons;
  Ref<PvpUserInfor> myInfor, competeInfo;
};

}  // namespace qm
