// The farm's introduction over the menu: back to the home screen, then its farm button.
#include "engine/scene/component_registry.h"
#include "farm/entry/farm_mode_btn_controller.h"
#include "menu/shell/mng_menu.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/overlays/tutorial_overlay.h"
#include "ui/guards.h"

namespace qm {
namespace {

class FarmIntroPanelController final : public TutorialOverlay {
 public:
  static void Describe(Schema<FarmIntroPanelController>& schema) {
    using Self = FarmIntroPanelController;
    schema.Field("backlayer", &Self::backlayer).Field("farmModeLayer", &Self::farmModeLayer);
    schema.Handler("OnClickBack", &Self::OnClickBack).Handler("OnClickFarmMode", &Self::OnClickFarmMode);
  }

 private:
  static constexpr int kStepMs = 420;

  Task<> OnClickBack() {
    backlayer->SetActive(false);
    Menu().BackPreviousState();
    co_await Delay(kStepMs);
    farmModeLayer->SetActive(true);
  }

  /// The farm button keeps its own guard, and decides between the farm and its tutorial.
  void OnClickFarmMode() {
    if (!pressTime.Accept()) return;
    Tutorials().EndTutorial();
    if (const auto farmButton = FindFirst<FarmModeBtnController>()) farmButton->OnClickFarmModeBtn();
    Close();
  }

  Ref<Node> backlayer, farmModeLayer;
  TapGuard pressTime;
};

}  // namespace

QM_COMPONENT(FarmIntroPanelController);

}  // namespace qm
