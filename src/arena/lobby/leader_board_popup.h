#pragma once

#include "data/records/modes/pvp_arena_data.h"
#include "data/records/modes/pvp_mode_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class DistributeImage;
class Image;
class OptimizedScrollRect;
class Text;

/// The texts of a rank row that the leaderboard and the season history share: the place, the name, the wins and the
/// losses, and the medal of a place from 1 to 3.
struct RankRowTexts {
  static void Describe(Schema<RankRowTexts>& schema);
  void Show(int place, const std::string& name, int win, int lost) const;
  /// Lights the medal of the place, 1 to 3, and hides the others.
  void ShowMedal(int place) const;

  Ref<Text> RankIndexTxt, idTxt, winTxt, loseTxt;
  Ref<Image> rankIconImg;
  std::vector<Picture> rankIconSprites;
  std::vector<Ref<Node>> topRanks;
};

/// A row of a running season's leaderboard.
class RankElement : public Component {
 public:
  static void Describe(Schema<RankElement>& schema);

  virtual void InitData(const PvpRankData& row, int place);
  /// The rank icon for the rating: one per band up to 2300, and from there by the place: the first ten, the next
  /// ninety, and the rest.
  static int GetSpriteIndex(int elo, int place);

 protected:
  RankRowTexts texts;
  Ref<Text> eloTxt;
};

/// The player's own row, which shows the place as the server counts it, plus one, and the player's own name.
class MyRankElement : public RankElement {
 public:
  static void Describe(Schema<MyRankElement>& schema);

  void InitData(const PvpRankData& row, int top) override;
};

/// The running season's best players: three in fixed rows, the rest in a list, and the player's own row.
class LeaderBoardPopup : public Popup {
 public:
  static void Describe(Schema<LeaderBoardPopup>& schema);

  Task<> InitLeaderBoard(PvpModeEnum mode, int currentElo, std::string seasonId);
  void InitData(RecordList<PvpRankData> rows, std::shared_ptr<MyPvpRankData> own, int totalPool);

 private:
  Ref<OptimizedScrollRect> scrollRect;
  std::vector<Ref<RankElement>> topRanks;
  Template rankElement;
  Ref<MyRankElement> myRankElement;
  Ref<Text> totalPoolTxt;
  Ref<DistributeImage> flagImg;
  std::shared_ptr<LeaderboardData> leaderboardData;
  RecordList<PvpRankData> data;
};

}  // namespace qm
