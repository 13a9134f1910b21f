/*
 * Fills the lobby of one arena mode from a fetched record and opens the editor, the popups and the
 * matching screen from it. Load is the way in: it waits for the record, stores it in data, and
 * hands over to ShowRecord or ShowNoRecord. The handlers that need a record return early while
 * data is null, and otherwise rely on Load having checked or filled its current, season and
 * strategic parts. The lineup is shared by pointer with the editor, so UpdateStrategic reads the
 * edited lineup once the editor has closed.
 */
#include "arena/lobby/pvp_information_controller.h"

#include "arena/lobby/arena_rules.h"
#include "arena/lobby/leader_board_popup.h"
#include "arena/lobby/pvp_lobby_panel_controller.h"
#include "arena/lobby/pvp_reward_popup.h"
#include "arena/lobby/season_history_controller.h"
#include "cards/plant_cards.h"
#include "cards/select_item_btn_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/lineup/power_labels.h"
#include "menu/settings/reward_log_panel_controller.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

// The wait between the start of the "Off" animation and the opening of the lineup editor.
constexpr int kEditorDelay = 100;
/// The last place that earns the highest icon.
constexpr int kTopIconPlaces = 10;

// The key is the mode's enum name with a suffix, so pvp_legend looks up "pvp_legend_arena" in the
// table "Pvp".
std::string ModeTitle(std::string_view mode) { return Localize("Pvp", fmt::format("{}_arena", mode)); }

}  // namespace

QM_COMPONENT(PvPInformationController);

void PvPInformationController::Describe(Schema<PvPInformationController>& schema) {
  using Self = PvPInformationController;
  schema.Field("rankIcon", &Self::rankIcon).Field("rankSprites", &Self::rankSprites).Field("stars", &Self::stars);
  schema.Field("hlRank", &Self::hlRank).Field("modeIcon1", &Self::modeIcon1).Field("modeIcon2", &Self::modeIcon2);
  schema.Field("modeIconSprites", &Self::modeIconSprites).Field("bannerImg", &Self::bannerImg);
  schema.Field("bannerSprites", &Self::bannerSprites).Field("titleTxt", &Self::titleTxt);
  schema.Field("rankNameTxt", &Self::rankNameTxt).Field("eloTxt", &Self::eloTxt);
  schema.Field("targetEloTxt", &Self::targetEloTxt).Field("totalPoolTxt", &Self::totalPoolTxt);
  schema.Field("teamPowerTxt", &Self::teamPowerTxt).Field("endTimeTxt", &Self::endTimeTxt);
  schema.Field("eloProgress", &Self::eloProgress).Field("plantCards", &Self::plantCards);
  schema.Field("itemCards", &Self::itemCards).Field("rewardPopup", &Self::rewardPopup);
  schema.Field("seasonHistoryPopup", &Self::seasonHistoryPopup).Field("leaderBoardPopup", &Self::leaderBoardPopup);
  schema.Field("findBtn", &Self::findBtn).Field("lobbyPanel", &Self::lobbyPanel).Field("animator", &Self::animator);
  schema.Handler("OnClickFindMatch", &Self::OnClickFindMatch)
      .Handler("OnClickChangeStrategic", &Self::OnClickChangeStrategic)
      .Handler("OnClickOpenRewardPopup", &Self::OnClickOpenRewardPopup)
      .Handler("OnClickOpenLeaderBoard", &Self::OnClickOpenLeaderBoard)
      .Handler("OnClickShowSeasonHistory", &Self::OnClickShowSeasonHistory)
      .Handler("OnCommingSoon", &Self::OnCommingSoon);
}

void PvPInformationController::OnEnable() { Menu().EnablePvpTicketBar(); }

// The mode is stored before the wait and compared after it, so of two overlapping loads of
// different modes only the one chosen last fills the screen. The name is copied into a string of
// the coroutine's own, which lives on across the wait.
Task<> PvPInformationController::Load(PvpModeEnum mode, bool isPvpTut) {
  pvpMode = mode;
  const std::string name(EnumName(mode));
  std::shared_ptr<PvpInformationData> received;
  {
    // The inner scope ends the veil's life once the record has been read, before the screen is
    // filled.
    const LoadingVeil veil;
    Menu().SetNameTab(ModeTitle(name));
    SetupModeIcon(name);
    co_await PvpLevels().GetPvpInforTask(name);
    // A failed load may leave another mode's record in the store, which is no record of this one.
    received = PvpLevels().PvpInforOf(name);
  }
  // A later choice of mode has overtaken this one.
  if (pvpMode != mode) co_return;
  data = received;
  // An editor that was left open by Back closes without its callback, so the lobby shows itself again here.
  if (lobbyPanel->GetNode().ActiveSelf()) animator->Play("on");
  lobbyPanel->SetActive(false);
  // ShowRecord and the leaderboard handler dereference current and season without a test. A record
  // that lacks either is therefore dropped whole, and data becomes null.
  if (!data || !data->current || !data->season) {
    data = nullptr;
    co_return ShowNoRecord();
  }
  if (isPvpTut) {
    // A copy, so that the lane battle's own lineup keeps its type.
    data->strategic = std::make_shared<StrategicData>(*Levels().strategicData);
  }
  // From here on a non-null data has a lineup, if only an empty one, and the handlers count on
  // that. The type must carry the mode's name, because SetupPlantCard passes it on when it takes a
  // dead plant out of the lineup.
  if (!data->strategic) data->strategic = std::make_shared<StrategicData>();
  data->strategic->type = name;
  ShowRecord(*data);
}

