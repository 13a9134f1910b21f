#pragma once

#include <map>
#include <string>
#include <vector>

#include "localserver/base/json.h"
#include "localserver/game/reward.h"

// The table of the daily round, assets/tables/daily.json: the mails that the server writes, the season's missions,
// the advert ladder, the login calendar, the lucky wheel and the bonus cards.

namespace qm::localserver {

/// A text by language code, as in the other tables. There is always English.
using Text = std::map<std::string, std::string>;

struct MailKind {
  /// "normal", "reward" or "openlink".
  std::string type;
  Text title;
  Text content;
  std::vector<Reward> rewards;
  std::string link;
  JSON_FIELDS(MailKind, type, title, content, rewards, link)
};

/// Clearing a range of levels of the chapter that the player has reached. `{}` in the texts are the range's ends.
struct LevelMissionKind {
  int levelBegin = 1;
  int levelEnd = 1;
  int ticket = 1;
  Text name;
  Text description;
  JSON_FIELDS(LevelMissionKind, levelBegin, levelEnd, ticket, name, description)
};

/// One step of the advert ladder.
struct LadderStep {
  std::string type;
  double value = 0;
  int rarity = 1;
  bool x2 = false;
  JSON_FIELDS(LadderStep, type, value, rarity, x2)
};

struct LadderKind {
  std::string eventId;
  Text name;
  Text description;
  std::vector<LadderStep> steps;
  JSON_FIELDS(LadderKind, eventId, name, description, steps)
};

struct Milestone {
  int p = 0;
  int reward = 0;
  std::string unit;
  JSON_FIELDS(Milestone, p, reward, unit)
};

/// A sub-mission counts one thing that the player does: "win", "item" or "advert".
struct CountMissionKind {
  std::string eventId;
  std::string counts;
  std::string img;
  Text name;
  Text description;
  std::vector<Milestone> points;
  JSON_FIELDS(CountMissionKind, eventId, counts, img, name, description, points)
};

struct CalendarDay {
  std::string type;
  int amount = 0;
  bool x2 = false;
  JSON_FIELDS(CalendarDay, type, amount, x2)
};

struct WheelSegment {
  std::string type;
  int value = 0;
  int rarity = 1;
  /// Its share of the draws.
  int weight = 1;
  JSON_FIELDS(WheelSegment, type, value, rarity, weight)
};

/// A bonus card of one rank, lowest first. Its rewards come by mail when it is used, and on each day that it runs.
struct BonusCardKind {
  std::string type;
  Text name;
  Text description;
  std::vector<Reward> rewards;
  int days = 1;
  JSON_FIELDS(BonusCardKind, type, name, description, rewards, days)
};

struct DailyTables {
  std::vector<MailKind> welcomeMails;
  std::vector<LevelMissionKind> levelMissions;
  LadderKind ladder;
  std::vector<CountMissionKind> countMissions;
  std::vector<CalendarDay> calendar;
  std::vector<WheelSegment> wheel;
  std::vector<BonusCardKind> cards;
  /// The mail that brings a card's rewards; `{}` is the card's name.
  MailKind cardMail;
  JSON_FIELDS(DailyTables, welcomeMails, levelMissions, ladder, countMissions, calendar, wheel, cards, cardMail)
};

}  // namespace qm::localserver
