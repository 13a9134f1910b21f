/*
 * Pages through past seasons, one pool page for each. A button moves currentScrollview, SelectCell
 * fetches that season and fills its page, and then the carousel scrolls there. The carousel
 * reports its position and selection back through signals, from which the pages are laid out and
 * the shared context is updated. The title, the pool total and the player's own row are shared by
 * all pages and show the season filled last.
 */
#include "arena/lobby/season_history_controller.h"

#include "arena/lobby/arena_rules.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "data/server_records.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// The last places that earn the top icons.
constexpr int kTopTen = 10;
constexpr int kTopHundred = 100;
// The list starts at this index, so topRanks must hold as many rows for no place to be skipped or
// shown twice.
constexpr int kFixedRows = 3;
constexpr float kScrollSeconds = 0.35f;

}  // namespace

QM_COMPONENT(SeasonHistoryElement);
QM_COMPONENT(MySeasonHistoryElement);
QM_COMPONENT(SeasonHistoryScrollview);
QM_COMPONENT(SeasonHistoryController);

void SeasonHistoryElement::Describe(Schema<SeasonHistoryElement>& schema) {
  schema.Field("texts", &SeasonHistoryElement::texts).Field("tokenTxt", &SeasonHistoryElement::tokenTxt);
}

// The place counts only where BandIcon has no icon for the rating. Then a top of 10 gives 6, 11
// and 100 give 5, and 101 gives 4.
int SeasonHistoryElement::GetSpriteIndex(int elo, int top) {
  if (const auto icon = BandIcon(elo)) return *icon;
  if (top > kTopHundred) return 4;
  return top <= kTopTen ? 6 : 5;
}

// The place shown and the place behind the icon are separate: the first is the argument, the
// second is the row's own top.
void SeasonHistoryElement::ShowRow(const SeasonHistoryObjectData& row, int place, const std::string& name) const {
  texts.ShowMedal(place);
  texts.Show(place, name, row.win, row.lost);
  tokenTxt->SetText(FormatAmount(row.tokenReceived));
  texts.rankIconImg->SetPicture(texts.rankIconSprites.at(GetSpriteIndex(row.elo, row.top)));
}

void SeasonHistoryElement::InitData(const SeasonHistoryObjectData& row, int place) { ShowRow(row, place, row.name); }

void MySeasonHistoryElement::Describe(Schema<MySeasonHistoryElement>& schema) { schema.Base<SeasonHistoryElement>(); }

// Here top counts from 0, so a top of 0 is shown as place 1. The name comes from the local user
// and not from the row.
void MySeasonHistoryElement::InitData(const SeasonHistoryObjectData& row, int top) {
  ShowRow(row, top + 1, User().name);
}

void SeasonHistoryScrollview::Describe(Schema<SeasonHistoryScrollview>& schema) {
  using Self = SeasonHistoryScrollview;
  schema.Field("animator", &Self::animator).Field("seasonHistoryElement", &Self::seasonHistoryElement);
  schema.Field("scrollRect", &Self::scrollRect).Field("topRanks", &Self::topRanks);
}

// A record without rows only raises the tooltip and leaves the page as it was. With five rows the
// three fixed ones take indices 0 to 2 and the list gets two: its cell 0 shows index 3 as place 4.
void SeasonHistoryScrollview::InitData(std::shared_ptr<SeasonHistoryData> record) {
  if (!record || record->histories.empty()) return Ui().ShowTooltip(Localize("Pvp", "pvp_no_season"));
  seasonHistory = std::move(record);
  const RecordList<SeasonHistoryObjectData>& rows = seasonHistory->histories;
  for (int i = 0; i < std::ssize(topRanks); ++i) {
    topRanks[i]->SetActive(i < std::ssize(rows));
    if (i < std::ssize(rows)) topRanks[i]->InitData(*rows[i], i + 1);
  }
  // With fewer than three rows the signed difference is negative, and the maximum turns it into an
  // empty list.
  const int listed = std::max<int>(0, std::ssize(rows) - kFixedRows);
  // The callback reads the rows through the page's seasonHistory, which keeps the record alive as
  // long as cells can be filled.
  scrollRect->Bind<SeasonHistoryElement>(
      seasonHistoryElement, listed, [page = Ref(this)](SeasonHistoryElement& cell, int k) {
        cell.InitData(*page->seasonHistory->histories[k + kFixedRows], k + kFixedRows + 1);
      });
  UpdatePosition(currentPosition);
}

// The position is remembered so that InitData can pose the page again after filling it.
void SeasonHistoryScrollview::UpdatePosition(float position) {
  currentPosition = position;
  animator->Hold("scroll", position);
}

