#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "localserver/base/calendar.h"
#include "localserver/game/daily_tables.h"

// What one player has of the daily round. Each part knows the period that it counts in and starts afresh when a new
// one begins, when it is next touched.

namespace qm::localserver {

struct Mail {
  std::string id;
  std::string type;
  /// In every language, so that the mail follows a change of the player's.
  Text title;
  Text content;
  std::vector<Reward> rewards;
  std::string link;
  bool read = false;
  bool claimed = false;
  Time at = 0;
  JSON_FIELDS(Mail, id, type, title, content, rewards, link, read, claimed, at)
};

/// The missions of one week.
struct Season {
  Time start = 0;
  /// What the sub-missions count, by what they count.
  std::map<std::string, int> counts;
  /// The level missions paid, by event id.
  std::set<std::string> claimed;
  /// The index of the last milestone paid, by event id.
  std::map<std::string, int> milestonesPaid;
  JSON_FIELDS(Season, start, counts, claimed, milestonesPaid)
};

/// The advert ladder of one day.
struct Ladder {
  Time day = 0;
  int paid = 0;
  /// The step whose reward was doubled; -1 when none was.
  int doubled = -1;
  JSON_FIELDS(Ladder, day, paid, doubled)
};

/// The login calendar: a claim a UTC day, the days of the cycle in turn.
struct LoginCalendar {
  int claims = 0;
  /// The day of the last claim, counted from 1970; -1 before the first.
  Time lastClaimDay = -1;
  bool doubled = false;
  JSON_FIELDS(LoginCalendar, claims, lastClaimDay, doubled)
};

/// The bonus card that runs, if one does.
struct RunningCard {
  std::string type;
  /// The first day, counted from 1970, that it no longer runs.
  Time endDay = 0;
  /// The last day whose rewards it has sent.
  Time paidDay = 0;
  JSON_FIELDS(RunningCard, type, endDay, paidDay)
};

struct DailyRound {
  std::vector<Mail> mails;
  bool welcomed = false;
  Season season;
  Ladder ladder;
  LoginCalendar calendar;
  int wheelTickets = 0;
  /// Bonus cards owned, by rank.
  std::map<std::string, int> cards;
  RunningCard runningCard;
  JSON_FIELDS(DailyRound, mails, welcomed, season, ladder, calendar, wheelTickets, cards, runningCard)
};

/// The season of the week of `now`, started afresh if the last one was of another week.
Season& CurrentSeason(DailyRound& round, Time now);
Ladder& CurrentLadder(DailyRound& round, Time now);

/// Adds to what the season's sub-missions count: "win", "item" or "advert".
void CountForMissions(DailyRound& round, Time now, const std::string& what, int times = 1);

}  // namespace qm::localserver
