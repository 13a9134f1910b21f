/*
 * Runs the search for an opponent and the versus screen that follows it. A search takes a number
 * and, after a short delay, starts a counter on the screen and waits a random time before its one
 * request to the server. The request's outcome sets flags that keep the counter from reporting an
 * error of its own. A granted match is stored in the shared level data before the versus screen
 * opens, because that screen reads the level from there and then loads the match scene.
 */
#include "arena/match/matching/pvp_matching_screen.h"

#include "battle/waves/enemy_icon_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/pvp_level_data_controller.h"
#include "data/records/pictures.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/text/rich_text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr char kFindingMatch[] = "er_finding_match";
/// Before the counter starts, and the draw from which the wait for the request comes, in real milliseconds.
constexpr int kCounterDelayMs = 1000;
constexpr int kSoonestRequestMs = 5000, kLatestRequestMs = 10000;
/// The counter gives up one second after it has shown this.
constexpr int kLastCount = 20;

constexpr int kStartMs = 1000, kCardMs = 200, kIconMs = 500, kEndMs = 500;

}  // namespace

QM_COMPONENT(PvpMatchingScreen);
QM_COMPONENT(PvpUserInfor);
QM_COMPONENT(PvpMatchedScreen);

void PvpMatchingScreen::Describe(Schema<PvpMatchingScreen>& schema) {
  schema.Field("eloTxt", &PvpMatchingScreen::eloTxt).Field("timeTxt", &PvpMatchingScreen::timeTxt);
}

void PvpMatchingScreen::OnEnable() { Menu().HideLeftMenu(); }
void PvpMatchingScreen::OnDisable() { Menu().ShowLeftMenu(); }

void PvpMatchingScreen::InitPvpMatchingScreen(std::shared_ptr<MyPvpRankData> rank,
                                              std::shared_ptr<StrategicData> strategicData) {
  // The flags belong to one search, so a screen that is used again has to clear them before the
  // next one.
  hasMatched = hasAnswered = false;
  myPvpData = std::move(rank);
  if (eloTxt) eloTxt->SetText(FormatN0(myPvpData ? myPvpData->elo : 0));
  if (timeTxt) timeTxt->SetText("");
  // Raised before the coroutine starts, because the coroutine copies the number as its own.
  ++searches;
  DelayFindCompetitor(std::move(strategicData));
}

Task<> PvpMatchingScreen::DelayFindCompetitor(std::shared_ptr<StrategicData> lineup) {
  const int search = searches;
  // The wait is added to the counter's delay: a draw of 7000 sends the request about 8 seconds
  // after the search began, with the counter near 7.
  const int wait = Random::Range(kSoonestRequestMs, kLatestRequestMs);
  co_await Delay(kCounterDelayMs);
  // A newer search has raised the number by now, so the older one stops here and does not start a
  // second counter on the same text.
  if (IsDestroyed() || !IsCurrent(search)) co_return;
  StartRoutine(ShowTime(search));
  co_await Delay(wait);
  // The player may have left the screen meanwhile; then nothing is asked, and no ticket goes.
  if (IsDestroyed() || !IsCurrent(search) || !lineup) co_return;
  if (PvpLevels().IsTut()) {
    co_await FindMatchPvpTutorial(std::move(lineup));
  } else {
    co_await FindMatchTask(std::move(lineup));
  }
}

Routine PvpMatchingScreen::ShowTime(int search) {
  // Shows 1s to 20s for a real second each, so the loop takes 20 seconds, or about 21 from the
  // start of the search.
  for (int count = 1; count <= kLastCount; ++count) {
    if (timeTxt) timeTxt->SetText(fmt::format("{}s", count));
    co_await RealSeconds(1);
  }
  // The loop does not stop for an answer; the flags are looked at once, here at its end.
  if (hasMatched || hasAnswered || search != searches) co_return;
  hasAnswered = true;
  // The callback uses the menu alone and nothing of this screen, so it may run after the screen is
  // gone.
  Ui().ShowError(kFindingMatch, [] {
    Menu().BackPreviousState();
    Menu().EnableTopMenu();
  });
}