// Needs a record with current and season set. The lineup is not taken from the argument but from
// data, through UpdateStrategic, so data must already hold the same record.
void PvPInformationController::ShowRecord(const PvpInformationData& record) {
  const MyPvpRankData& current = *record.current;
  titleTxt->SetText(
      fmt::format("{} - {}{}", ModeTitle(EnumName(pvpMode)), Localize("Pvp", "pvp_season"), record.season->season));
  rankIcon->GetNode().SetActive(true);
  rankIcon->SetPicture(rankSprites.at(GetSpriteIndex(current.elo, current.top)));
  SetUpRankStar(current.elo);
  // An empty rank name means that the player is unranked: the highlight goes off and the localized
  // "pvp_unranked" stands in for the name.
  hlRank->SetActive(!current.rank.empty());
  rankNameTxt->SetText(current.rank.empty() ? Localize("Pvp", "pvp_unranked") : current.rank);
  eloTxt->SetText(FormatN0(current.elo));
  targetEloTxt->SetText(FormatN0(record.nextRank));
  totalPoolTxt->SetText(fmt::format("{}: {}", Localize("Pvp", "pvp_totalpool"), FormatN0(record.season->totalPool)));

  const Calendar reward = ToCalendar(record.RewardDate());
  const std::string time =
      Localize("Pvp", "pvp_utc", fmt::format("{}:{}", FormatD2(reward.hour), FormatD2(reward.minute)));
  endTimeTxt->SetText(
      Localize("Pvp", "pvp_seasonreward_des", record.season->season, ShortDate(record.RewardDate()), time));

  // The bar is cut from the right, so the inset stands for the part of the way to the next rank
  // that is still to be earned.
  Insets padding;
  padding.right = RatingBarPadding(record.nextRank, current.elo);
  eloProgress->SetInsets(padding);
  UpdateStrategic();
}

// Blanks whatever an earlier mode left on the widgets. The title goes without a season number,
// since that comes from the record. The find button stays off until SetupPlantCard next meets a
// live plant.
void PvPInformationController::ShowNoRecord() {
  titleTxt->SetText(ModeTitle(EnumName(pvpMode)));
  rankIcon->GetNode().SetActive(false);
  EnableStar(0);
  hlRank->SetActive(false);
  for (const Ref<Text>& text : {rankNameTxt, eloTxt, targetEloTxt, totalPoolTxt, teamPowerTxt, endTimeTxt}) {
    text->SetText("");
  }
  eloProgress->SetInsets({.right = RatingBarPadding(100, 0)});  // Empty.
  for (const auto& card : plantCards) card->SetActive(false);
  for (const auto& item : itemCards) item->RemoveItem();
  findBtn->SetInteractable(false);
}

// The rating decides as long as BandIcon has an icon for it; only without one does the place
// count. Then a top of 10 gives icon 6 and a top of 11 gives icon 5.
int PvPInformationController::GetSpriteIndex(int elo, int top) {
  return BandIcon(elo).value_or(top <= kTopIconPlaces ? 6 : 5);
}

void PvPInformationController::SetUpRankStar(int elo) { EnableStar(RankStarCount(elo)); }

