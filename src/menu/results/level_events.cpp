#include "menu/results/level_events.h"

#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/records/battle/level_tracking.h"
#include "engine/services/services.h"
#include "network/api_controller.h"

namespace qm::LevelEvents {
namespace {

struct Level {
  bool operator==(const Level&) const = default;
  std::string Name() const { return fmt::format("{}_{}", chapter, number); }

  int chapter = 0;
  int number = 0;
};

Level Played() { return {Levels().currentChapter, Levels().CurrentLevelData()->level}; }

/// As it was before this battle: the player's record is reloaded only on the way to the menu.
Level Frontier() { return {User().nextChapter, User().nextLevel}; }

template <class Event>
void Post(const Event& event) {
  Api().Tracking().PostDataToOrla(ToJson(event), Subdirectory::OrlaEventTracking);
}

void LogLevelTracking(std::string outcome) { Post(LevelTracking{Played().Name(), std::move(outcome)}); }

void LogFirstWin() {
  const Level frontier = Frontier();
  if (Played().chapter < frontier.chapter || Played().number < frontier.number) return;
  Preferences& preferences = Platform().preferences;
  Post(FirstWinTracking{.name = frontier.Name(), .numstr = std::to_string(preferences.GetInt(frontier.Name()) + 1)});
  preferences.DeleteKey(frontier.Name());
}

}  // namespace

void ReportWin() {
  if (User().IsTester()) return;
  LogLevelTracking("win");
  LogFirstWin();
}

void ReportLoss() {
  if (User().IsTester()) return;
  if (Played() == Frontier()) SetIsFirstWinState(Played().Name());
  LogLevelTracking("lose");
}

void SetIsFirstWinState(std::string_view levelName) {
  Platform().preferences.SetInt(levelName, Platform().preferences.GetInt(levelName) + 1);
}

void ReportQuit() {
  if (!User().IsTester()) LogLevelTracking("quit");
}

}  // namespace qm::LevelEvents