bool PvpMatchingScreen::Take(const std::string& answer, const StrategicData& lineup) {
  std::shared_ptr<PvpMatchData> match = ReadData<PvpMatchData>(answer);
  // Leaves before the ticket is used, so an answer that yields no match costs nothing.
  if (!match) return false;
  hasMatched = true;
  PvpLevels().UseTicket(lineup.type);
  TrackingUseTicket(lineup.type);
  PvpLevels().SetMatchData(std::move(match));
  return true;
}

Task<> PvpMatchingScreen::FindMatchTask(std::shared_ptr<StrategicData> lineup) {
  co_await RequestMatch(Subdirectory::FindMatchPvp_2, std::move(lineup));
}

Task<> PvpMatchingScreen::FindMatchPvpTutorial(std::shared_ptr<StrategicData> lineup) {
  co_await RequestMatch(Subdirectory::FindMatchPvpTutorial, std::move(lineup));
}

// Turns the two callbacks into one outcome and acts on it after the wait. The callbacks write to
// locals by reference, which holds because the post is awaited here and the coroutine keeps those
// locals until it returns.
Task<> PvpMatchingScreen::RequestMatch(ServerPath path, std::shared_ptr<StrategicData> lineup) {
  enum class Outcome { None, Granted, Refused, Failed } outcome = Outcome::None;
  co_await Api().PostDataToServer(
      path, ToJson(*lineup),
      [&](const std::string& answer) { outcome = Take(answer, *lineup) ? Outcome::Granted : Outcome::Refused; },
      [&](int /*status*/) { outcome = Outcome::Failed; });
  // None means that neither callback has run, so there is nothing to act on.
  if (IsDestroyed() || outcome == Outcome::None) co_return;
  // Set for a refusal and a failure too, so that the counter does not add its own error to theirs.
  hasAnswered = true;
  // The tutorial's match is not tried again.
  if (outcome != Outcome::Granted) PvpLevels().SetTut(false);
  // The error may be closed after this screen has gone, so the callback tests its reference before
  // using it.
  const auto back = [self = Ref(this)] {
    if (self) self->BackToLobby();
  };
  // A failure goes back at once with no message from here, while a refusal shows an error first
  // and goes back through its callback.
  if (outcome == Outcome::Failed) co_return BackToLobby();
  if (outcome == Outcome::Refused) co_return Ui().ShowError(kFindingMatch, back);
  // The tutorial's match is checked like any other.
  const std::shared_ptr<PvpLevelData> level = PvpLevels().GetLevelData();
  // Granted is not enough: a level that is absent or not playable ends in an error instead of the
  // versus screen.
  if (!level || !level->IsPlayable()) co_return Ui().ShowError(ConstantsData::ER_COMMON, back);
  // Without rank data the player's own card shows a rating of 0.
  auto own = std::make_shared<PvpUserInforData>(User().name, myPvpData ? myPvpData->elo : 0, User().Avatar());
  Menu().ShowMatchedSceen(PvpLevels().GetCompetitorInforData(), std::move(own));
}

void PvpMatchingScreen::BackToLobby() {
  Menu().BackPreviousState();
  Menu().EnableTopMenu();
}

void TrackingUseTicket(std::string_view mode) {
  // Testers are left out of the figures.
  if (User().IsTester()) return;
  // A mode other than the three named here counts as the free ticket.
  const std::string_view name = mode == "pvp_rare"     ? "ticket_pvp_rare"
                                : mode == "pvp_mythic" ? "ticket_pvp_mythic"
                                : mode == "pvp_legend" ? "ticket_pvp_legend"
                                                       : "ticket_pvp_free";
  PlayerAnalytics::LogEvent("item_used", {{"source", "pvp"}, {"name", std::string(name)}});
}

// The versus screen -----------------------------------------------------------------------------------------------

