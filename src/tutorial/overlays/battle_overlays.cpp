// The overlays that teach a lane battle's controls: a plant's skill and the swap of two plants. Each stops the battle
// while it waits for a tap and lets it run between its steps, where it takes the taps that are not its own; their own
// waits count real time.
#include "battle/enemies/enemy_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plant_swapper_controller.h"
#include "battle/plants/plot_controller.h"
#include "battle/skills/aimed_skills.h"
#include "battle/skills/skill_button_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

constexpr int kSettleMs = 100;
constexpr int kSwapLayerMs = 400;

/// Lets the plants gather mana while the player plays, stops the battle at the skill button, and casts the skill on the
/// enemy that the first plant is aiming at.
class SkillIntroTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<SkillIntroTutorialPanel>& schema) {
    using Self = SkillIntroTutorialPanel;
    schema.Field("skillPanel", &Self::skillPanel).Field("skillMask", &Self::skillMask);
    schema.Field("skillMaskBtn", &Self::skillMaskBtn);
    schema.Field("aoePanel", &Self::aoePanel).Field("aoeMask", &Self::aoeMask).Field("aoeMaskBtn", &Self::aoeMaskBtn);
    schema.Handler("OnClickSkill", &Self::OnClickSkill).Handler("ActiveSkill", &Self::ActiveSkill);
    schema.Handler("OnClickClosePanel", &Self::OnClickClosePanel);
  }

 private:
  /// Game seconds of battle before the skill's turn.
  static constexpr float kManaSeconds = 9;

  void OnStart() override { StartRoutine(WaitForMana()); }

  Routine WaitForMana() {
    co_await Seconds(kManaSeconds);
    PauseGame();
    HoldTaps(true);
    skillBtn = FindFirst<SkillButtonController>();
    // The tap area goes with the cut-out: a tap that fell through it would start the button's own aim, which the
    // stopped battle never lets end.
    if (skillBtn) {
      PlaceOver(*skillMask, skillBtn);
      PlaceOver(*skillMaskBtn, skillBtn);
    }
    skillPanel->SetActive(true);
  }

  Task<> OnClickSkill() {
    skillPanel->SetActive(false);
    if (!skillBtn) skillBtn = FindFirst<SkillButtonController>();
    if (skillBtn) {
      skillBtn->SetIsTut(true);
      skillBtn->ActiveSkill();
    }
    ResumeGame();
    co_await Delay(kSettleMs);
    if (const auto plant = FindFirst<PlantController>()) enemy = plant->GetTargetEnemy();
    if (enemy) {
      PlaceOver(*aoeMask, enemy);
      PlaceOver(*aoeMaskBtn, enemy);
    }
    aoePanel->SetActive(true);
    PauseGame();
  }

  void ActiveSkill() {
    if (skillBtn) skillBtn->SetCancel(true);
    ResumeGame();
    const Vec3 target = enemy ? enemy->Position() : Vec3(BattlePointUnder(*aoeMask), 0);
    if (const auto aoe = FindFirst<DpsAoeSkillController>()) {
      aoe->AutoInvokeSkill(target);
    } else if (const auto single = FindFirst<DpsSingleSkillController>()) {
      single->AutoInvokeSkill(target);
    }
    if (skillBtn) skillBtn->SetIsTut(false);
    Close();
  }

  void OnClickClosePanel() {
    ResumeGame();
    Close();
  }

  /// The point of the battle that lies under a piece of the overlay.
  static Vec2 BattlePointUnder(const Node& piece) {
    const auto plant = FindFirst<PlantController>();
    const Vec2 onScreen = LocalToScreen(piece) * Vec2(0);
    return plant ? ScreenToWorldOf(*plant, onScreen) : onScreen;
  }

  Ref<Node> skillPanel, skillMask, skillMaskBtn, aoePanel, aoeMask, aoeMaskBtn;
  Ref<SkillButtonController> skillBtn;
  Ref<EnemyController> enemy;
};

/// Opens the swap choice and leads the player's taps to two plots that hold plants.
class HeroSwapperTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<HeroSwapperTutorialPanel>& schema) {
    using Self = HeroSwapperTutorialPanel;
    schema.Field("focusSwapBtnTutPanel", &Self::focusSwapBtnTutPanel).Field("swapMask", &Self::swapMask);
    schema.Field("swapMaskBtn", &Self::swapMaskBtn);
    schema.Field("focusHero1Mask", &Self::focusHero1Mask).Field("focusHero1Btn", &Self::focusHero1Btn);
    schema.Field("focusHero2Mask", &Self::focusHero2Mask).Field("focusHero2Btn", &Self::focusHero2Btn);
    schema.Handler("OnClickSwapBtn", &Self::OnClickSwapBtn).Handler("OnClickPlot1", &Self::OnClickPlot1);
    schema.Handler("OnClickPlot2", &Self::OnClickPlot2);
  }

 private:
  void OnStart() override {
    plantSwapper = FindFirst<PlantSwapperController>();
    if (plantSwapper) {
      PlaceOver(*swapMask, plantSwapper);
      PlaceOver(*swapMaskBtn, plantSwapper);
    }
    PauseGame();
  }

  Task<> OnClickSwapBtn() {
    if (plantSwapper) plantSwapper->OnClickSwapper();
    focusSwapBtnTutPanel->SetActive(false);
    ResumeGame();
    plot1 = plantSwapper ? plantSwapper->GetPlotCanSwap(1) : nullptr;
    co_await ShowPlot(plot1, focusHero1Mask, focusHero1Btn);
  }

  Task<> OnClickPlot1() {
    if (plot1) plot1->SelectPlot();
    focusHero1Mask->Parent()->SetActive(false);
    ResumeGame();
    plot2 = plantSwapper ? plantSwapper->GetPlotCanSwap(0) : nullptr;
    co_await ShowPlot(plot2, focusHero2Mask, focusHero2Btn);
  }

  void OnClickPlot2() {
    focusHero2Mask->Parent()->SetActive(false);
    ResumeGame();
    if (plot2) plot2->SelectPlot();
    Close();
  }

  Task<> ShowPlot(Ref<PlotController> plot, Ref<Node> mask, Ref<Node> button) {
    if (plot) {
      PlaceOver(*mask, plot);
      PlaceOver(*button, plot);
    }
    co_await Delay(kSwapLayerMs);
    mask->Parent()->SetActive(true);
    PauseGame();
  }

  Ref<Node> focusSwapBtnTutPanel, swapMask, swapMaskBtn, focusHero1Mask, focusHero1Btn, focusHero2Mask, focusHero2Btn;
  Ref<PlantSwapperController> plantSwapper;
  Ref<PlotController> plot1, plot2;
};

}  // namespace

QM_COMPONENT(SkillIntroTutorialPanel);
QM_COMPONENT(HeroSwapperTutorialPanel);

}  // namespace qm
