// The season's missions: level missions that pay lucky-wheel tickets once, sub-missions that pay at milestones, and
// the day's advert ladder, whose steps the advert service pays.

#include "localserver/rewards.h"
#include "localserver/routes/daily_routes.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

constexpr char kSeasonOver[] = "This season of missions is over.";
constexpr char kNoMission[] = "There is no such mission.";

std::string SeasonId(const Season& season) { return "season-" + std::to_string(season.start / kWeek); }

/// The chapter whose levels the level missions count.
int MissionChapter(const PlayerCall& call) {
  return std::clamp(call.player.frontier.chapter, 1, call.tables.ChapterCount());
}

std::string LevelMissionId(int chapter, const LevelMissionKind& kind) {
  return "levels-" + std::to_string(chapter) + "-" + std::to_string(kind.levelBegin);
}

struct LevelMission {
  const LevelMissionKind& kind;
  std::string eventId;
  int levelEnd = 0;
  std::vector<int> cleared;

  bool Complete() const { return std::ssize(cleared) == levelEnd - kind.levelBegin + 1; }
};

std::vector<LevelMission> LevelMissions(const PlayerCall& call) {
  const int chapter = MissionChapter(call);
  const int levels = call.tables.GetChapter(chapter).levels;
  std::vector<LevelMission> missions;
  for (const LevelMissionKind& kind : call.tables.daily.levelMissions) {
    if (kind.levelBegin > levels) continue;
    LevelMission mission{kind, LevelMissionId(chapter, kind), std::min(kind.levelEnd, levels), {}};
    for (int level = kind.levelBegin; level <= mission.levelEnd; ++level) {
      if (call.player.HasCleared({chapter, level})) mission.cleared.push_back(level);
    }
    missions.push_back(std::move(mission));
  }
  return missions;
}

/// The index of the last milestone paid, -1 when none was.
int MilestonesPaid(const Season& season, const std::string& eventId) {
  const auto paid = season.milestonesPaid.find(eventId);
  return paid == season.milestonesPaid.end() ? -1 : paid->second;
}

bool IsCountMissionComplete(const Season& season, const CountMissionKind& kind) {
  return MilestonesPaid(season, kind.eventId) >= std::ssize(kind.points) - 1;
}

bool CanClaimMilestone(const Season& season, const CountMissionKind& kind) {
  if (IsCountMissionComplete(season, kind)) return false;
  const int next = MilestonesPaid(season, kind.eventId) + 1;
  return CountOf(season.counts, kind.counts) >= kind.points[next].p;
}

Json LevelMissionView(const PlayerCall& call, const Season& season, const LevelMission& mission) {
  const std::string& language = call.player.language;
  const std::vector<std::string> range{std::to_string(mission.kind.levelBegin), std::to_string(mission.levelEnd)};
  const bool claimed = season.claimed.contains(mission.eventId);
  return {{"eventId", mission.eventId},
          {"seasonId", SeasonId(season)},
          {"name", Filled(InLanguage(mission.kind.name, language), range)},
          {"ticket", mission.kind.ticket},
          {"type", "pve"},
          {"description", Filled(InLanguage(mission.kind.description, language), range)},
          {"data",
           {{"levelBegin", mission.kind.levelBegin},
            {"levelEnd", mission.levelEnd},
            {"chapter", MissionChapter(call)},
            {"levels", mission.cleared}}},
          {"complete", mission.Complete()},
          {"allowClaim", mission.Complete() && !claimed}};
}

Json LadderView(const PlayerCall& call, const Season& season, const Ladder& ladder) {
  const LadderKind& kind = call.tables.daily.ladder;
  const std::string& language = call.player.language;
  return {{"eventId", kind.eventId},
          {"seasonId", SeasonId(season)},
          {"name", InLanguage(kind.name, language)},
          {"ticket", 0},
          {"type", "video"},
          {"description", InLanguage(kind.description, language)},
          {"data", {{"progress", ladder.paid}, {"reward", kind.steps}}},
          {"complete", ladder.paid >= std::ssize(kind.steps)},
          {"allowClaim", false}};
}

