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

}  // namespace

void ReportWin() {
  if (User().IsTester()) return;
  const Level played = Played();
  Post(LevelTracking{played.Name(), "win"});

  const Level frontier = Frontier();
  if (played.chapter < frontier.chapter || played.number < frontier.number) return;
  Preferences& preferences = Platform().preferences;
  Post(FirstWinTracking{.name = frontier.Name(), .numstr = std::to_string(preferences.GetInt(frontier.Name()) + 1)});
  preferences.DeleteKey(frontier.Name());
}

void ReportLoss() {
  if (User().IsTester()) return;
  const std::string name = Played().Name();
  if (Played() == Frontier()) CountAttempt(name);
  Post(LevelTracking{name, "lose"});
}

void CountAttempt(std::string_view levelName) {
  Platform().preferences.SetInt(levelName, Platform().preferences.GetInt(levelName) + 1);
}

void ReportQuit() {
  if (!User().IsTester()) Post(LevelTracking{Played().Name(), "quit"});
}

}  // namespace qm::LevelEvents
