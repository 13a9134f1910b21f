/*
 * Drives an arena match as a chain of routines: set-up, play, then scoring and sending the result.
 * The clock and the waves run beside that chain and end the match only by clearing isPlaying,
 * which the play phase polls each frame along with the death of a whole side. The result goes out
 * once, guarded by a flag that other senders must claim too, and the answer picks the panel. The
 * remaining methods look up a side by its number and pass the units' questions on to it.
 */
#include "arena/match/pvp_game_play_controller.h"

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/end_rule.h"
#include "arena/match/hud/pvp_quit_panel_controller.h"
#include "arena/match/pvp_enemy_controller.h"
#include "arena/match/results/pvp_result_panels.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/app_services_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/player_analytics.h"
#include "data/pvp_level_data_controller.h"
#include "data/remote_texts.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/format.h"
#include "engine/ui/input.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr int kSide1 = 1, kSide2 = 2;
constexpr int kBackgrounds = 2;
constexpr double kSetUpSeconds = 0.1, kFirstEndTestSeconds = 0.2, kBeatSeconds = 0.1, kEndSeconds = 0.5;
/// Between the enemies of one wave.
constexpr double kSpawnGapSeconds = 0.3;
/// From the fourth wave on, each brings this many more of the strongest kind by its round, at most `kMostExtra`.
constexpr int kMostExtra = 5;
constexpr float kWholeHealth = 100;

// An unknown monster counts as power 0, so the search for the strongest kind can go on without a
// record.
int PowerOf(int monsterId) {
  const std::shared_ptr<EnemyData> data = Levels().GetEnemyData(monsterId);
  return data ? data->stats.GetEnemyPower() : 0;
}

/// The player's arena lineup, every plant whole; a slot that the cache lacks stays empty.
std::vector<std::shared_ptr<PlantData>> PlayerTeam() {
  std::vector<std::shared_ptr<PlantData>> team;
  const std::shared_ptr<StrategicData> lineup = PvpLevels().GetStrategic();
  if (!lineup) return team;
  // Empty or unknown slots are pushed as null instead of being skipped, so that a plant's index
  // stays its slot number: a lineup of "a", "", "c" gives three entries with a null in the middle.
  for (const std::string& id : lineup->heros) {
    std::shared_ptr<PlantData> plant = id.empty() ? nullptr : Database().GetPlantData(id);
    if (plant) plant->stats.SetPercentHp(kWholeHealth);
    team.push_back(std::move(plant));
  }
  return team;
}

std::string ModeName() { return std::string(EnumName(PvpLevels().currentPvpModeEnum)); }

}  // namespace

QM_COMPONENT(PvpGamePlayController);

void PvpGamePlayController::Describe(Schema<PvpGamePlayController>& schema) {
  using Self = PvpGamePlayController;
  schema.Field("winPanel", &Self::winPanel)
      .Field("losePanel", &Self::losePanel)
      .Field("quitPanel", &Self::quitPanel)
      .Field("player1", &Self::player1)
      .Field("player2", &Self::player2)
      .Field("matchTimeTxt", &Self::matchTimeTxt)
      .Field("bgMusics", &Self::bgMusics)
      .Handler("OnClickPauseGame", &Self::OnClickPauseGame);
}

void PvpGamePlayController::OnCreate() {
  Singleton::OnCreate();
  // When no usable data can be read, an empty record takes its place, because Difficulty and
  // BotModeOfMatch dereference it untested. The type needs its namespace inside make_shared, since
  // the member function of the same name hides it there; before "::" only types and namespaces are
  // looked up, so the plain name works.
  botPvpData = BotPvpData::Read(AppServicesController::LoadPvpBotData(), kBotPvp.builtIn);
  if (!botPvpData) botPvpData = std::make_shared<qm::BotPvpData>();
  // Clears the difficulty of an earlier match, so that the first reading in this one works it out
  // again.
  PvpLevels().SetPvpBotHardMode(PvpBotHardMode::None);
}

void PvpGamePlayController::OnEnable() {
  if (!bgMusics.empty()) Audio().PlayMusic(bgMusics[Random::Range(0, static_cast<int>(bgMusics.size()))]);
  StartRoutine(GameLoop());
  // Drawn once and given to both sides, so that their backgrounds match.
  const int background = Random::Range(0, kBackgrounds);
  player1->SetupBackground(background);
  player2->SetupBackground(background);
  Input::SetMultiTouch(true);

  Preferences& preferences = Platform().preferences;
  // The count includes the match now starting: a stored 4 is logged and stored as 5.
  const int joined = preferences.GetInt(ConstantsData::JOIN_PVP_COUNT) + 1;
  PlayerAnalytics::LogEvent("join_pvp_mode", {{"count", int64_t{joined}}});
  preferences.SetInt(ConstantsData::JOIN_PVP_COUNT, joined);
}

