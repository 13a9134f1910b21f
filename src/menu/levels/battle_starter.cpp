/*
 * Takes a play request through the local checks, the power warning, the server's answer and the
 * change of scene. Play stops at the first check that fails, and the warning's callback goes
 * straight to StartGame. The answer is stored in Levels() before the battle scene is loaded.
 */
#include "menu/levels/battle_starter.h"

#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/levels/level_rules.h"
#include "menu/levels/power_warning_panel_controller.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

using namespace ConstantsData;

constexpr int kEnergyCost = 2;
constexpr int kRestartMilliseconds = 200;

}  // namespace

QM_COMPONENT(BattleStarter);

void BattleStarter::Describe(Schema<BattleStarter>& schema) {
  schema.Field("powerWarningPanel", &BattleStarter::powerWarningPanel);
}

void BattleStarter::Play(const BattleAttempt& attempt) {
  // An energy of 1 is refused and 2 is enough; nothing is deducted here.
  if (Database().energyData->Energy() < kEnergyCost) {
    Ui().ShowTooltip(Localize(STR_TABLE_COMMON, "common_no_energy"));
    return Menu().ShowEnergyPopup();
  }
  if (Levels().IsEmptyHeros()) return Ui().ShowError(ER_CHECK_LINEUP);
  if (!Levels().HasMonsterData(attempt.chapter)) return Ui().ShowError(ER_COMMON);

  if (!attempt.enemyPower) {
    // An unknown enemy power is only logged, and the battle still starts.
    Log::Warning("Start Game Exception : level {}-{} has no record", attempt.chapter, attempt.level);
  } else if (IsOutmatched(attempt.teamPower, *attempt.enemyPower) && Levels().CanShowPowerWarning()) {
    return WarnOfPower(attempt, *attempt.enemyPower);
  }
  StartGame(attempt);
}

void BattleStarter::WarnOfPower(const BattleAttempt& attempt, int enemyPower) {
  const auto warning = powerWarningPanel.Instantiate<PowerWarningPanelController>(Menu().OverlayCanvas());
  // The popup can outlive this component and the caller's attempt, so the callback holds a Ref,
  // which it tests before use, and a copy of the attempt.
  warning->InitData(attempt.teamPower, enemyPower, [starter = Ref(this), attempt] {
    if (starter) starter->StartGame(attempt);
  });
}

// The attempt is taken by value because the coroutine still needs it after the caller has gone on.
Task<> BattleStarter::StartGame(BattleAttempt attempt) {
  if (isStarting) co_return;
  // The scope spans the request and the delay after it, so a second tap soon after the answer
  // doesn't send another request.
  const BusyScope busy(isStarting);
  const StartPvEData request{.chapter = attempt.chapter, .level = attempt.level, .strategic = *Levels().strategicData};
  co_await Api().PostDataToServer(Subdirectory::StartPvE, ToJson(request),
                                  [&](const std::string& answer) { OnStartAnswer(attempt, answer); });
  co_await Delay(kRestartMilliseconds);
}

void BattleStarter::OnStartAnswer(const BattleAttempt& attempt, const std::string& answer) {
  const auto battle = ReadData<StartPvEResponseData>(answer);
  // Without the menu the player has logged out, or is in another battle.
  if (!battle || !battle->start || IsDestroyed()) return;
  if (attempt.overridesChapter) battle->levelInfo->chapter = attempt.chapter;
  Levels().startPveData = battle;
  Levels().currentChapter = attempt.chapter;
  Levels().lastPassedLevelData = nullptr;

  if (!battle->levelInfo->waves.empty()) return Loader().LoadScene(PVE_SCENE);
  // A level without waves can't be fought. The error is shown, and Reset allows another try
  // without waiting for the delay in StartGame.
  Ui().ShowError(ER_COMMON);
  Reset();
}

int LineupPower() { return Levels().strategicData->GetTeamPower(*Database().heros); }

}  // namespace qm
