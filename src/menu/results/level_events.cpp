/*
 * Posts wins, losses and quits to event tracking, and counts the losses at the player's frontier
 * level in the local preferences. The count is stored under the level's name. A win at the
 * frontier posts it plus one and then deletes the key. Testers are left out of all three reports.
 */
#include "menu/results/level_events.h"

#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/records/battle/level_tracking.h"
#include "engine/services/services.h"
#include "menu/shell/map_position.h"
#include "network/api_controller.h"

namespace qm::LevelEvents {
namespace {

std::string Name(MapPosition level) { return LevelName(level.chapter, level.level); }

MapPosition Played() { return {Levels().currentChapter, Levels().CurrentLevelData()->level}; }

template <class Event>
void Post(const Event& event) {
  Api().Tracking().PostDataToOrla(ToJson(event), Subdirectory::OrlaEventTracking);
}

void LogLevelTracking(std::string outcome) { Post(LevelTracking{Name(Played()), std::move(outcome)}); }

/// The frontier is as it was before this battle: the player's record is reloaded only on the way to the menu.
void LogFirstWin() {
  const MapPosition frontier = Frontier();
  // A win on an earlier level is a replay and posts no first win.
  if (Played().chapter < frontier.chapter || Played().level < frontier.level) return;
  Preferences& preferences = Platform().preferences;
  // Two stored losses give a `numstr` of "3", as the win itself counts as a try.
  Post(FirstWinTracking{.name = Name(frontier), .numstr = std::to_string(preferences.GetInt(Name(frontier)) + 1)});
  preferences.DeleteKey(Name(frontier));
}

}  // namespace

void ReportWin() {
  if (User().IsTester()) return;
  LogLevelTracking("win");
  LogFirstWin();
}

void ReportLoss() {
  if (User().IsTester()) return;
  // Losses in replays are not counted, since `LogFirstWin` reads the key for the frontier alone.
  if (Played() == Frontier()) SetIsFirstWinState(Name(Played()));
  LogLevelTracking("lose");
}

void SetIsFirstWinState(std::string_view levelName) {
  // The value is a count and not a flag: each call adds 1.
  Platform().preferences.SetInt(levelName, Platform().preferences.GetInt(levelName) + 1);
}

void ReportQuit() {
  if (!User().IsTester()) LogLevelTracking("quit");
}

}  // namespace qm::LevelEvents
