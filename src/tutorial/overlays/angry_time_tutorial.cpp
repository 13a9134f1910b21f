// The first battle with the angry mode teaches it in four steps: a leaf falls, the player collects it, which fills the
// bar, switches the mode on, and swipes.
#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/leaves/angry_mode_controller.h"
#include "battle/leaves/drop_leaf_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

// Runs as a chain of coroutines and tap handlers that alternately stops and resumes the battle.
// The tutorial waits, shows its intro, then drops a leaf. On arrival the leaf stops the battle and
// hands the tutorial a callback, which the player's tap runs to collect it. The booster and swipe
// steps follow, each handler hiding its layer, resuming the battle and awaiting the next step.
// Waits that follow a pause must run on real time, or the hand after them would not appear.
constexpr int kAngryModeTutorial = 111;

// Declared ahead because the two classes refer to each other: the leaf keeps its tutorial, and the
// tutorial finds the leaf by type. Fall is defined below both, since it calls into the complete
// tutorial class.
class AngryTimeTutorialController;

/// The one leaf that the tutorial drops. It falls to a fixed spot, stops the battle there and waits to be collected.
class CollectLeafTutorialController final : public DropLeafController {
 public:
  static void Describe(Schema<CollectLeafTutorialController>& schema) { schema.Base<DropLeafController>(); }

  // Stores the owner before the fall starts, because Fall reports to it on arrival.
  void Drop(Ref<AngryTimeTutorialController> owner) {
    tutorial = std::move(owner);
    StartRoutine(Fall());
  }
  void OnCollect() override;

 private:
  static constexpr Vec2 kRest{5, 2};
  // The fall ends within this distance of kRest, not exactly on it. A leaf dropped at (5, 5.5) is
  // 3.5 away and stops after about 3.2.
  static constexpr float kArrival = 0.3f;

  void Move(Vec2 /*destination*/) override {}
  Routine Fall();

  Ref<AngryTimeTutorialController> tutorial;
};

class AngryTimeTutorialController final : public TutorialOverlay {
 public:
  static void Describe(Schema<AngryTimeTutorialController>& schema) {
    using Self = AngryTimeTutorialController;
    schema.Field("leafTutTemplate", &Self::leafTutTemplate);
    schema.Field("collectLeafMask", &Self::collectLeafMask).Field("collectLeafBtn", &Self::collectLeafBtn);
    schema.Field("boosterMask", &Self::boosterMask).Field("boosterBtn", &Self::boosterBtn);
    schema.Field("slashMask", &Self::slashMask).Field("slashBtn", &Self::slashBtn);
    schema.Field("introlayer", &Self::introlayer).Field("collectLeafLayer", &Self::collectLeafLayer);
    schema.Field("activeBoosterLayer", &Self::activeBoosterLayer).Field("slashLayer", &Self::slashLayer);
    schema.Field("hands", &Self::hands);
    schema.Handler("OnClickIntroLayer", &Self::OnClickIntroLayer)
        .Handler("OnClickCollectLeaf", &Self::OnClickCollectLeaf);
    schema.Handler("OnClickActiveAngryBooster", &Self::OnClickActiveAngryBooster);
    schema.Handler("OnClickCloseTut", &Self::OnClickCloseTut);
  }

  // Called by the leaf once it has landed and stopped the battle. Keeps the collect callback until
  // the tap, and shows the hand a moment after the layer.
  Task<> ShowCollectLeafLayer(Vec3 position, Action onCollect) {
    onCollectLeafCallback = std::move(onCollect);
    collectLeafMask->SetPosition(Vec2(position));
    collectLeafBtn->SetPosition(Vec2(position));
    // The position set above serves when the leaf is gone; otherwise both pieces are laid over the
    // leaf itself.
    if (leaf) {
      PlaceOver(*collectLeafMask, leaf);
      PlaceOver(*collectLeafBtn, leaf);
    }
    collectLeafLayer->SetActive(true);
    co_await Delay(kHandMs);
    hands.at(0)->SetActive(true);
  }

 private:
  static constexpr int kIntroMs = 4300, kHandMs = 420, kBoosterMs = 1000, kSlashMs = 700;
  static constexpr float kSpawnHeight = 5.5f;
  static constexpr int kLeafColumns = 8;
  /// An enemy this far right is still in its spawn box.
  static constexpr float kSlashReach = 8.6f;
  static constexpr Vec2 kAboveEnemy{0, 1};

  void OnStart() override { Intro(); }
  /// The booster bar opens it, not a trigger.
  bool HoldsRunningFlag() const override { return false; }
  void Update() override {
    if (hasCompleteTut && Input::PointerPressed()) {
      // Cleared before closing, so that one press closes the overlay once.
      hasCompleteTut = false;
      OnClickCloseTut();
    }
  }

