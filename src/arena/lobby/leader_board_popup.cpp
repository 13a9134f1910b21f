/*
 * Fetches a season's leaderboard and spreads it over the popup. InitLeaderBoard gets the record,
 * puts the player's current rating into it and hands it to InitData, which fills the fixed top
 * rows, the player's own row and a scroll list for the rest. Both kinds of row leave their common
 * texts and medals to RankRowTexts and choose a rank icon through GetSpriteIndex.
 */
#include "arena/lobby/leader_board_popup.h"

#include "arena/lobby/arena_rules.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/server_records.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// The last places that earn the top icons.
constexpr int kTopTen = 10;
constexpr int kTopHundred = 100;
// The number of rows shown outside the scroll list. The scene must give the popup as many
// topRanks, or places would be missing or shown twice.
constexpr int kFixedRows = 3;

}  // namespace

QM_COMPONENT(RankElement);
QM_COMPONENT(MyRankElement);
QM_COMPONENT(LeaderBoardPopup);

void RankRowTexts::Describe(Schema<RankRowTexts>& schema) {
  schema.Field("RankIndexTxt", &RankRowTexts::RankIndexTxt).Field("idTxt", &RankRowTexts::idTxt);
  schema.Field("winTxt", &RankRowTexts::winTxt).Field("loseTxt", &RankRowTexts::loseTxt);
  schema.Field("rankIconImg", &RankRowTexts::rankIconImg).Field("rankIconSprites", &RankRowTexts::rankIconSprites);
  schema.Field("topRanks", &RankRowTexts::topRanks);
}

void RankRowTexts::Show(int place, const std::string& name, int win, int lost) const {
  RankIndexTxt->SetText(place);
  // Names are the players' own, and show as they are written.
  idTxt->SetText(EscapeMarkup(name));
  winTxt->SetText(fmt::format("{}<color=#C6FA60> {}</color>", Localize("Common", "common_win"), FormatN0(win)));
  loseTxt->SetText(fmt::format("{}<color=#F35D5D> {}</color>", Localize("Common", "common_lose"), FormatN0(lost)));
}

void RankRowTexts::ShowMedal(int place) const {
  // Place 1 lights entry 0 and turns the others off. A place beyond the list turns all of them
  // off.
  for (int i = 0; i < std::ssize(topRanks); ++i) topRanks[i]->SetActive(i == place - 1);
}

void RankElement::Describe(Schema<RankElement>& schema) {
  schema.Field("texts", &RankElement::texts).Field("eloTxt", &RankElement::eloTxt);
}

// Below 2300 the rating alone decides. From there on the place does: 10 gives 6, 100 gives 5 and
// 101 gives 0. The sprite list therefore needs at least seven entries.
int RankElement::GetSpriteIndex(int elo, int place) {
  if (const auto icon = BandIcon(elo)) return *icon;
  if (place <= kTopTen) return 6;
  return place <= kTopHundred ? 5 : 0;
}

// The place counts from 1 here, unlike the top that MyRankElement is given.
void RankElement::InitData(const PvpRankData& row, int place) {
  texts.ShowMedal(place);
  texts.Show(place, row.name, row.win, row.lost);
  eloTxt->SetText(row.elo);
  texts.rankIconImg->SetPicture(texts.rankIconSprites.at(GetSpriteIndex(row.elo, place)));
}

void MyRankElement::Describe(Schema<MyRankElement>& schema) { schema.Base<RankElement>(); }

void MyRankElement::InitData(const PvpRankData& row, int top) {
  // The medal is that of the place shown.
  texts.ShowMedal(top + 1);
  // The name comes from the player's own data and not from the row. The top counts from 0, so 0 is
  // shown as place 1.
  texts.Show(top + 1, User().name, row.win, row.lost);
  eloTxt->SetText(row.elo);
  texts.rankIconImg->SetPicture(texts.rankIconSprites.at(GetSpriteIndex(row.elo, top)));
}

void LeaderBoardPopup::Describe(Schema<LeaderBoardPopup>& schema) {
  using Self = LeaderBoardPopup;
  schema.Base<Popup>().Field("scrollRect", &Self::scrollRect).Field("topRanks", &Self::topRanks);
  schema.Field("rankElement", &Self::rankElement).Field("myRankElement", &Self::myRankElement);
  schema.Field("totalPoolTxt", &Self::totalPoolTxt).Field("flagImg", &Self::flagImg);
}

Task<> LeaderBoardPopup::InitLeaderBoard(PvpModeEnum mode, int currentElo, std::string seasonId) {
  flagImg->SetSpriteWithRare(static_cast<int>(mode));
  // Lives until the coroutine ends, so it spans the wait for the answer as well as the filling of
  // the rows, and goes on the early return too.
  const LoadingVeil veil;
  try {
    ReplaceIfPresent(leaderboardData, co_await GetRecord<LeaderboardData>(Subdirectory::GetLeaderBoard / seasonId));
  } catch (const JsonError&) {
    // An answer that cannot be read is no answer.
  }
  // Nothing to show before a first answer.
  if (!leaderboardData || !leaderboardData->userRank) co_return;
  // The caller's rating takes the place of the one in the record, and it must do so before
  // InitData, which draws the own row's number and icon from it.
  leaderboardData->userRank->elo = currentElo;
  InitData(leaderboardData->histories, leaderboardData->userRank, leaderboardData->totalPool);
}

void LeaderBoardPopup::InitData(RecordList<PvpRankData> rows, std::shared_ptr<MyPvpRankData> own, int totalPool) {
  totalPoolTxt->SetText(fmt::format("{}: {}", Localize("Pvp", "pvp_totalpool"), FormatN0(totalPool)));
  // The scroll list's callback reads its rows from this member and not from the parameter, so the
  // move must come before Bind.
  data = std::move(rows);
  // Rows that there is nobody for stay hidden.
  for (int i = 0; i < std::ssize(topRanks); ++i) {
    topRanks[i]->SetActive(i < std::ssize(data));
    if (i < std::ssize(data)) topRanks[i]->InitData(*data[i], i + 1);
  }
  // The player's own row needs both a record and a board with somebody on it; on an empty board it
  // is hidden even when the record is there.
  myRankElement->SetActive(!data.empty() && own);
  if (data.empty()) return;
  if (own) myRankElement->InitData(*own, own->top);
  // Beyond this test at least one row is left for the scroll list, so the subtraction in the call
  // below cannot fall under 1.
  if (std::ssize(data) <= kFixedRows) return;
  scrollRect->Bind<RankElement>(rankElement, data.size() - kFixedRows, [this](RankElement& cell, int k) {
    // The list's own index starts after the fixed rows: cell 0 shows data[3] as place 4.
    cell.InitData(*data[k + kFixedRows], k + kFixedRows + 1);
  });
}

}  // namespace qm