// Sets each star both ways, so a lower count also puts out stars lit before: with a count of 2,
// stars 0 and 1 are on and the rest off. A count beyond the list lights them all.
void PvPInformationController::EnableStar(int count) {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

// A name without an icon index leaves the icons and the banner as they were. Load calls this
// before it waits, so the pictures change even if no record comes.
void PvPInformationController::SetupModeIcon(std::string_view mode) {
  const int index = ModeIconIndex(mode);
  if (index < 0) return;
  for (const Ref<Image>& icon : {modeIcon1, modeIcon2}) icon->SetPicture(modeIconSprites.at(index));
  bannerImg->SetPicture(bannerSprites.at(mode == "pvp_legend" ? 1 : 0));
}

// The order matters: SetupPlantCard strikes dead plants from the lineup, and the team power is
// then counted from what is left.
void PvPInformationController::UpdateStrategic() {
  if (!data || !data->strategic) return;
  SetupPlantCard(*data->strategic);
  SetupItem(*data->strategic);
  UpdateTeamPower();
}

// Besides filling the cards this edits the lineup itself, since id is a reference into heros. Only
// slots that both lists have are visited. A slot whose plant is dead or unknown is emptied in the
// record, so the empty-lineup test in OnClickFindMatch no longer counts it.
void PvPInformationController::SetupPlantCard(StrategicData& lineup) {
  bool anyAlive = false;
  for (size_t slot = 0; slot < std::min(plantCards.size(), lineup.heros.size()); ++slot) {
    std::string& id = lineup.heros[slot];
    const auto plant = id.empty() ? nullptr : Database().GetPlantData(id);
    const bool isAlive = plant && plant->IsLive();
    plantCards[slot]->SetActive(isAlive);
    if (isAlive) {
      plantCards[slot]->Init(plant, {}, {});
      anyAlive = true;
    } else if (!id.empty()) {
      // Dead or gone since the lineup was saved.
      if (plant) plant->SetInStrategic(lineup.type, false);
      id.clear();
    }
  }
  // One live plant is enough to seek a match; with none the button goes dead.
  findBtn->SetInteractable(anyAlive);
}

// Each slot ends as either a filled button or an empty one. The id is struck from the lineup only
// when the stock is used up; an id that the storage or the enum does not know stays there, though
// its button is emptied.
void PvPInformationController::SetupItem(StrategicData& lineup) {
  for (size_t slot = 0; slot < std::min(itemCards.size(), lineup.items.size()); ++slot) {
    SelectItemBtnController& button = *itemCards[slot];
    std::string& type = lineup.items[slot];
    const auto item = type.empty() ? nullptr : Database().GetStorageItemWithId(type);
    if (!item) {
      button.RemoveItem();
      continue;
    }
    const auto kind = ParseEnum<ItemType>(item->type);
    // Shows no more than the item's limit: 12 in stock with a limit of 5 gives 5, and a negative
    // stock gives 0. std::clamp requires the limit to be at least 0.
    const int count = std::clamp(item->quantity, 0, item->limit);
    if (!kind) {
      Log::Error("The arena lineup holds the unknown item \"{}\"", type);
      button.RemoveItem();
    } else if (count > 0) {
      button.AddItem(*kind, count, item->limit);
    } else {
      type.clear();
      button.RemoveItem();
    }
  }
}

// Without a record or a lineup the label shows a power of 0.
void PvPInformationController::UpdateTeamPower() {
  const int power = data && data->strategic ? data->strategic->GetTeamPower(*Database().heros) : 0;
  teamPowerTxt->SetText(TeamPowerLabel(power));
}

// The tests run from the cheapest up: a tap that the guard refuses does nothing at all, an empty
// lineup is reported next, and tickets are looked at only for a lineup that could play.
void PvPInformationController::OnClickFindMatch() {
  if (!findGuard.Accept()) return;
  // Nothing to match with until the mode's record has come.
  if (!data) return;
  if (data->strategic->IsEmptyHeros()) {
    return Ui().ShowNotify(Localize("Error", "er_check_lineup"), NotifyType::Normal);
  }
  if (PvpLevels().CanPlayPvp(pvpMode)) return Menu().ShowMatchingScreen(data->current, data->strategic);
  Ui().ShowNotify(Localize("Error", "er_out_ticket"), NotifyType::Normal, [] { Menu().OnClickShop(kShopTickets); });
}

// The lobby animates out first and the editor opens after the delay. The editor receives the
// record's own lineup pointer, not a copy.
Task<> PvPInformationController::OnClickChangeStrategic(int tabIndex) {
  if (!data) co_return;
  animator->Play("Off");
  co_await Delay(kEditorDelay);
  // The callback keeps a Ref to the lobby and tests it, so an editor that closes after the lobby
  // has gone calls nothing.
  co_await lobbyPanel->InitLobbyPvp(tabIndex, data->strategic, std::string(EnumName(pvpMode)), [lobby = Ref(this)] {
    if (lobby) lobby->OnChangedStrategic();
  });
}

// Brings back the lobby that "Off" sent away, then redraws cards, items and power from the lineup
// that the editor worked on.
void PvPInformationController::OnChangedStrategic() {
  animator->Play("on");
  UpdateStrategic();
}

void PvPInformationController::OnClickOpenRewardPopup() {
  if (!data) return;
  if (const Ref<Node> popup = Menu().ShowPopup(rewardPopup)) popup->Get<PvpRewardPopup>()->InitData(data->reward);
}

// The popup may be refused, in which case there is nothing to fill. The leaderboard's task is not
// awaited, so it goes on after this handler returns.
void PvPInformationController::OnClickOpenLeaderBoard() {
  if (!data) return;
  if (const Ref<Node> popup = Menu().ShowPopup(leaderBoardPopup)) {
    popup->Get<LeaderBoardPopup>()->InitLeaderBoard(pvpMode, data->current->elo, data->season->id);
  }
}

void PvPInformationController::OnClickShowSeasonHistory() {
  if (!data) return;
  if (const Ref<Node> popup = Menu().ShowPopup(seasonHistoryPopup)) {
    popup->Get<SeasonHistoryController>()->InitSeason(pvpMode);
  }
}

void PvPInformationController::OnCommingSoon() { ShowComingSoon(); }

}  // namespace qm