  Task<> Intro() {
    hasCompleteTut = false;
    co_await Delay(kIntroMs);
    PauseGame();
    HoldTaps(true);
    introlayer->SetActive(true);
  }

  void OnClickIntroLayer() {
    introlayer->SetActive(false);
    ResumeGame();
    const auto battle = GamePlayController::Instance();
    if (!battle || !leafTutTemplate) return;
    // The start column varies, but the leaf still ends at kRest, so the collect step appears in
    // the same place.
    const float column = static_cast<float>(Random::Range(0, kLeafColumns));
    const Ref<Node> copy = leafTutTemplate.Instantiate(
        battle->GetNode().Root(), [&](Node& node) { node.SetPosition(Vec3(column, kSpawnHeight, 0)); });
    leaf = copy->Get<CollectLeafTutorialController>();
    if (leaf) leaf->Drop(this);
  }

  Task<> OnClickCollectLeaf() {
    collectLeafLayer->SetActive(false);
    hands.at(0)->SetActive(false);
    ResumeGame();
    // The exchange empties the field before the callback runs, so a second tap cannot collect the
    // leaf twice.
    if (const Action collect = std::exchange(onCollectLeafCallback, {})) collect();
    co_await ShowActiveBoosterLayer();
  }

  Task<> ShowActiveBoosterLayer() {
    co_await Delay(kBoosterMs);
    if (const auto angry = FindFirst<AngryModeController>()) {
      PlaceOver(*boosterMask, angry);
      PlaceOver(*boosterBtn, angry);
    }
    activeBoosterLayer->SetActive(true);
    co_await Delay(kHandMs);
    hands.at(1)->SetActive(true);
    // The battle stops only after the hand is up, 1000 + 420 = 1420 ms after the collecting tap
    // let it run.
    PauseGame();
  }

  Task<> OnClickActiveAngryBooster() {
    activeBoosterLayer->SetActive(false);
    if (const auto angry = FindFirst<AngryModeController>()) angry->UseBooster();
    ResumeGame();
    co_await ShowSlashLayer();
  }

  Task<> ShowSlashLayer() {
    co_await Delay(kSlashMs);
    PauseGame();
    // Only the first enemy found is considered. At x = 8 it gets the cut-out one unit above it; at
    // x = 9, or with no enemy, the pieces stay where they were.
    if (const auto enemy = FindFirst<EnemyController>(); enemy && enemy->Position().x < kSlashReach) {
      PlaceOver(*slashMask, enemy, kAboveEnemy);
      PlaceOver(*slashBtn, enemy, kAboveEnemy);
    }
    slashLayer->SetActive(true);
    co_await Delay(kHandMs);
    hands.at(2)->SetActive(true);
    // Set only after the hand is shown, so until then Update ignores presses.
    hasCompleteTut = true;
    // Recorded as the swipe step appears, not when the overlay closes.
    Data().CompleteTutorial(kAngryModeTutorial);
  }

  void OnClickCloseTut() {
    ResumeGame();
    Close();
  }

  Template leafTutTemplate;
  Ref<Node> collectLeafMask, collectLeafBtn, boosterMask, boosterBtn, slashMask, slashBtn;
  Ref<Node> introlayer, collectLeafLayer, activeBoosterLayer, slashLayer;
  std::vector<Ref<Node>> hands;
  Action onCollectLeafCallback;
  Ref<CollectLeafTutorialController> leaf;
  bool hasCompleteTut = false;
};

Routine CollectLeafTutorialController::Fall() {
  while (glm::distance(Vec2(Position()), kRest) > kArrival) {
    GetNode().SetPosition(Vec3(MoveTowards(Vec2(Position()), kRest, speed * Time::Delta()), 0));
    co_await NextFrame();
  }
  PauseGame();
  if (tutorial)
    tutorial->ShowCollectLeafLayer(Position(), [self = Ref(this)] {
      if (self) self->OnCollect();
    });
}

void CollectLeafTutorialController::OnCollect() {
  // Routines end before the leaf goes back to the pool, so that none keeps moving a despawned
  // node. The position is likewise read before Despawn.
  StopAllRoutines();
  if (const auto battle = GamePlayController::Instance()) battle->AddLeaf(1, Vec2(Position()));
  Audio().PlayPickBrainAudio();
  Pools().Despawn(this);
}

}  // namespace

QM_COMPONENT(CollectLeafTutorialController);
QM_COMPONENT(AngryTimeTutorialController);

}  // namespace qm
