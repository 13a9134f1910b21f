/*
 * Runs the supply of leaves in a battle: one routine spawns falling leaves at intervals, AddLeaf
 * credits those collected, and UseLeaf, connected to the signal that the boosters share, takes the
 * cost. AddLeaf and ReduceLeaf pass their change to the bar and the new total to the boosters. The
 * bar keeps a count of its own, so the two counts have to change together. A single handle holds
 * the withering of a full bar, which a collected leaf or a used booster stops.
 */
#include "battle/leaves/booster_controller.h"

#include "battle/drops/curved_flight.h"
#include "battle/game_play_controller.h"
#include "battle/leaves/booster_rules.h"
#include "battle/leaves/drop_leaf_controller.h"
#include "battle/leaves/leaf_progress_controller.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr int kAngryModeTutorial = 111;
constexpr float kTutorialPauseSeconds = 8;

/// Leaves start and land at whole values of x, from 0.
constexpr int kLeafColumns = 8;
constexpr float kSpawnHeight = 5.5f;
constexpr float kLowestRest = -2.7f, kHighestRest = -1;

constexpr float kWitherSeconds = 1;
constexpr float kArrivalDistance = 0.2f;
constexpr float kLingerSeconds = 0.05f;

float RandomColumn() { return static_cast<float>(Random::Range(0, kLeafColumns)); }

}  // namespace

QM_COMPONENT(BoosterController);

void BoosterController::Describe(Schema<BoosterController>& schema) {
  using Self = BoosterController;
  schema.Field("leafProgress", &Self::leafProgress).Field("boosters", &Self::boosters);
  schema.Field("leafPrefab", &Self::leafPrefab).Field("leafFxPrefab", &Self::leafFxPrefab);
  schema.Field("angryModeTutorialPrefab", &Self::angryModeTutorialPrefab);
  schema.Handler("OnClickBoosterLock", &Self::OnClickBoosterLock);
}

bool BoosterController::IsLevelTut() {
  // HasReached also holds for later levels, so a player who went past chapter 1, level 3 without
  // completing the tutorial still gets it.
  return HasReached(User(), UNLOCK_CHAPTER, UNLOCK_LEVEL) && !Data().HasCompleteTutorial(kAngryModeTutorial);
}

void BoosterController::OnStart() {
  // Leaving here means that no spawn routine starts and the signal is never connected.
  if (!HasUnlockBooster(User())) return SetActive(false);

  const BoosterDataConfig& config = User().boosterData;
  maxLeafQuantity = config.maxLeaf;
  leafFallTime = config.leafFallTime;
  reducedNum = config.reduceLeafFallNum;
  reducedPercent = config.reduceLeafFallPercent;

  // Spawning is off by default. It is switched on before the tutorial begins, because the tutorial
  // pauses it and a later resume could undo that pause.
  ResumeLeafFall();
  if (angryModeTutorialPrefab && IsLevelTut()) BeginTutorial();
  Booster::onUseBoosterCallBack.Connect(this, &BoosterController::UseLeaf);
  leafProgress->SetupData(maxLeafQuantity);
  StartRoutine(IEspawnLeaf());
}

// The tutorial drops the one leaf that is missing.
void BoosterController::BeginTutorial() {
  curLeafQuantity = maxLeafQuantity - 1;
  // The bar caps its count at its own capacity, which is 0 until this call, so this has to come
  // before AddLeaf.
  leafProgress->SetupData(maxLeafQuantity);
  leafProgress->AddLeaf(curLeafQuantity);
  angryModeTutorialPrefab.Instantiate(GetNode().Parent()->Parent());
  StartRoutine(IEpauseLeafFall(kTutorialPauseSeconds));
}

void BoosterController::OnClickBoosterLock() { Ui().ShowTooltip(Localize("Common", "common_comingsoon")); }

Routine BoosterController::IEspawnLeaf() {
  while (true) {
    if (canSpawnLeaf && GamePlayController::Instance()->IsPlaying()) SpawnLeaf();
    // The wait runs whether or not a leaf was spawned, so a pause skips leaves and does not save
    // them up. The time is read afresh on each turn, so a reduction applies from the next wait.
    co_await Seconds(leafFallTime);
  }
}

