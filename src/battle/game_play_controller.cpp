/*
 * Drives a lane battle as a chain of routines: Start dresses the field and launches GameLoop,
 * which spawns both sides, tests in each frame whether one is gone, and then submits the result.
 * The submission posts the plants' figures, and the server's answer, not the local result, picks
 * the win or lose panel. The end test reads plantsList and enemiesList, while the searches for
 * enemies read enemiesInSightList. A dead enemy must therefore leave both enemy lists, or the win
 * would not come.
 */
#include "battle/game_play_controller.h"

#include "ads/ads_controller.h"
#include "alerts/local_game_notifications_manager.h"
#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/roster/plant_factory.h"
#include "battle/waves/enemies_factory.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/player_analytics.h"
#include "data/records/battle/level_tracking.h"
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kFirstEndTestSeconds = 0.2f;
/// Between two phases of the loop.
constexpr float kBeatSeconds = 0.1f;

void LogEventLevelStart(const std::string& name) { PlayerAnalytics::LogEvent("level_start", {{"level_name", name}}); }
void LogEventLevelEnd(const std::string& name) { PlayerAnalytics::LogEvent("level_end", {{"level_name", name}}); }

void Tracking(const std::string& levelName) {
  // A tester's start sends none of the three reports below.
  if (User().IsTester()) return;
  PlayerAnalytics::SetUserProperty("Level", levelName);
  Api().Tracking().PostDataToOrla(ToJson(LevelTracking{levelName, "start"}), Subdirectory::OrlaEventTracking);
  LogEventLevelStart(levelName);
}

/// A chapter that the list lacks takes the nearest entry.
template <class T>
T OfChapter(const std::vector<T>& entries, int chapter) {
  // Chapters count from 1: with 3 entries, chapter 2 reads index 1, and chapter 5 is clamped to 3
  // and reads index 2.
  const int last = static_cast<int>(entries.size());
  if (chapter < 1 || chapter > last) Log::Warning("The battle has no scenery for chapter {}", chapter);
  // The empty case is settled first, because std::clamp needs a lower bound that is not above the
  // upper one, and last would be 0.
  return entries.empty() ? T() : entries[std::clamp(chapter, 1, last) - 1];
}

/// A skin that makes no id has been logged, and the result goes out without a reminder.
void PushRevivalNotification(const PlantData& plantData) {
  const std::optional<int> id = LocalGameNotificationsManager::RevivalNotificationId(plantData.Skin());
  if (id) Reminders().SendRevivalHeroNotification(*id, Config().revivalTime);
}

void ReturnToMenu() { Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true); }
void ReturnToMenuWithError() { Ui().ShowError(ConstantsData::ER_COMMON, ReturnToMenu); }

Routine ReturnToMenuAfterNotice() {
  co_await Until([] { return !Ui().IsNotifying(); });
  ReturnToMenu();
}

}  // namespace

QM_COMPONENT(GamePlayController);

void GamePlayController::Describe(Schema<GamePlayController>& schema) {
  using Self = GamePlayController;
  schema.Field("winPanel", &Self::winPanel).Field("losePanel", &Self::losePanel);
  schema.Field("battleHub", &Self::battleHub).Field("boosterController", &Self::boosterController);
  schema.Field("bg", &Self::bg).Field("bgSprites", &Self::bgSprites);
  schema.Field("bgAudioClipArray", &Self::bgAudioClipArray).Field("bossBgAudioClipArray", &Self::bossBgAudioClipArray);
  schema.Field("blurBg", &Self::blurBg).Field("loadingResultPanel", &Self::loadingResultPanel);
  // For a battle whose units stand in its scene.
  schema.Field("plantsList", &Self::plantsList).Field("enemiesList", &Self::enemiesList);
}

Routine GamePlayController::Start() {
  const std::shared_ptr<LevelData> levelData = Levels().CurrentLevelData();
  if (!levelData) co_return Abandon();
  isPlaying = true;
  const int chapter = Levels().currentChapter, level = levelData->level;
  DressField(chapter);
  // The loop runs beside the rest of this routine, so units can already be on the field when
  // OnGameStart goes out. isPlaying is set before it because GamePlay loops on that flag.
  StartRoutine(GameLoop());

  co_await Seconds(kOpeningSeconds);
  Tracking(LevelName(chapter, level));
  Bus().SendMessage(ObserverMessageType::OnGameStart, {chapter, level});
  Input::SetMultiTouch(true);
}

void GamePlayController::DressField(int chapter) {
  // A boss level has its own list of music, while the picture comes from the same list for both
  // kinds of level.
  Audio().PlayMusic(OfChapter(Levels().startPveData->IsLevelBoss() ? bossBgAudioClipArray : bgAudioClipArray, chapter));
  bg->SetPicture(OfChapter(bgSprites, chapter));
}

Routine GamePlayController::GameLoop() {
  co_await StartGame();
  co_await GamePlay();
  co_await Endgame();
}

Routine GamePlayController::StartGame() {
  EnemiesFactory::Instance()->SpawnAllEnemyWave();
  PlantFactory::Instance()->SpawnAllPlant();
  // The boxes follow the lineup, not the order in which the first enemies to look for a plant leave the roster.
  const PlantsList lineup = plantsList;
  co_await Seconds(kBeatSeconds);
  battleHub->EnablePlantBox(lineup);
}

Routine GamePlayController::GamePlay() {
  co_await Seconds(kFirstEndTestSeconds);
  while (isPlaying) {
    if (HasKillAllEnemy() || HasKillAllPlant()) isPlaying = false;
    co_await NextFrame();
  }
  co_await Seconds(kBeatSeconds);
}