Routine PvpGamePlayController::GameLoop() {
  level = PvpLevels().GetLevelData();
  // Without level data neither side is set up and no clock starts. The flag is cleared first, so
  // that IsPlaying already answers false while the menu loads.
  if (!level) {
    isPlaying = false;
    co_return ReturnToMenu();
  }
  co_await StartGame();
  co_await GamePlay();
  co_await Endgame();
}

Routine PvpGamePlayController::StartGame() {
  player1->SpawnPlant(PlayerTeam());
  player2->SpawnPlant(PvpLevels().GetCompetitorHeros());
  player1->InitpPlayerData(User().name, User().Avatar());
  player2->InitpPlayerData(PvpLevels().GetCompetitorName(), PvpLevels().GetCompetitorAvatar());
  // Neither routine is awaited, so both run alongside GamePlay. They read the level, which
  // GameLoop has checked for null before coming here.
  StartRoutine(IEMatchTime());
  StartRoutine(SpawnEnemysWave());
  co_await Seconds(kSetUpSeconds);
}

// The first test for a dead side comes 0.1 + 0.2 = 0.3 seconds after set-up. Once isPlaying is
// false, whoever cleared it, the loop ends and control passes to Endgame.
Routine PvpGamePlayController::GamePlay() {
  co_await Seconds(kFirstEndTestSeconds);
  while (isPlaying) {
    if (player2->HasKilledAllPlant() || player1->HasKilledAllPlant()) isPlaying = false;
    co_await NextFrame();
  }
  co_await Seconds(kBeatSeconds);
}

Routine PvpGamePlayController::IEMatchTime() {
  matchTime = level->time;
  // The value is not needed here; the call fixes the opponent's difficulty at the start of the
  // clock.
  Difficulty();
  // The time is lowered before it is shown, and the loop stops at 1, never showing 0. With a level
  // time of 3 it shows 2 and then 1, each for a second, and ends the match after two seconds. A
  // time of 1 or less ends it at once.
  while (matchTime - 1 > 0) {
    --matchTime;
    TellOpponent(Message(ObserverMessageType::AutoPvp_LeftTime, {matchTime}));
    if (matchTimeTxt) matchTimeTxt->SetText(fmt::format("{}:{}", FormatD2(matchTime / 60), FormatD2(matchTime % 60)));
    co_await RealSeconds(1);
  }
  isPlaying = false;
}

Routine PvpGamePlayController::SpawnEnemysWave() {
  int timeleft = level->time, waveIndex = 0, roundNumber = 0;
  const int gap = level->wavetime.empty() ? 0 : level->wavetime.front();
  // Without waves or a gap nothing comes, and the clock alone ends the match.
  if (level->wave.empty() || gap <= 0) co_return;
  // Only the gaps are taken off the time, not the pauses between spawns: a time of 60 with a gap
  // of 20 gives three waves. The first wave comes after one full gap.
  while (timeleft > 0) {
    co_await Seconds(gap);
    timeleft -= gap;
    // The sizes repeat after each cycle, and the second remainder keeps the index in range when
    // the list is shorter than the cycle. With a cycle of 3 and two sizes, the waves use entries
    // 0, 1, 0 and then start over.
    const int regular = level->wave[waveIndex % PvpLevelData::kWaveCycle % level->wave.size()];
    for (int i = 0; i < regular; ++i) {
      const int id = level->GetEnemyIdHasQuota();
      co_await Seconds(kSpawnGapSeconds);
      SpawnOnBothSides(id);
    }
    for (int i = 0; i < std::min(roundNumber, kMostExtra); ++i) {
      const int id = level->GetEnemyHasMaxPower(PowerOf);
      co_await Seconds(kSpawnGapSeconds);
      SpawnOnBothSides(id);
    }
    // The round stays 0 through the first cycle and then jumps to 2. With a cycle of 3, waves four
    // to six bring 2 extra enemies, waves seven to nine bring 3, and from wave thirteen on the cap
    // of 5 holds.
    if (++waveIndex >= PvpLevelData::kWaveCycle) roundNumber = waveIndex / PvpLevelData::kWaveCycle + 1;
  }
  isPlaying = false;
}