Routine BoosterController::IEpauseLeafFall(float time) {
  PauseLeafFall();
  co_await Seconds(time);
  ResumeLeafFall();
}

Vec2 BoosterController::GetRandomSpawnLeafPosition() { return {RandomColumn(), kSpawnHeight}; }

void BoosterController::SpawnLeaf() {
  const float restX = RandomColumn();
  const Ref<Node> leaf = Pools().Spawn(leafPrefab, Vec3(GetRandomSpawnLeafPosition(), 0));
  leaf->Get<DropLeafController>()->Move({restX, Random::Range(kLowestRest, kHighestRest)});
}

void BoosterController::ReducedLeafFallTime() {
  if (reducedNum <= 0) return;
  --reducedNum;
  // The cut is taken from the current time, so cuts compound: at 10 percent, 5 seconds become 4.5
  // and then 4.05.
  leafFallTime -= reducedPercent * leafFallTime / 100;
}

void BoosterController::AddLeaf(int leafQuantity, Vec2 startPos) {
  // Leaves beyond the maximum are lost: with 9 of 10, adding 3 gives 10.
  curLeafQuantity = std::min(curLeafQuantity + leafQuantity, maxLeafQuantity);
  // This ends a withering in progress, and it restarts the full wait when a leaf reaches a bar
  // that is already full. A bar still short of full afterwards withers no further.
  autoReduceLeaf.Stop();
  if (curLeafQuantity == maxLeafQuantity) autoReduceLeaf = StartRoutine(IEAutoReduceLeafAfterFull());
  leafProgress->AddLeaf(leafQuantity);
  StartRoutine(IMove(Pools().Spawn(leafFxPrefab, Vec3(startPos, 0)), leafProgress->GetLeafIconPosition(), 1));
  UpdateLeafQuantityForBooster(curLeafQuantity);
}

// The cost is subtracted without a lower limit, so the booster has to ask whether the leaves
// suffice before it emits the signal.
void BoosterController::UseLeaf(const BoosterData& boosterData) {
  ReduceLeaf(boosterData.leaf);
  autoReduceLeaf.Stop();
  StartRoutine(IEpauseLeafFall(boosterData.effectTime));
}

// It leaves autoReduceLeaf running, because the withering routine itself takes its leaves through
// here.
void BoosterController::ReduceLeaf(int leaf) {
  curLeafQuantity -= leaf;
  leafProgress->ReduceLeaf(leaf);
  UpdateLeafQuantityForBooster(curLeafQuantity);
}

void BoosterController::UpdateLeafQuantityForBooster(int leafQuantity) {
  for (const Ref<Booster>& booster : boosters) booster->UpdateLeaf(leafQuantity);
}

// Whatever changes the count stops this, so the bar is still full when the wait ends.
Routine BoosterController::IEAutoReduceLeafAfterFull() {
  co_await Seconds(User().boosterData.fullExistTime);
  co_await IEAutoReduceLeaf();
}

Routine BoosterController::IEAutoReduceLeaf() {
  while (curLeafQuantity > 0) {
    ReduceLeaf(1);
    // The wait follows the loss, so the first leaf goes at once and a bar of 10 is empty after 9
    // seconds.
    co_await Seconds(kWitherSeconds);
  }
}

Routine BoosterController::IMove(Ref<Node> flier, Vec2 endPos, float speed, Action action) {
  const CurvedFlight flight(Vec2(flier->Position()), endPos);
  float t = 0;
  while (glm::distance(Vec2(flier->Position()), endPos) > kArrivalDistance) {
    flier->SetPosition(flight.At(t));
    // At a speed of 1, t grows by 2 a second and so reaches 1 after half a second.
    t += Time::Delta() * speed * 2;
    co_await NextFrame();
  }
  if (action) action();
  leafProgress->ScaleLeafIcon();
  Pools().Despawn(flier, kLingerSeconds);
}

}  // namespace qm