Routine GamePlayController::Endgame() {
  co_await Seconds(kBeatSeconds);
  loadingResultPanel->SetActive(true);
  // The plants are tested first, so a battle in which both sides are gone together counts as lost.
  SubmitResultPve(HasKillAllPlant() ? kLose : kWin);
  LogEventLevelEnd(LevelName(User().nextChapter, User().nextLevel));
}

// An empty side counts only once its factory has finished spawning. Otherwise the battle could end
// before its units had arrived. HasKillAllEnemy keeps the same rule.
bool GamePlayController::HasKillAllPlant() const {
  return PlantFactory::Instance()->CompletedSpawn() && plantsList.GetExistPlantNumber() == 0;
}

bool GamePlayController::HasKillAllEnemy() const {
  return EnemiesFactory::Instance()->HasCompleteSpawn() && enemiesList.empty();
}

void GamePlayController::Abandon() {
  isPlaying = false;
  // Ends GameLoop as well, before it can reach Endgame and submit a result.
  StopAllRoutines();
  ReturnToMenuWithError();
}

void GamePlayController::SubmitResultPve(std::string_view result) {
  EndGameData data{.pveId = Levels().startPveData->pveId, .result = std::string(result)};
  std::shared_ptr<PlantData> lastFallen;
  for (const Ref<PlantController>& plant : plantsList.GetPlantList()) {
    data.heros.push_back(EndGameHeroData::Of(*plant->GetPlantData()));
    // Each fallen plant replaces the one before, so the reminder goes to the last in list order,
    // not the last to fall, and there is at most one.
    if (!plant->IsLive()) lastFallen = plant->GetPlantData();
  }

  const auto dealtNothing = [](const EndGameHeroData& hero) { return hero.atk == 0; };
  // A result in which no plant has any atk to show is not sent. std::ranges::all_of is also true
  // for an empty list, so a battle without plants ends here too.
  if (std::ranges::all_of(data.heros, dealtNothing)) return ReturnToMenuWithError();
  if (lastFallen) PushRevivalNotification(*lastFallen);
  EndPvEAsync(std::move(data));
}

// Takes the data by value, so the coroutine owns it while the request is under way and
// SubmitResultPve has long returned.
Task<> GamePlayController::EndPvEAsync(EndGameData data) {
  const EncryptData request{.encryptData = ToolHelper::Encrypt(ToJson(data), APIController::Get3DesKey())};
  // The two callbacks write to these locals by reference, which works because they live in the
  // coroutine's frame across the wait.
  std::shared_ptr<EndPvERewardData> reward;
  bool sessionOver = false;
  co_await Api().PostDataToServer(
      Subdirectory::EndPvE, ToJson(request),
      [&](const std::string& answer) { reward = ReadData<EndPvERewardData>(answer); },
      [&](int status) { sessionOver = APIController::EndsSession(status); });
  // The scene may have gone while the request was out, so this must come before any member is
  // used.
  if (IsDestroyed()) co_return;
  loadingResultPanel->SetActive(false);

  // Any result in the answer other than kWin opens the lose panel.
  if (reward) co_return reward->result == kWin ? WinGame(reward) : LoseGame();
  if (sessionOver || Api().IsMaintaining()) co_return;
  // A notice that is already up is not covered by a second one; the menu then waits until it has
  // closed.
  if (!Ui().IsNotifying()) co_return ReturnToMenuWithError();
  StartRoutine(ReturnToMenuAfterNotice());
}

void GamePlayController::WinGame(std::shared_ptr<EndPvERewardData> rewardData) {
  // Stops game time, so that the field stands still behind the panel.
  Time::SetScale(0);
  if (winPanel) winPanel->SetupData(GetPlants(), std::move(rewardData));
}

void GamePlayController::LoseGame() {
  Time::SetScale(0);
  if (losePanel) losePanel->SetupData(GetPlants());
}

void GamePlayController::OnFocus(bool focused) {
  if (focused) Ads().OfferInterstitial(AdsFullPosition::pausepopup);
}

void GamePlayController::RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy) {
  enemiesInSightList.RemoveEnemy(enemy);
  std::erase(enemiesList, enemy);
}

Ref<EnemyController> GamePlayController::GetEnemyNearestToPlant(Vec3 plantPosition) {
  return enemiesInSightList.GetNearestEnemy(plantPosition);
}

std::vector<Ref<EnemyController>> GamePlayController::GetNearEnemies(Vec2 pos, float distance) const {
  return enemiesInSightList.GetNearEnemies(pos, distance);
}

Ref<PlantController> GamePlayController::GetNearestPlant(Vec3 enemyPosition, bool isUpperEnemy) {
  return plantsList.GetNearestPlant(enemyPosition, isUpperEnemy);
}

std::vector<Ref<PlantController>> GamePlayController::GetAlivePlants() const { return plantsList.GetAlivePlants(); }

void GamePlayController::AddLeaf(int leaf, Vec2 startPos) {
  if (boosterController) boosterController->AddLeaf(leaf, startPos);
}

// EnemyController::Die calls this at each death, so a battle without a boosterController has to
// let it pass.
void GamePlayController::ReduceLeafFallTime() {
  if (boosterController) boosterController->ReducedLeafFallTime();
}

void GamePlayController::SetActiveBlur(bool status) {
  if (blurBg) blurBg->SetActive(status);
}

}  // namespace qm
