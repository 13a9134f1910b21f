/*
 * Brings a session into a level's battle or an arena match through the game's own loaders and
 * server requests. StartLevel and FindArenaMatch ready the player, post a lineup and keep the
 * parsed answer in the shared level or arena data; EnterBattle and EnterMatch load the scene
 * afterwards, so they must come second. FindMatch takes another way and hands the lobby to the
 * open menu.
 */
#include "tools/driver/battle.h"

#include "core/constants_data.h"
#include "data/data_controller.h"
#include "data/level_data_controller.h"
#include "data/pvp_level_data_controller.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace {

// The limit holds for each wait by itself, so a start with several requests and a scene load can
// take a multiple of it.
constexpr double kLimitSeconds = 30;

// A finished task does not tell whether it succeeded, so callers check the data that its answer
// was to fill.
void Finish(Session& session, const Task<>& task) {
  if (!session.WaitUntil([&] { return task.Done(); }, kLimitSeconds)) throw StepFailure("the server did not answer");
}

void WaitForLoader(Session& session) {
  if (!session.WaitUntil([] { return !Loader().IsLoading(); }, kLimitSeconds)) throw StepFailure("no scene came");
}

void LoadPlayer(Session& session) {
  const Ref<SceneDataSteps> steps = Scenes::Survivors().GetInChildren<SceneDataSteps>();
  Finish(session, Loader().HasLoadStartData() ? steps->LoadDataAfterGameplay() : steps->LoadStartData());
  // Set only once the load has finished: after a timeout the next call does the full start load
  // again.
  Loader().SetHasLoadStartData(true);
}

void PreparePlayer(Session& session) {
  if (!session.Launched()) session.LaunchServices();
  session.Frame();
  WaitForLoader(session);
  LoadPlayer(session);
}

}  // namespace

void StartLevel(Session& session, int chapter, int level) {
  PreparePlayer(session);

  const StartPvEData request{.chapter = chapter, .level = level, .strategic = *Levels().strategicData};
  const auto take = [](const std::string& answer) { Levels().startPveData = ReadData<StartPvEResponseData>(answer); };
  // Cleared first, so that an earlier level's data cannot pass for the answer to this request.
  Levels().startPveData = nullptr;
  Finish(session, Api().PostDataToServer(Subdirectory::StartPvE, ToJson(request), take));
  if (!Levels().startPveData) throw StepFailure("the server did not start the level");
  Levels().currentChapter = Levels().startPveData->levelInfo->chapter = chapter;
}

void EnterBattle(Session& session) {
  Time::SetScale(1);
  Loader().LoadScene(ConstantsData::PVE_SCENE);
  WaitForLoader(session);
}

namespace {

/// The lobby of the mode, as the menu's arena screens keep it.
void OpenLobby(Session& session, const std::string& mode) {
  const std::optional<PvpModeEnum> named = ParseEnum<PvpModeEnum>(mode);
  if (!named) throw StepFailure("there is no arena {}", mode);
  PvpLevelDataController& arena = PvpLevels();
  const auto lobby = [&](const std::string& answer) { arena.pvpInfor = ReadData<PvpInformationData>(answer); };
  Finish(session, Api().GetDataFromServer(Subdirectory::GetPVPInfor, "&type=" + mode, lobby));
  // Both callers go on to use the lobby's lineup, so a lobby without one stops here.
  if (!arena.pvpInfor || !arena.pvpInfor->strategic) throw StepFailure("the server opened no lobby");
  arena.currentPvpModeEnum = *named;
  Data().isPvP = true;
}

}  // namespace

// Returns one frame after the search opens, without waiting for an opponent.
void FindMatch(Session& session, const std::string& mode) {
  if (!MngMenu::Instance) throw StepFailure("the menu is not open");
  OpenLobby(session, mode);
  Menu().ShowMatchingScreen(PvpLevels().pvpInfor->current, PvpLevels().pvpInfor->strategic);
  session.Frame();
}

void FindArenaMatch(Session& session, const std::string& mode) {
  PreparePlayer(session);
  OpenLobby(session, mode);
  PvpLevelDataController& arena = PvpLevels();

  const auto take = [&](const std::string& answer) { arena.SetMatchData(ReadData<PvpMatchData>(answer)); };
  arena.SetMatchData(nullptr);
  Finish(session, Api().PostDataToServer(Subdirectory::FindMatchPvp_2, ToJson(*arena.pvpInfor->strategic), take));
  if (!arena.GetLevelData()) throw StepFailure("the server found no match");
  // Reached only with a match in hand, so a failed search does not count a ticket as used here.
  arena.UseTicket(mode);
}

void EnterMatch(Session& session) {
  Time::SetScale(1);
  Loader().LoadScene(ConstantsData::PVP_FAKE_SCENE);
  WaitForLoader(session);
}

void StartMatch(Session& session, const std::string& mode) {
  FindArenaMatch(session, mode);
  EnterMatch(session);
}

}  // namespace qm::driver
