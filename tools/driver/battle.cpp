#include "tools/driver/battle.h"

#include "core/constants_data.h"
#include "data/level_data_controller.h"
#include "network/api_controller.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace {

constexpr double kLimitSeconds = 30;

void Finish(Session& session, const Task<>& task) {
  if (!session.WaitUntil([&] { return task.Done(); }, kLimitSeconds)) throw StepFailure("the server did not answer");
}

void WaitForLoader(Session& session) {
  if (!session.WaitUntil([] { return !Loader().IsLoading(); }, kLimitSeconds)) throw StepFailure("no scene came");
}

void LoadPlayer(Session& session) {
  const Ref<SceneDataSteps> steps = Scenes::Survivors().GetInChildren<SceneDataSteps>();
  Finish(session, Loader().HasLoadStartData() ? steps->LoadDataAfterGameplay() : steps->LoadStartData());
  Loader().SetHasLoadStartData(true);
}

}  // namespace

void StartLevel(Session& session, int chapter, int level) {
  if (!session.Launched()) session.LaunchServices();
  session.Frame();
  WaitForLoader(session);
  LoadPlayer(session);

  const StartPvEData request{.chapter = chapter, .level = level, .strategic = *Levels().strategicData};
  const auto take = [](const std::string& answer) { Levels().startPveData = ReadData<StartPvEResponseData>(answer); };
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

}  // namespace qm::driver