void PvpGamePlayController::SpawnOnBothSides(int monsterId) {
  // Id 0 means that no enemy was drawn, so that place in the wave stays empty on both sides.
  // Otherwise both sides get the same kind, though each picks its own lane.
  if (monsterId == 0) return;
  player1->SpawnEnemy(monsterId);
  player2->SpawnEnemy(monsterId);
}

Routine PvpGamePlayController::Endgame() {
  // Health and kills are read after this pause, so what still happens in the last moments counts
  // towards the verdict.
  co_await Seconds(kEndSeconds);
  const MatchStanding standing{.health1 = player1->GetHealOfAllPlant(),
                               .health2 = player2->GetHealOfAllPlant(),
                               .powerLevel = level->powerLevel,
                               .competitorPowerLevel = PvpLevels().GetCompetitorInforData()->powerLevel,
                               .powerLevelX = Config().pvpPowerLevelX,
                               .killed1 = player1->GetKilledEnemyNumber(),
                               .killed2 = player2->GetKilledEnemyNumber()};
  SubmitResultAsync(std::string(DecideResult(standing)));
}

// The result is taken by value because the coroutine outlives the caller's temporary; a reference
// would dangle after the first suspension.
Task<> PvpGamePlayController::SubmitResultAsync(std::string result) {
  // The quit panel may have sent the forfeit already.
  if (!ClaimResult()) co_return;
  // Everything is collected before the first suspension, so the kills sent are the same ones that
  // Endgame judged. The own plants are sent in full with their skill uses, the rival's with their
  // health percentage only.
  PvpEndGameResultData data{.pvpId = PvpLevels().GetMatchPvpId(),
                            .seasonId = PvpLevels().GetSeasonId(),
                            .result = std::move(result),
                            .competitorElo = PvpLevels().GetCompetitorElo(),
                            .killedEnemy1 = player1->GetKilledEnemyNumber(),
                            .killedEnemy2 = player2->GetKilledEnemyNumber()};
  for (const Ref<PlantController>& plant : player1->GetPlantsList()) {
    EndGameHeroData hero = EndGameHeroData::Of(*plant->GetPlantData());
    hero.petSkillUsed = static_cast<float>(plant->GetUsedSkillNum());
    data.heros.push_back(std::move(hero));
  }
  for (const Ref<PlantController>& plant : player2->GetPlantsList()) {
    data.herosEnemy2.push_back({.hp = plant->GetPlantData()->stats.PercentHp()});
  }

  const EncryptData request{.encryptData = ToolHelper::Encrypt(ToJson(data), APIController::Get3DesKey()),
                            .type = ModeName()};
  std::shared_ptr<PvpResultResponeData> answer;
  bool sessionOver = false;
  // The callbacks write to locals by reference. That holds because the coroutine keeps them alive
  // while it waits for the call to finish.
  co_await Api().PostDataToServer(
      Subdirectory::SubmitPvpResult, ToJson(request),
      [&](const std::string& text) { answer = ReadData<PvpResultResponeData>(text); },
      [&](int status) { sessionOver = APIController::EndsSession(status); });
  // The scene may have gone during the wait, so this test must come before any member is touched.
  // A readable answer then wins over every error state, and an ended session or maintenance is
  // left without a further step here.
  if (IsDestroyed()) co_return;
  if (answer) co_return ShowResult(*answer);
  if (sessionOver || Api().IsMaintaining()) co_return;
  // The pipeline has told the player of a failure; an answer without a verdict is told here.
  if (Ui().IsNotifying()) co_return ReturnToMenu();
  Ui().ShowError(ConstantsData::ER_COMMON, [] { Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true); });
}

void PvpGamePlayController::ShowResult(const PvpResultResponeData& result) {
  // Stops game time behind the panel, so units that move by it stand still while the result is
  // shown.
  Time::SetScale(0);
  const std::vector<Ref<PlantController>> own = player1->GetPlantsList(), rival = player2->GetPlantsList();
  if (result.Won()) {
    if (winPanel) winPanel->InitData(result, own, rival);
  } else if (losePanel) {
    losePanel->InitData(result, own, rival);
  }
}

void PvpGamePlayController::ReturnToMenu() { Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true); }

void PvpGamePlayController::OnClickPauseGame() {
  if (quitPanel) quitPanel->OnShow();
}

