// The small pieces that every overlay's layers are made of.
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "ui/vertex_reveal_animation.h"

namespace qm {
namespace {

/// A pointing hand that comes a moment after its layer, so that the eye finds the cut-out first. It counts real time,
/// so it comes in a paused battle too.
class HandTutorialController final : public Component {
 public:
  static void Describe(Schema<HandTutorialController>& schema) {
    schema.Field("handGo", &HandTutorialController::handGo);
  }

 private:
  static constexpr double kShowSeconds = 0.45;

  void OnEnable() override {
    handGo->SetActive(false);
    StartRoutine(Show());
  }

  Routine Show() {
    co_await RealSeconds(kShowSeconds);
    handGo->SetActive(true);
  }

  Ref<Node> handGo;
};

/// The text of a layer, which appears letter by letter whenever the layer does.
class DescriptionTutorialText final : public Component {
 public:
  static void Describe(Schema<DescriptionTutorialText>& /*schema*/) {}

 private:
  void OnEnable() override {
    if (const auto reveal = Get<VertexRevealAnimation>()) reveal->StartAnimateVertexFadeInColors();
  }
};

/// A help popup that closes with its animation.
class GuidePanelController final : public Component {
 public:
  static void Describe(Schema<GuidePanelController>& schema) {
    schema.Handler("OnClickClose", &GuidePanelController::OnClickClose);
  }

 private:
  static constexpr float kCloseSeconds = 0.2f;

  void OnClickClose() {
    if (const auto animator = Get<Animator>()) animator->Play("Off");
    GetNode().Destroy(kCloseSeconds);
  }
};

}  // namespace

QM_COMPONENT(HandTutorialController);
QM_COMPONENT(DescriptionTutorialText);
QM_COMPONENT(GuidePanelController);

}  // namespace qm