Json CountMissionView(const PlayerCall& call, const Season& season, const CountMissionKind& kind) {
  const std::string& language = call.player.language;
  return {{"eventId", kind.eventId},
          {"seasonId", SeasonId(season)},
          {"name", InLanguage(kind.name, language)},
          {"type", kind.counts},
          {"img", kind.img},
          {"description", InLanguage(kind.description, language)},
          {"data",
           {{"count", CountOf(season.counts, kind.counts)}, {"claimProgress", MilestonesPaid(season, kind.eventId)}}},
          {"points", kind.points},
          {"complete", IsCountMissionComplete(season, kind)},
          {"allowClaim", CanClaimMilestone(season, kind)}};
}

/// Refuses a claim of another season's mission.
Season& ClaimedSeason(PlayerCall& call) {
  Season& season = CurrentSeason(call.player.round, call.now);
  Require(call.Field<std::string>("seasonId") == SeasonId(season), kSeasonOver);
  return season;
}

Json ClaimLevelMission(PlayerCall& call) {
  Season& season = ClaimedSeason(call);
  const std::vector<LevelMission> missions = LevelMissions(call);
  const auto mission = std::ranges::find(missions, call.Field<std::string>("eventId"), &LevelMission::eventId);
  Require(mission != missions.end(), kNoMission);
  Require(mission->Complete(), "This mission is not complete.");
  Require(season.claimed.insert(mission->eventId).second, "This mission has been paid.");
  Grant(call, {"gachaticket", mission->kind.ticket});
  return mission->kind.ticket;
}

Json ClaimMilestone(PlayerCall& call) {
  Season& season = ClaimedSeason(call);
  const auto& kinds = call.tables.daily.countMissions;
  const auto kind = std::ranges::find(kinds, call.Field<std::string>("eventId"), &CountMissionKind::eventId);
  Require(kind != kinds.end(), kNoMission);
  Require(CanClaimMilestone(season, *kind), "This milestone has not been reached.");
  const int paid = ++season.milestonesPaid.try_emplace(kind->eventId, -1).first->second;
  const Milestone& milestone = kind->points[paid];
  Grant(call, {milestone.unit, milestone.reward});
  return milestone;
}

/// The ladder that the advert's request names, of this day.
Ladder& ClaimedLadder(PlayerCall& call) {
  ClaimedSeason(call);
  Require(call.Field<std::string>("eventId") == call.tables.daily.ladder.eventId, kNoMission);
  return CurrentLadder(call.player.round, call.now);
}

Json GetMissions(PlayerCall& call) { return MissionsView(call); }

}  // namespace

Json MissionsView(PlayerCall& call) {
  DailyRound& round = call.player.round;
  const Season& season = CurrentSeason(round, call.now);
  Json levelMissions = Json::array();
  for (const LevelMission& mission : LevelMissions(call))
    levelMissions.push_back(LevelMissionView(call, season, mission));
  levelMissions.push_back(LadderView(call, season, CurrentLadder(round, call.now)));
  return {{"start", TimeText(season.start)},
          {"end", TimeText(season.start + kWeek)},
          {"dailymission", {{"status", "open"}, {"items", levelMissions}}},
          {"mission", {{"items", ArrayOf(call.tables.daily.countMissions, [&](const CountMissionKind& kind) {
                          return CountMissionView(call, season, kind);
                        })}}}};
}

Json PayLadderStep(PlayerCall& call) {
  Ladder& ladder = ClaimedLadder(call);
  const auto& steps = call.tables.daily.ladder.steps;
  Require(ladder.paid < std::ssize(steps), "Every step of today's ladder has been paid.");
  const LadderStep& step = steps[ladder.paid++];
  Grant(call, {step.type, static_cast<int>(step.value)});
  return true;
}

Json DoubleLadderStep(PlayerCall& call) {
  Ladder& ladder = ClaimedLadder(call);
  const int last = ladder.paid - 1;
  const auto& steps = call.tables.daily.ladder.steps;
  Require(last >= 0 && steps[last].x2 && ladder.doubled != last, "This reward cannot be doubled.");
  ladder.doubled = last;
  Grant(call, {steps[last].type, static_cast<int>(steps[last].value)});
  return true;
}

void AddMissionRoutes(Router& router) {
  router.Get("/api/events/dailymission", GetMissions);
  router.Post("/api/events/claimDailyMission", ClaimLevelMission);
  router.Post("/api/events/claimMission", ClaimMilestone);
}

}  // namespace qm::localserver
