// The login calendar: one reward a UTC day, the days of the cycle in turn.

#include "localserver/rewards.h"
#include "localserver/routes/daily_routes.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

// Pays one calendar reward a day and lets it be paid a second time on that same day if the table
// allows. The place in the cycle comes from the number of claims, not from the date, so a missed
// day delays the rewards but skips none.
constexpr char kNoCalendar[] = "The server does not offer this.";

// Compares whole day numbers, so a claim just before midnight allows the next one just after it.
bool ClaimedToday(const LoginCalendar& calendar, Time now) { return calendar.lastClaimDay == now / kDay; }

/// Counted from 0: today's, whether or not it has been claimed.
int DayOfCycle(const PlayerCall& call) {
  const LoginCalendar& calendar = call.player.round.calendar;
  const int cycle = static_cast<int>(call.tables.daily.calendar.size());
  Require(cycle > 0, kNoCalendar);
  // Today's claim is already counted, so it is taken off again. In a cycle of 7 with 7 claims, the
  // index is 6 if the last was today, and otherwise 0, a new round.
  const int claims = ClaimedToday(calendar, call.now) ? calendar.claims - 1 : calendar.claims;
  return claims % cycle;
}

Json DayView(const CalendarDay& reward, int index) {
  return {{"day", index + 1}, {"type", reward.type}, {"amount", reward.amount}, {"x2", reward.x2}};
}

Json LoginDay(PlayerCall& call) {
  Json rewards = Json::array();
  for (int i = 0; i < std::ssize(call.tables.daily.calendar); ++i) {
    rewards.push_back(DayView(call.tables.daily.calendar[i], i));
  }
  return {{"day", DayOfCycle(call) + 1},
          {"allowClaim", !ClaimedToday(call.player.round.calendar, call.now)},
          {"rewards", rewards}};
}

Json RewardLogin(PlayerCall& call) {
  LoginCalendar& calendar = call.player.round.calendar;
  Require(!ClaimedToday(calendar, call.now), "Today's reward has been claimed.");
  // Read before the updates: between them, with the count raised but the day not yet set, the
  // index would be one too far.
  const int day = DayOfCycle(call);
  ++calendar.claims;
  calendar.lastClaimDay = call.now / kDay;
  // The mark belongs to a single claim, so each new claim clears it for DoubleLoginReward.
  calendar.doubled = false;
  const CalendarDay& reward = call.tables.daily.calendar[day];
  Grant(call, {reward.type, reward.amount});
  return DayView(reward, day);
}

}  // namespace

Json DoubleLoginReward(PlayerCall& call) {
  LoginCalendar& calendar = call.player.round.calendar;
  // After a claim, DayOfCycle still gives the day just paid, so the same reward is granted again.
  const CalendarDay& reward = call.tables.daily.calendar[DayOfCycle(call)];
  Require(ClaimedToday(calendar, call.now) && reward.x2 && !calendar.doubled, "This reward cannot be doubled.");
  calendar.doubled = true;
  Grant(call, {reward.type, reward.amount});
  return true;
}

void AddCalendarRoutes(Router& router) {
  router.Get("/api/users/loginDay", LoginDay);
  router.Get("/api/users/rewardLogin", RewardLogin);
}

}  // namespace qm::localserver
