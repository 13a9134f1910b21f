// The arena's modes and tickets, the lobby of a mode, its leaderboard and its past seasons.

#include <fmt/format.h>

#include "localserver/game/arena.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr int kLeaderboardRows = 100;
constexpr int kLobbyRows = 10;
/// The pages of past seasons that the client steps through.
constexpr int kHistoryPages = 3;

/// The mode that the query names. Refuses any other.
std::string ModeParam(const PlayerCall& call) {
  // A missing "type" gets the same refusal as an unknown one. Callers may therefore pass the
  // result on as a valid mode without another check.
  const auto type = call.query.find("type");
  Require(type != call.query.end() && IsArenaMode(type->second), "There is no such arena.");
  return type->second;
}

/// Brings the arena up to the present, as every arena request does first.
void CatchUp(PlayerCall& call) { CatchUpArena(call.tables, call.player, call.now); }

Json SeasonView(const ArenaSeason& season) {
  return {{"id", season.id},
          {"season", season.number},
          {"totalPool", season.totalPool},
          {"start", TimeText(season.start)},
          {"end", TimeText(season.end)}};
}

Json RowView(const std::string& id, const std::string& name, int elo, int wins, int losses) {
  return {{"_id", id}, {"elo", elo}, {"win", wins}, {"lost", losses}, {"name", name}};
}

Json OpponentRow(const Opponent& opponent) {
  return RowView(opponent.id, opponent.name, opponent.elo, opponent.wins, opponent.losses);
}

/// The rank that an invented player's rating reaches; they always have played enough.
std::string OpponentRank(const Opponent& opponent, const std::string& language) {
  return RankName({.elo = opponent.elo, .wins = kRankedMatches}, language);
}

// Adds the place and the ranks to the plain row. The player's row inside a leaderboard goes
// without them, so the client takes them from here.
Json OwnRow(const PlayerCall& call, const ArenaSeason& season, const ArenaStanding& standing) {
  Json row = RowView(ShownId(call.player), call.player.name, standing.elo, standing.wins, standing.losses);
  row["top"] = PlaceOf(call.tables, season, standing.elo);
  row["rank"] = RankName(standing, call.player.language);
  row["nextRank"] = NextRank(standing.elo);
  return row;
}

/// The season's best rows, the player's among them.
Json LeaderboardRows(const PlayerCall& call, const ArenaSeason& season, const ArenaStanding& standing, int count) {
  std::vector<Json> rows;
  for (const Opponent& opponent : OpponentPool(call.tables, season)) rows.push_back(OpponentRow(opponent));
  const int place = PlaceOf(call.tables, season, standing.elo);
  // The place is used as an index, 0 being the best, and is held to the end of the list for a
  // player behind the whole pool. The insertion moves later rows down by one, so it must come
  // before the cut.
  rows.insert(rows.begin() + std::min<std::ptrdiff_t>(place, std::ssize(rows)),
              RowView(ShownId(call.player), call.player.name, standing.elo, standing.wins, standing.losses));
  // With a count of 100, a player at place 150 is cut off here; their standing then shows only in
  // the separate row from OwnRow.
  rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(count)));
  return rows;
}

Json Modes(PlayerCall& call) {
  CatchUp(call);
  const ArenaTickets& tickets = call.player.arena.tickets;
  Json modes = Json::array();
  for (const std::string_view mode : kArenaModes) {
    modes.push_back({{"type", mode}, {"season", SeasonAt(mode, call.now).number}});
  }
  return {{"tickets",
           {{"free_ticket", tickets.free},
            {"ticket", tickets.paid},
            {"rare_ticket", tickets.rare},
            {"mythic_ticket", tickets.mythic},
            {"legend_ticket", tickets.legend}}},
          {"modes", modes}};
}

Json Lobby(PlayerCall& call) {
  CatchUp(call);
  const std::string mode = ModeParam(call);
  const ArenaSeason season = SeasonAt(mode, call.now);
  const ArenaStanding& standing = StandingIn(call.player, mode, call.now);
  const ArenaTickets& tickets = call.player.arena.tickets;
  const std::string& language = call.player.language;

  const Json reward = ArrayOf(RewardTiers(), [&](const RewardTier& tier) {
    return Json{{"name", InLanguage(tier.name, language)}, {"pool", tier.pool}, {"maxPlayer", tier.players}};
  });
  // The free mode has two stocks: its paid tickets are shown as "ticket" and its free ones as
  // "ticketFree". Any other mode shows its own stock and 0 free. The pointer is not tested, so
  // each other mode in kArenaModes needs a stock in TicketsFor.
  const int held = mode == "pvp_free" ? tickets.paid : *TicketsFor(call.player.arena.tickets, mode);
  return {{"season", SeasonView(season)},
          {"ticket", held},
          {"ticketFree", mode == "pvp_free" ? tickets.free : 0},
          {"current", OwnRow(call, season, standing)},
          {"nextRank", NextRank(standing.elo)},
          {"reward", reward},
          {"leaderboard", LeaderboardRows(call, season, standing, kLobbyRows)},
          {"strategic", LineupView(call, mode)},
          {"rewardTime", TimeText(season.end)}};
}