void SeasonHistoryController::Describe(Schema<SeasonHistoryController>& schema) {
  using Self = SeasonHistoryController;
  schema.Base<Popup>().Field("scroller", &Self::scroller).Field("layout", &Self::layout).Field("pool", &Self::pool);
  schema.Field("mySeasonHistoryElement", &Self::mySeasonHistoryElement);
  schema.Field("previousSeasonBtn", &Self::previousSeasonBtn).Field("nextSeasonBtn", &Self::nextSeasonBtn);
  schema.Field("loadingPanel", &Self::loadingPanel).Field("totalPoolTxt", &Self::totalPoolTxt);
  schema.Field("seasonNameTxt", &Self::seasonNameTxt).Field("flagImg", &Self::flagImg);
  schema.Handler("NextSeason", &Self::NextSeason).Handler("PreviousSeason", &Self::PreviousSeason);
}

// The signals are connected and the pages given their context before the first selection, which
// uses both. SelectCell returns at its first wait, so the buttons are set without waiting for the
// answer.
void SeasonHistoryController::OnStart() {
  scroller->onPositionChanged.Connect(this, &SeasonHistoryController::UpdatePosition);
  scroller->onSelectionChanged.Connect(this, &SeasonHistoryController::UpdateSelection);
  scroller->SetTotalCount(static_cast<int>(pool.size()));
  for (const auto& page : pool) page->SetupContext(Context);
  currentScrollview = 0;
  SelectCell(0);
  UpdateSwitchBtn();
}

// Callers set currentScrollview to the index first, because the request is made for that field and
// not for the argument. An index outside the pool, or the one already selected, asks for nothing.
// The page is selected and scrolled to even when no answer came.
Task<> SeasonHistoryController::SelectCell(int index) {
  if (index < 0 || index >= std::ssize(pool) || index == Context->SelectedIndex) co_return;
  co_await GetSeasonHistory();
  UpdateSelection(index);
  scroller->ScrollTo(static_cast<float>(index), kScrollSeconds, Ease::OutCubic);
}

Task<> SeasonHistoryController::GetSeasonHistory() {
  // The page is the one asked for, whatever is on show when the answer comes.
  const int page = currentScrollview;
  loadingPanel->SetActive(true);
  std::shared_ptr<SeasonHistoryData> record;
  try {
    // Pages count from 0 and the request's path from 1, so page 0 asks for 1.
    record = co_await GetRecord<SeasonHistoryData>(Subdirectory::GetSeasonHistory / (page + 1) / "histories",
                                                   "&type=" + std::string(EnumName(PvpLevels().currentPvpModeEnum)));
  } catch (const JsonError&) {
    // An answer that cannot be read is no answer.
  }
  // Without an answer the panel stays, and nothing is filled.
  if (!record) co_return;
  loadingPanel->SetActive(false);
  if (record->userRank) mySeasonHistoryElement->InitData(*record->userRank, record->userRank->top);
  InitData(record, page);
}

// Fills the page that asked, which need not be the one in view. A season without a name gets the
// general history title.
void SeasonHistoryController::InitData(const std::shared_ptr<SeasonHistoryData>& record, int page) {
  flagImg->SetSpriteWithRare(static_cast<int>(PvpMode));
  totalPoolTxt->SetText(fmt::format("{}: {}", Localize("Pvp", "pvp_totalpool"), FormatAmount(record->totalPool)));
  seasonNameTxt->SetText(record->name.empty() ? Localize("Pvp", "pvp_rewardhistory") : record->name);
  pool.at(page)->InitData(record);
  UpdateSwitchBtn();
}

// The step is not checked here: the button is hidden on the last page, and SelectCell ignores an
// index past the end.
void SeasonHistoryController::NextSeason() {
  ++currentScrollview;
  SelectCell(currentScrollview);
  UpdateSwitchBtn();
}

void SeasonHistoryController::PreviousSeason() {
  --currentScrollview;
  SelectCell(currentScrollview);
  UpdateSwitchBtn();
}

// Compares with both ends of the pool, so a pool of one page hides both buttons.
void SeasonHistoryController::UpdateSwitchBtn() {
  const int last = static_cast<int>(pool.size()) - 1;
  previousSeasonBtn->GetNode().SetActive(currentScrollview != 0);
  nextSeasonBtn->GetNode().SetActive(currentScrollview != last);
}

// Reached both from SelectCell and from the carousel's signal. The exchange stores the index and
// yields the old one, so a repeated report of the same page refreshes nothing.
void SeasonHistoryController::UpdateSelection(int index) {
  if (std::exchange(Context->SelectedIndex, index) != index) Refresh();
}

// Runs on each position the carousel reports and places the pool's pages for it.
void SeasonHistoryController::UpdatePosition(float position) {
  currentPosition = position;
  layout.Arrange(pool, position);
}

}  // namespace qm