void PvpUserInfor::Describe(Schema<PvpUserInfor>& schema) {
  schema.Field("eloTxt", &PvpUserInfor::eloTxt)
      .Field("playerIdTxt", &PvpUserInfor::playerIdTxt)
      .Field("avatarImg", &PvpUserInfor::avatarImg);
}

void PvpUserInfor::InitPlayerInfor(const PvpUserInforData& player) {
  if (eloTxt) eloTxt->SetText(FormatN0(player.elo));
  if (playerIdTxt) playerIdTxt->SetText(EscapeMarkup(player.name));
  if (avatarImg) avatarImg->SetPicture(Portrait(player.Avatar()));
}

void PvpMatchedScreen::Describe(Schema<PvpMatchedScreen>& schema) {
  schema.Field("skeletonGraphic", &PvpMatchedScreen::skeletonGraphic)
      .Field("enemyIcons", &PvpMatchedScreen::enemyIcons)
      .Field("myInfor", &PvpMatchedScreen::myInfor)
      .Field("competeInfo", &PvpMatchedScreen::competeInfo);
}

void PvpMatchedScreen::OnEnable() { Menu().HideLeftMenu(); }
void PvpMatchedScreen::OnDisable() { Menu().ShowLeftMenu(); }

void PvpMatchedScreen::InitPvpMatchedScreen(std::shared_ptr<PvpUserInforData> competeInforData,
                                            std::shared_ptr<PvpUserInforData> myInforData) {
  // The icons and both cards are hidden first, so that nothing of an earlier match shows until
  // Present fills them one by one.
  for (const Ref<EnemyIconController>& icon : enemyIcons) icon->SetActive(false);
  myInfor->SetActive(false);
  competeInfo->SetActive(false);
  Present(std::move(competeInforData), std::move(myInforData));
}

// Runs the screen as one timed sequence: the opening, the player's card, the opponent's card, the
// icons, the ending and the load. With four icons it takes 1000 + 200 + 4 * 500 + 500 = 3700 ms.
// Each wait is followed by a check for destruction, because the screen may have gone in the
// meantime and its fields must not be touched then.
Task<> PvpMatchedScreen::Present(std::shared_ptr<PvpUserInforData> opponent, std::shared_ptr<PvpUserInforData> own) {
  skeletonGraphic->Play("start");
  co_await Delay(kStartMs);
  if (IsDestroyed()) co_return;
  skeletonGraphic->Play("idle");
  myInfor->InitPlayerInfor(*own);
  myInfor->SetActive(true);
  co_await Delay(kCardMs);
  if (IsDestroyed()) co_return;
  // The guided match gives its opponent a fixed name. It is written into the record itself, not
  // just onto the card.
  if (PvpLevels().IsTut()) opponent->name = PvpLevelDataController::kTutorialOpponent;
  competeInfo->InitPlayerInfor(*opponent);
  competeInfo->SetActive(true);

  const std::shared_ptr<PvpLevelData> level = PvpLevels().GetLevelData();
  // Without a level there is no match to load, so the sequence ends here and closing the error
  // leads back to the lobby.
  if (!level) {
    Log::Warning("Match finding error");
    co_return Ui().ShowError(ConstantsData::ER_COMMON, [] {
      Menu().BackPreviousState();
      Menu().EnableTopMenu();
    });
  }
  // Icons are filled for the entries there are.
  for (size_t i = 0; i < std::min(enemyIcons.size(), level->braindata.size()); ++i) {
    enemyIcons[i]->InitData(level->braindata[i].monsterId, level->braindata[i].quantity);
    co_await Delay(kIconMs);
    if (IsDestroyed()) co_return;
  }
  skeletonGraphic->Play("end");
  co_await Delay(kEndMs);
  if (IsDestroyed()) co_return;
  // The guided match has a scene of its own.
  Loader().LoadScene(PvpLevels().IsTut() ? ConstantsData::PVP_FAKE_SCENE_TUT : ConstantsData::PVP_FAKE_SCENE,
                     /*getData=*/true);
}

}  // namespace qm