/// The running season named by its id, such as "pvp_free-12".
Json Leaderboard(PlayerCall& call) {
  CatchUp(call);
  const std::string& id = call.Param("season");
  // Only the beginning of the id is compared, and the first mode that fits is taken. A mode whose
  // name starts with an earlier mode's name would be mistaken for that one and refused below.
  const auto mode = std::ranges::find_if(kArenaModes, [&](std::string_view name) { return id.starts_with(name); });
  Require(mode != kArenaModes.end(), "There is no such season.");
  const ArenaSeason season = SeasonAt(*mode, call.now);
  // The whole id has to match: while season 12 runs, "pvp_free-11" and "pvp_freeX" both find a
  // mode above and are refused here.
  Require(season.id == id, "There is no such season.");
  const ArenaStanding& standing = StandingIn(call.player, *mode, call.now);
  return {{"totalPool", season.totalPool},
          {"name", season.number},
          {"userRank", OwnRow(call, season, standing)},
          {"histories", LeaderboardRows(call, season, standing, kLeaderboardRows)}};
}

// A row of a finished season. Unlike RowView it names the player under "userId" and adds the
// place, the rank and the tokens that the place earned.
Json PastRow(const std::string& id, const std::string& name, const ArenaSeason& season, int top, int elo, int wins,
             int losses, const std::string& rank) {
  return {{"userId", id},   {"tokenReceived", TokensForPlace(season, top)},
          {"top", top},     {"rank", rank},
          {"elo", elo},     {"win", wins},
          {"lost", losses}, {"name", name}};
}

/// Page 1 is the season that ended last, and each next page the one before it.
Json SeasonHistory(PlayerCall& call) {
  CatchUp(call);
  const std::string mode = ModeParam(call);
  const int page = call.NumberParam("page");
  Require(page >= 1 && page <= kHistoryPages, "There is no such season.");
  const std::string& language = call.player.language;
  const int number = SeasonAt(mode, call.now).number - page;
  const Json unnamed{{"totalPool", 0}, {"name", ""}, {"histories", Json::array()}};
  // While season 2 runs, page 1 is season 1 and page 2 would be season 0. Such a page is answered
  // with an empty season, not refused, because the client may step through all the pages of a
  // young arena.
  if (number < 1) return unnamed;

  const ArenaSeason season = SeasonNumbered(mode, number);
  const std::vector<ArenaPastSeason>& history = call.player.arena.history;
  const auto own = std::ranges::find_if(
      history, [&](const ArenaPastSeason& past) { return past.mode == mode && past.season == number; });

  const std::vector<Opponent> pool = OpponentPool(call.tables, season);
  // A player who sat the season out comes after everyone.
  const bool played = own != history.end();
  // Places count from 0, so the size of the pool is the place right after its last opponent.
  const int ownTop = played ? own->top : static_cast<int>(pool.size());
  std::vector<Json> rows;
  for (const Opponent& opponent : pool) {
    // The player's row is inserted only after this loop, so opponents from that place on are
    // numbered one further. With the player at 2, the opponents get 0, 1, 3, 4 and so on; if the
    // player sat out, nobody shifts.
    const int place = static_cast<int>(rows.size()) + (played && std::ssize(rows) >= ownTop ? 1 : 0);
    rows.push_back(PastRow(opponent.id, opponent.name, season, place, opponent.elo, opponent.wins, opponent.losses,
                           OpponentRank(opponent, language)));
  }

  // A named object, so that the reference below can refer to either standing without a copy and
  // stays valid to the end of the function.
  const ArenaStanding none{.season = number};
  const ArenaStanding& standing = own == history.end() ? none : own->standing;
  Json userRank = PastRow(ShownId(call.player), call.player.name, season, ownTop, standing.elo, standing.wins,
                          standing.losses, RankName(standing, language));
  // PastRow works out tokens from the place, but the player's row shows what the history recorded,
  // or 0 for a season sat out. This has to precede the insertion below, which copies the row.
  userRank["tokenReceived"] = played ? own->tokenReceived : 0;
  if (played) {
    rows.insert(rows.begin() + std::min<std::ptrdiff_t>(ownTop, std::ssize(rows)), userRank);
  }
  // A player beyond the first 100 drops out of the rows but is still shown in "userRank".
  rows.resize(std::min<std::size_t>(rows.size(), kLeaderboardRows));
  return {{"totalPool", season.totalPool},
          {"name", fmt::format("{} {}", language == "es" ? "Temporada" : "Season", number)},
          {"userRank", userRank},
          {"histories", rows}};
}

}  // namespace

// These are GET routes, yet the catch-up in each handler may change the player. The changes last
// because AnswerPlayer saves after GET and POST handlers alike.
void AddArenaRoutes(Router& router) {
  router.Get("/api/pvp/getPVPMode", Modes);
  router.Get("/api/pvp/beginPVPInfo", Lobby);
  router.Get("/api/pvp/leaderboard/{season}", Leaderboard);
  router.Get("/api/pvp/seasonrecent/{page}/histories", SeasonHistory);
}

}  // namespace qm::localserver
