#include "tools/driver/balance.h"

#include <cmath>

#include "arena/match/brains/brain_drop_controller.h"
#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "battle/game_play_controller.h"
#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "tools/driver/battle.h"
#include "tools/driver/player.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace {

/// A player who has reached every level, with the new player's four plants.
constexpr char kProfile[] = "balance";
constexpr char kNewProfile[] = "new";

/// The server's rule for a plant of a given strength: health and attack grow with it, and defence with its root.
PlantStats Strengthened(const PlantStats& base, double strength) {
  PlantStats stats = base;
  stats.maxiumHP = static_cast<int>(std::lround(base.maxiumHP * strength));
  stats.atkDamage = static_cast<int>(std::lround(base.atkDamage * strength));
  stats.defense = std::round(base.defense * static_cast<float>(std::sqrt(strength)));
  return stats;
}

/// Gives the lineup the one strength at which its power is nearest to that wanted, and returns the power.
int StrengthenLineup(int wantedPower) {
  std::vector<std::shared_ptr<PlantData>> plants;
  for (const std::string& id : Levels().GetHerosArrayInStrategic()) {
    if (auto plant = Database().GetPlantData(id)) plants.push_back(plant);
  }
  std::vector<PlantStats> bases;
  for (const auto& plant : plants) bases.push_back(plant->stats);
  const auto powerAt = [&](double strength) {
    int power = 0;
    for (const PlantStats& base : bases) power += Strengthened(base, strength).GetPower();
    return power;
  };

  double weaker = 0.01, stronger = 1000;
  for (int step = 0; step < 60; ++step) {
    const double middle = std::sqrt(weaker * stronger);
    (powerAt(middle) < wantedPower ? weaker : stronger) = middle;
  }
  const double strength =
      std::abs(powerAt(weaker) - wantedPower) <= std::abs(powerAt(stronger) - wantedPower) ? weaker : stronger;
  for (size_t i = 0; i < plants.size(); ++i) plants[i]->stats = Strengthened(bases[i], strength);
  return powerAt(strength);
}

/// The active player's turn, each frame: a tap on every brain that lies on the field, and a throw of the dearest enemy
/// that the brains pay for. Brains of the other side, and a second tap within the button's guard, do nothing.
void PlayActively(PvpGamePlayController& arena) {
  for (const Ref<BrainDropController>& brain : FindAll<BrainDropController>()) brain->OnSelect();
  Ref<ThrowEnemyIcon> dearest;
  for (const Ref<ThrowEnemyIcon>& button : arena.GetPlayer(1)->GetBrainItem()->Buttons()) {
    if (button->CanThrowEnemy() && (!dearest || button->GetBrainRequire() > dearest->GetBrainRequire())) {
      dearest = button;
    }
  }
  if (dearest) dearest->OnClickThowEnemy();
}

/// A side's health as the end rule weighs it: the mean of its plants'.
float MeanOf(const std::vector<float>& health) {
  float sum = 0;
  for (const float each : health) sum += each;
  return health.empty() ? 0 : sum / static_cast<float>(health.size());
}

}  // namespace

Outcome PlayTrial(const Trial& trial, double longestSeconds) {
  Session session({.seed = trial.seed, .skipShots = true});
  PlayLine(session, fmt::format("profile {}", trial.powerShare ? kProfile : kNewProfile));
  StartLevel(session, trial.chapter, trial.level);

  Outcome outcome{.levelPower = Levels().startPveData->levelInfo->powerLevel};
  outcome.lineupPower = trial.powerShare
                            ? StrengthenLineup(static_cast<int>(std::lround(outcome.levelPower * *trial.powerShare)))
                            : Levels().strategicData->GetTeamPower(*Database().heros);
  EnterBattle(session);

  const Ref<GamePlayController> battle = GamePlayController::Instance();
  const double start = Time::Now(Clock::Game);
  outcome.ended = session.WaitUntil([&] { return !battle->IsPlaying(); }, longestSeconds);
  outcome.seconds = Time::Now(Clock::Game) - start;
  outcome.won = outcome.ended && !battle->HasKillAllPlant();
  return outcome;
}

MatchOutcome PlayMatch(const MatchTrial& trial, double longestSeconds) {
  Session session({.seed = trial.seed, .skipShots = true});
  PlayLine(session, fmt::format("profile {}", trial.profile));
  StartMatch(session, trial.mode);

  const Ref<PvpGamePlayController> arena = PvpGamePlayController::Instance();
  const double start = Time::Now(Clock::Game);
  const auto results = [&] { return session.Network().SentTo(Subdirectory::SubmitPvpResult.path); };
  MatchOutcome outcome;
  outcome.ended = session.WaitUntil(
      [&] {
        if (trial.active && arena->IsPlaying()) PlayActively(*arena);
        return !results().empty();
      },
      longestSeconds);
  outcome.seconds = Time::Now(Clock::Game) - start;
  if (!outcome.ended) return outcome;

  const auto sealed = FromJson<EncryptData>(results().front().body.value_or(""));
  const auto result =
      sealed ? TryFromJson<PvpEndGameResultData>(ToolHelper::Decrypt(sealed->encryptData, Api().Get3DesKey()))
             : nullptr;
  if (!result) throw StepFailure("the match's result could not be read");
  for (const EndGameHeroData& plant : result->heros) outcome.own.push_back(plant.hp);
  for (const PvpEndGameBotData& plant : result->herosEnemy2) outcome.rival.push_back(plant.hp);
  outcome.won = result->result == "win";
  outcome.tied = MeanOf(outcome.own) == MeanOf(outcome.rival);
  return outcome;
}

}  // namespace qm::driver