void PvpGamePlayController::OnFocus(bool focused) {
  if (!focused) OnClickPauseGame();
}

PvpBotHardMode PvpGamePlayController::Difficulty() const {
  return PvpLevels().GetPvpBotHardMode(botPvpData->RankValues());
}

std::string PvpGamePlayController::PvpId() const { return PvpLevels().GetMatchPvpId(); }

std::vector<std::string> PvpGamePlayController::LineupItems() const {
  const std::shared_ptr<StrategicData> lineup = PvpLevels().GetStrategic();
  return lineup ? lineup->items : std::vector<std::string>();
}

// The pointer is borrowed, not owned. It is null for a number other than 1 or 2 and for a side
// that is not set, and the queries below turn that into an empty answer.
PvpPlayerController* PvpGamePlayController::GetPlayer(int playerID) {
  if (playerID == kSide2) return player2 ? &*player2 : nullptr;
  if (playerID == kSide1) return player1 ? &*player1 : nullptr;
  return nullptr;
}

std::vector<Ref<EnemyController>> PvpGamePlayController::GetNearEnemies(const PlantController& plant, float distance) {
  PvpPlayerController* side = GetPlayer(plant.GetPlayerID());
  return side ? side->GetNearEnemies(Vec2(plant.Position()), distance) : std::vector<Ref<EnemyController>>();
}

bool PvpGamePlayController::IsRangedEnemy(const EnemyController& enemy) const {
  // The kind is told by the component on the enemy's node, not by its id or data.
  return enemy.Get<PvpRangeEnemyController>() != nullptr;
}

std::optional<Rect> PvpGamePlayController::LaneArea(int playerID) const {
  if (playerID != kSide1 && playerID != kSide2) return std::nullopt;
  // Picks the side itself because GetPlayer is not const and cannot be called from here.
  const Ref<PvpPlayerController>& side = playerID == kSide2 ? player2 : player1;
  return side ? std::optional(side->LaneArea()) : std::nullopt;
}

void PvpGamePlayController::AddPlantSkill(SkillButtonController& skill) {
  // Without an automatic opponent in the scene the button is simply not registered.
  if (const Ref<PvpAutoSkillController>& opponent = PvpAutoSkillController::Instance()) opponent->AddPlantSkill(skill);
}

void PvpGamePlayController::AddPetSkill(PetSkillButtonController& skill) {
  if (const Ref<PvpAutoSkillController>& opponent = PvpAutoSkillController::Instance()) opponent->AddPetSkill(skill);
}

Ref<EnemyController> PvpGamePlayController::GetEnemyNearestToPlant(const PlantController& plant) {
  PvpPlayerController* side = GetPlayer(plant.GetPlayerID());
  return side ? side->GetEnemyNearestToPlant(plant) : nullptr;
}

Ref<PlantController> PvpGamePlayController::GetNearestPlant(const EnemyController& enemy, bool isUpperEnemy) {
  // The side comes from the enemy's own number, so an enemy is only ever given plants of the lanes
  // it walks in.
  PvpPlayerController* side = GetPlayer(enemy.GetPlayerID());
  return side ? side->GetNearestPlant(enemy.Position(), isUpperEnemy) : nullptr;
}

Ref<PlantController> PvpGamePlayController::GetFurthestPlant(const EnemyController& enemy, bool isUpperEnemy) {
  PvpPlayerController* side = GetPlayer(enemy.GetPlayerID());
  return side ? side->GetFurthestPlant(enemy.Position(), isUpperEnemy) : nullptr;
}

void PvpGamePlayController::RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy) {
  // The enemy must not be null and must still carry the side number it was spawned with, or the
  // removal reaches the wrong lists.
  if (PvpPlayerController* side = GetPlayer(enemy->GetPlayerID())) side->RemoveEnemyFromEnemiesList(enemy);
}

void PvpGamePlayController::SpawnDropBrain(int playerId, Vec3 position) {
  if (PvpPlayerController* side = GetPlayer(playerId)) side->SpawnDropBrain(position);
}

void PvpGamePlayController::ThrowEnemyToCompetior(int playerId, int monsterId) {
  if (playerId != kSide1 && playerId != kSide2) return;
  // The thrower's number is turned round: a throw by side 1 lands in the lanes of side 2, and the
  // other way about.
  GetPlayer(playerId == kSide1 ? kSide2 : kSide1)->ThrowEnemy(monsterId);
}

}  // namespace qm
