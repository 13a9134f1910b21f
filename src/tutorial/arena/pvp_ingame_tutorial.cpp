// The guided first match: four steps over the arena, each of which stops the match until the player taps where it
// points. The opponent's lanes, the player's own, a brain to collect and an enemy to throw.
#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/brains/brain_tutorial.h"
#include "data/pvp_level_data_controller.h"
#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

constexpr int kFirstStepMs = 1500;
constexpr int kStepMs = 420;
constexpr size_t kBrainHand = 0, kThrowHand = 1;

class PvpIntroIngameTutorialPanel final : public TutorialOverlay, public BrainTutorial {
 public:
  static void Describe(Schema<PvpIntroIngameTutorialPanel>& schema) {
    using Self = PvpIntroIngameTutorialPanel;
    schema.Field("competitorBlurBg", &Self::competitorBlurBg).Field("myBlurBg", &Self::myBlurBg);
    schema.Field("brainMask", &Self::brainMask).Field("focusBrainBtn", &Self::focusBrainBtn);
    schema.Field("enemyIconMask", &Self::enemyIconMask).Field("focusEnemyIconBtn", &Self::focusEnemyIconBtn);
    schema.Field("blackLayer", &Self::blackLayer).Field("competitorLaneLayer", &Self::competitorLaneLayer);
    schema.Field("myLaneLayer", &Self::myLaneLayer).Field("collectBrainLayer", &Self::collectBrainLayer);
    schema.Field("throwEnemyLayer", &Self::throwEnemyLayer).Field("hands", &Self::hands);
    schema.Handler("OnClickCompetitorLayer", &Self::OnClickCompetitorLayer)
        .Handler("OnClickMyLaneLayer", &Self::OnClickMyLaneLayer)
        .Handler("OnClickCollectBrainLayer", &Self::OnClickCollectBrainLayer)
        .Handler("OnClickThrowEnemy", &Self::OnClickThrowEnemy);
  }

  void ShowCollectBrainLayer(const NodeRef& brain, std::function<void()> action) override {
    PlaceOver(*brainMask, brain);
    PlaceOver(*focusBrainBtn, brain);
    onCollectBrainCallback = std::move(action);
    collectBrainLayer->SetActive(true);
    FreezeAfterHand(kBrainHand);
  }

  void ShowThrowEnemyLayer(const NodeRef& button, std::function<void()> action) override {
    blackLayer->SetActive(true);
    PlaceOver(*enemyIconMask, button);
    PlaceOver(*focusEnemyIconBtn, button);
    throwEnemyLayer->SetActive(true);
    onThrowEnemyCallback = std::move(action);
    FreezeAfterHand(kThrowHand);
  }

 private:
  bool HoldsRunningFlag() const override { return false; }
  void OnStart() override { OnShowCompetitorLane(); }
  // Never leaves the match stopped behind it, as when the match is left half-way.
  void OnDestroy() override {
    if (frozen) ResumeGame();
    TutorialOverlay::OnDestroy();
  }

  Task<> OnShowCompetitorLane() {
    co_await Delay(kFirstStepMs);
    if (IsDestroyed()) co_return;
    blackLayer->SetActive(true);
    competitorLaneLayer->SetActive(true);
    myBlurBg->SetActive(true);
    HoldTaps(true);
    Freeze();
  }

  Task<> OnClickCompetitorLayer() { co_await ShowMyLane(); }

  Task<> ShowMyLane() {
    competitorLaneLayer->SetActive(false);
    myBlurBg->SetActive(false);
    co_await Delay(kStepMs);
    if (IsDestroyed()) co_return;
    competitorBlurBg->SetActive(true);
    myLaneLayer->SetActive(true);
  }

  void OnClickMyLaneLayer() {
    myLaneLayer->SetActive(false);
    competitorBlurBg->SetActive(false);
    HoldTaps(false);
    Resume();
  }

  // The match moves on before the brain counts, since the brain may already pay for the last step, which stops it.
  void OnClickCollectBrainLayer() {
    const auto action = std::exchange(onCollectBrainCallback, nullptr);
    collectBrainLayer->SetActive(false);
    hands.at(kBrainHand)->SetActive(false);
    blackLayer->SetActive(false);
    Resume();
    if (action) action();
  }

  void OnClickThrowEnemy() {
    throwEnemyLayer->SetActive(false);
    if (const auto action = std::exchange(onThrowEnemyCallback, nullptr)) action();
    PvpLevels().SetTut(false);
    Resume();
    GetNode().SetActive(false);
  }

  /// Shows the step's hand and stops the match a moment after its layer. A tap within that moment has already moved
  /// the match on, and cancels the stop.
  Task<> FreezeAfterHand(size_t hand) {
    const int step = ++pendingFreeze;
    co_await Delay(kStepMs);
    if (IsDestroyed() || step != pendingFreeze) co_return;
    hands.at(hand)->SetActive(true);
    Freeze();
  }

  void Freeze() {
    frozen = true;
    PauseGame();
  }
  void Resume() {
    ++pendingFreeze;
    frozen = false;
    ResumeGame();
  }

  Ref<Node> competitorBlurBg, myBlurBg, brainMask, focusBrainBtn, enemyIconMask, focusEnemyIconBtn;
  Ref<Node> blackLayer, competitorLaneLayer, myLaneLayer, collectBrainLayer, throwEnemyLayer;
  std::vector<Ref<Node>> hands;
  std::function<void()> onCollectBrainCallback, onThrowEnemyCallback;
  /// Counts the stops asked for and the taps, so that a stop that a tap has overtaken is dropped.
  int pendingFreeze = 0;
  bool frozen = false;
};

/// Side 1's brains in the guided match: the first brains dropped are pointed out, and the first throw that the
/// collected brains can pay for is offered as the last step.
class PvpBrainItemTutorialController final : public BrainItemController {
 public:
  static void Describe(Schema<PvpBrainItemTutorialController>& schema) { schema.Base<BrainItemController>(); }

  void SpawnDropBrain(int playerID, Vec3 position) override { DropBrain(playerID, position, !hasCompleteAddBrainTut); }

  void AddBrain(int quantity) override {
    brainQuantity = std::clamp(brainQuantity + quantity, 0, kMostBrains);
    ShowCount(std::to_string(brainQuantity));
    hasCompleteAddBrainTut = true;
    UpdateBrain();
    if (playerId != kGuidedSide || hascompleteTut || !PvpLevels().IsTut()) return;
    const std::vector<Ref<ThrowEnemyIcon>> buttons = Buttons();
    if (buttons.empty() || !buttons.front()->CanThrowEnemy()) return;
    const auto tutorial = FindFirst<BrainTutorial>();
    if (!tutorial) return;
    hascompleteTut = true;
    const Ref<ThrowEnemyIcon> first = buttons.front();
    tutorial->ShowThrowEnemyLayer(first->GetNode(), [first] {
      if (first) first->OnClickThowEnemy();
    });
  }

 private:
  static constexpr int kGuidedSide = 1;

  bool hascompleteTut = false;
  bool hasCompleteAddBrainTut = false;
};

}  // namespace

QM_COMPONENT(PvpIntroIngameTutorialPanel);
QM_COMPONENT(PvpBrainItemTutorialController);

}  // namespace qm
