// The arena's intro in the menu: once the player stands at the level where the arena opens, a guided walk from the
// level map back home, to the arena, its tickets, the free mode and the search for a first, guided match.
#include "tutorial/arena/pvp_intro_tutorial.h"
#include "arena/lobby/pvp_information_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "menu/shell/mng_menu.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {

// Adds no fields of its own: the chapter and level that Holds compares are bound by
// LevelGameEvent.
void PvpIntroTutorial::Describe(Schema<PvpIntroTutorial>& schema) { schema.Base<LevelGameEvent>(); }

bool PvpIntroTutorial::Holds(const Message& message) const {
  const int* dataChapter = message.Find<int>(0);
  const int* dataLevel = message.Find<int>(1);
  // A message that lacks either number is refused here, before anything is dereferenced.
  if (!dataChapter || !dataLevel) return false;
  Log::Debug("Handle Message_{}_{}_{}", EnumName(message.type), *dataChapter, *dataLevel);
  // The last test is what LevelGameEvent::Holds lacks. With chapter 2 and level 3, the message (2,
  // 3) holds while nextChapter is 2; replaying that level once nextChapter is 3 opens nothing.
  return *dataChapter == chapter && *dataLevel == level && User().nextChapter == chapter;
}

namespace {

// The pause between a tap and the next layer, in milliseconds. No layer of the walk is up while it
// runs.
constexpr int kStepMs = 420;

/// The five layers, one after another, each over the control that leads on.
class PvpIntroTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<PvpIntroTutorialPanel>& schema) {
    using Self = PvpIntroTutorialPanel;
    schema.Field("backlayer", &Self::backlayer).Field("pvpModeLayer", &Self::pvpModeLayer);
    schema.Field("introTicketLayer", &Self::introTicketLayer).Field("rareModeLayer", &Self::rareModeLayer);
    schema.Field("findMatchLayer", &Self::findMatchLayer);
    schema.Handler("OnClickBack", &Self::OnClickBack).Handler("OnClickPvpMode", &Self::OnClickPvpMode);
    schema.Handler("OnClickTicketIntroPanel", &Self::OnClickTicketIntroPanel);
    schema.Handler("OnClickRareMode", &Self::OnClickRareMode).Handler("OnClickFindMatch", &Self::OnClickFindMatch);
  }

 private:
  Task<> OnClickBack() {
    backlayer->SetActive(false);
    Menu().BackPreviousState();
    co_await ShowBattlePanel();
  }

  Task<> OnClickPvpMode() {
    pvpModeLayer->SetActive(false);
    Menu().OnClickPvp();
    Data().isPvP = true;
    co_await ShowTicketPanel();
  }

  Task<> OnClickTicketIntroPanel() {
    introTicketLayer->SetActive(false);
    Menu().OnClickPvp();
    co_await ShowRareModePanel();
  }

  Task<> OnClickRareMode() {
    Menu().OnSelectPvpMode(PvpModeEnum::pvp_free, /*isPvpTut=*/true);
    rareModeLayer->SetActive(false);
    co_await ShowFindMatchPanel();
  }

  void OnClickFindMatch() {
    // Set before the search starts, so that the flag is already on for whatever the search calls.
    // A missing lobby skips only the search: the layer is still hidden and the tutorial still
    // ends.
    PvpLevels().SetTut(true);
    if (const auto lobby = FindFirst<PvPInformationController>()) lobby->OnClickFindMatch();
    findMatchLayer->SetActive(false);
    EndTutorial();
  }

  Task<> ShowBattlePanel() {
    co_await Delay(kStepMs);
    pvpModeLayer->SetActive(true);
  }

  Task<> ShowTicketPanel() {
    co_await Delay(kStepMs);
    introTicketLayer->SetActive(true);
    // Holds the task open for one more step: the ticket layer appears 420 ms after the tap, and
    // OnClickPvpMode completes after 840 ms.
    co_await Delay(kStepMs);
  }

  Task<> ShowRareModePanel() {
    co_await Delay(kStepMs);
    rareModeLayer->SetActive(true);
  }

  Task<> ShowFindMatchPanel() {
    co_await Delay(kStepMs);
    findMatchLayer->SetActive(true);
  }

  // Listed in the order of the walk. Each handler hides its own layer and then shows the next one;
  // nothing in this class switches backlayer on.
  Ref<Node> backlayer, pvpModeLayer, introTicketLayer, rareModeLayer, findMatchLayer;
};

}  // namespace

QM_COMPONENT(PvpIntroTutorial);
QM_COMPONENT(PvpIntroTutorialPanel);

}  // namespace qm
