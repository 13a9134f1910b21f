#pragma once

#include "arena/lobby/leader_board_popup.h"
#include "ui/carousel_context.h"
#include "ui/carousel_layout.h"

namespace qm {

class Animator;
class Button;
class Carousel;

/// A row of a past season: the place, the reward the player received, the name, wins and losses.
class SeasonHistoryElement : public Component {
 public:
  static void Describe(Schema<SeasonHistoryElement>& schema);

  virtual void InitData(const SeasonHistoryObjectData& row, int place);
  /// The rank icon for the rating: one per band up to 2300, and from there by the row's own place.
  static int GetSpriteIndex(int elo, int top);

 protected:
  void ShowRow(const SeasonHistoryObjectData& row, int place, const std::string& name) const;

  RankRowTexts texts;
  Ref<Text> tokenTxt;
};

/// The player's own result in a past season.
class MySeasonHistoryElement : public SeasonHistoryElement {
 public:
  static void Describe(Schema<MySeasonHistoryElement>& schema);

  void InitData(const SeasonHistoryObjectData& row, int top) override;
};

/// One page of the season history: a season's best three in fixed rows and the others in a list.
class SeasonHistoryScrollview : public Component {
 public:
  static void Describe(Schema<SeasonHistoryScrollview>& schema);

  void InitData(std::shared_ptr<SeasonHistoryData> record);
  /// Holds the pose for that place across the carousel, from 0 to 1.
  void UpdatePosition(float position);
  void SetVisible(bool visible) { SetActive(visible); }
  bool IsVisible() const { return IsActive(); }
  void SetupContext(std::shared_ptr<const Context> value) { Context = std::move(value); }

  /// The page it shows; -1 before the first layout.
  int index = -1;

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }

  Ref<Animator> animator;
  float currentPosition = 0;
  Template seasonHistoryElement;
  Ref<OptimizedScrollRect> scrollRect;
  std::vector<Ref<SeasonHistoryElement>> topRanks;
  std::shared_ptr<SeasonHistoryData> seasonHistory;
  std::shared_ptr<const qm::Context> Context;
};

/// The recent seasons of a mode, one a page, stepped through on a carousel of three. Each page asks for its season
/// when it is chosen.
class SeasonHistoryController : public Popup {
 public:
  static void Describe(Schema<SeasonHistoryController>& schema);

  void InitSeason(PvpModeEnum mode) { PvpMode = mode; }
  /// Asks for the season of the page on show, and fills that page.
  Task<> GetSeasonHistory();
  void InitData(const std::shared_ptr<SeasonHistoryData>& record, int page);
  Task<> SelectCell(int index);
  void NextSeason();
  void PreviousSeason();
  void UpdateSwitchBtn();
  void UpdatePosition(float position);
  void UpdateSelection(int index);
  void Refresh() { UpdatePosition(currentPosition); }
  int CurrentPage() const { return currentScrollview; }

 private:
  void OnStart() override;

  Ref<Carousel> scroller;
  CarouselLayout layout;
  std::vector<Ref<SeasonHistoryScrollview>> pool;
  float currentPosition = 0;
  std::shared_ptr<qm::Context> Context = std::make_shared<qm::Context>();
  Ref<MySeasonHistoryElement> mySeasonHistoryElement;
  Ref<Button> previousSeasonBtn, nextSeasonBtn;
  Ref<Node> loadingPanel;
  Ref<Text> totalPoolTxt, seasonNameTxt;
  Ref<DistributeImage> flagImg;
  PvpModeEnum PvpMode = PvpModeEnum::pvp_free;
  int currentScrollview = 0;
};

}  // namespace qm
