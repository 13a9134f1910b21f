#include "tools/bench/measures.h"

#include <fmt/format.h>

#include <fstream>

#include "app/app.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/waves/enemies_factory.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/backend/window.h"
#include "engine/draw/scene_painter.h"
#include "engine/scene/scenes.h"
#include "menu/shell/mng_menu.h"
#include "tools/driver/battle.h"
#include "tools/driver/player.h"
#include "ui/optimized_scroll_rect.h"

namespace qm::bench {
namespace {

using driver::PlayLine;
using driver::Session;

constexpr int kFramesPerSecond = 60;
constexpr double kBattleSeconds = 20;
constexpr int kDrawnFrames = 300;
constexpr int kScrolledFrames = 600;
constexpr int kRoundTrips = 20;
/// Enemies stand on these lanes, between the plants and the spawn box, where every plant can reach them.
constexpr float kLanes[] = {-0.6f, -1.2f, -1.8f, -2.4f, -3.0f};
constexpr float kFirstColumn = 0, kColumnWidth = 0.75f;
constexpr int kColumns = 12;
constexpr const char* kEnemyKinds[] = {"1001", "1002", "1003", "1004", "1005", "1006"};

std::string Times(double value) { return fmt::format("{:.1f} x", value); }
std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1000); }

/// Keeps that many enemies on the field. They stand still, do no harm and do not die, but walk, are shot and shoot.
void TopUpEnemies(int count) {
  int live = static_cast<int>(std::ranges::count_if(FindAll<EnemyController>(), &EnemyController::IsLive));
  for (; live < count; ++live) {
    const Vec3 place(kFirstColumn + kColumnWidth * static_cast<float>(live / 5 % kColumns), kLanes[live % 5], 0);
    Ref<EnemyController> enemy = EnemiesFactory::Instance()->SpawnEnemy(kEnemyKinds[live % 6], place);
    enemy->InitData();
    EnemyStats& stats = enemy->GetEnemyData().stats;
    stats.currentHP = stats.maximumHP = 1e9f;
    stats.atkDmg = 0;
    stats.moveSpeed = 0;
    GamePlayController::Instance()->AddEnemyToEnemiesList(enemy);
  }
}

/// A battle of level 1-1 whose waves never come, so that only the enemies placed in it, that many, are on the field.
void EnterQuietBattle(Session& session, int enemies) {
  PlayLine(session, "profile new");
  driver::StartLevel(session, 1, 1);
  for (std::vector<int>* times :
       {&Levels().startPveData->levelInfo->waveTime, &Levels().startPveData->levelInfo->monsterTime}) {
    std::ranges::fill(*times, 3600);
  }
  driver::EnterBattle(session);
  session.Wait(1.5);
  TopUpEnemies(enemies);
  session.Wait(1);
}

/// Wall seconds for each second of the battle.
double UndrawnBattleCost(int enemies) {
  Session session({.skipShots = true});
  EnterQuietBattle(session, enemies);
  const Stopwatch watch;
  for (int frame = 0; frame < kBattleSeconds * kFramesPerSecond; ++frame) {
    if (frame % kFramesPerSecond == 0) TopUpEnemies(enemies);
    session.Frame();
  }
  const double cost = watch.Seconds() / kBattleSeconds;
  return cost;
}

struct DrawingCost {
  double perFrame = 0, rendererAlone = 0;
  int drawCalls = 0;
};

DrawingCost DrawBattle(int enemies) {
  Session session({.skipShots = true});
  EnterQuietBattle(session, enemies);
  Window window({.size = {1280, 720}, .offscreen = true});
  DrawList list;
  DrawingCost cost;
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    session.Frame();
    const Stopwatch drawing;
    PaintScenes(list);
    window.Show(list);
    window.Finish();
    cost.perFrame += drawing.Seconds();
    const Stopwatch again;
    window.ShowAgain();
    window.Finish();
    cost.rendererAlone += again.Seconds();
    cost.drawCalls = std::max(cost.drawCalls, window.DrawCalls());
  }
  cost.perFrame /= kDrawnFrames;
  cost.rendererAlone /= kDrawnFrames;
  return cost;
}

/// The menu of the veteran, drawn, with the plants tab open on that many plants.
double ScrollFrameCost(int plants) {
  Window window({.size = {1280, 720}, .offscreen = true});
  DrawList list;
  double spent = 0;
  bool counting = false;
  Session session({.skipShots = true, .frameWrapper = [&](const std::function<void()>& step) {
                     const Stopwatch watch;
                     step();
                     PaintScenes(list);
                     window.Show(list);
                     if (counting) spent += watch.Seconds();
                   }});
  PlayLine(session, "profile veteran");
  PlayLine(session, "wait-scene Menu");
  RecordList<PlantData>& heros = *Database().heros;
  const RecordList<PlantData> own = heros;
  for (int copy = 0; static_cast<int>(heros.size()) < plants; ++copy) {
    auto plant = std::make_shared<PlantData>(*own[copy % own.size()]);
    plant->id = fmt::format("bench{}", copy);
    heros.push_back(std::move(plant));
  }
  heros.resize(plants);
  PlayLine(session, "wait 1");
  FindFirst<MngMenu>()->OnClickPlantTab();
  PlayLine(session, "wait-for #plantsTab");
  PlayLine(session, "wait 1");
  Ref<OptimizedScrollRect> scroll;
  for (const Ref<OptimizedScrollRect>& found : FindAll<OptimizedScrollRect>()) {
    if (found->totalCount == plants) scroll = found;
  }
  if (!scroll) throw std::runtime_error(fmt::format("No list of the plants tab shows {} plants", plants));

  counting = true;
  bool down = true;
  for (int frame = 0; frame < kScrolledFrames; ++frame) {
    // Back and forth, so that a short list keeps moving too.
    if (frame % 60 == 0) {
      scroll->SrollToCell(down ? scroll->totalCount - 1 : 0, 3000);
      down = !down;
    }
    session.Frame();
  }
  return spent / kScrolledFrames;
}

/// The game in a 1280x720 window, every frame drawn.
class DrawnGame {
 public:
  DrawnGame()
      : session({.skipShots = true, .frameWrapper = [this](const std::function<void()>& step) {
                   step();
                   PaintScenes(list);
                   window.Show(list);
                 }}) {}

  Session& Play() { return session; }

 private:
  Window window{{.size = {1280, 720}, .offscreen = true}};
  DrawList list;
  Session session;
};

}  // namespace

Figure MeasureLaunch(const Stopwatch& sinceStart) {
  Window window({.size = {1280, 720}, .offscreen = true});
  Session session({.skipShots = true});
  session.Frame();
  DrawList list;
  PaintScenes(list);
  window.Show(list);
  const double seconds = sinceStart.Seconds();
  return {"launch to first frame", Milliseconds(seconds), "", "under 400 ms", seconds < 0.4};
}

std::vector<Figure> MeasureBattle() {
  const double sixty = UndrawnBattleCost(60), sixHundred = UndrawnBattleCost(600);
  return {
      {"undrawn battle, 4 plants, 60 enemies", Times(1 / sixty) + " real time",
       Milliseconds(sixty / kFramesPerSecond) + " a frame", "100 x real time or more", 1 / sixty >= 100},
      {"the same with 600 enemies", Times(sixHundred / sixty) + " the cost of 60",
       Milliseconds(sixHundred / kFramesPerSecond) + " a frame", "at most 15 x", sixHundred / sixty <= 15},
  };
}

std::vector<Figure> MeasureDrawing() {
  const DrawingCost drawn = DrawBattle(60);
  return {
      {"drawing it with its hud: draw calls", fmt::to_string(drawn.drawCalls), "", "at most 20", drawn.drawCalls <= 20},
      {"drawing it: cost against the renderer alone", Times(drawn.perFrame / drawn.rendererAlone),
       fmt::format("{} against {}", Milliseconds(drawn.perFrame), Milliseconds(drawn.rendererAlone)), "at most 1.5 x",
       drawn.perFrame / drawn.rendererAlone <= 1.5},
  };
}

Figure MeasureScrolling() {
  const double fifty = ScrollFrameCost(50), tenThousand = ScrollFrameCost(10'000);
  return {"scrolling 10,000 plants against 50", Times(tenThousand / fifty),
          fmt::format("{} against {} a frame", Milliseconds(tenThousand), Milliseconds(fifty)), "at most 1.2 x",
          tenThousand / fifty <= 1.2};
}

namespace {

/// The longest of some frames, where it was, and how much of it the game's own step took, the rest being drawing.
struct LongestFrame {
  double seconds = 0, stepped = 0;
  std::string where;

  void Offer(double frame, double step, std::string_view journey) {
    if (frame <= seconds) return;
    seconds = frame;
    stepped = step;
    where = journey;
  }
  std::string Detail() const {
    return fmt::format("in {}: {} the game, {} drawing", where, Milliseconds(stepped), Milliseconds(seconds - stepped));
  }
};

}  // namespace

std::vector<Figure> MeasureLongestFrames(const std::vector<std::filesystem::path>& journeys) {
  const auto loading = [] { return Loader().IsLoading(); };
  // The launch's first frames open the window and start the game: they are timed apart, and are no scene load.
  const auto launching = [] { return Scenes::Active() == App::kFirstScene; };
  LongestFrame outside, inLoad, launch;
  for (const std::filesystem::path& journey : journeys) {
    Window window({.size = {1280, 720}, .offscreen = true});
    DrawList list;
    Session session({.skipShots = true, .frameWrapper = [&](const std::function<void()>& step) {
                       const bool launchingBefore = launching(), loadingBefore = loading();
                       const Stopwatch watch;
                       step();
                       const double stepped = watch.Seconds();
                       PaintScenes(list);
                       window.Show(list);
                       const double seconds = watch.Seconds();
                       const std::string name = journey.stem().string();
                       if (launchingBefore || launching()) {
                         launch.Offer(seconds, stepped, name);
                       } else if (loadingBefore || loading()) {
                         inLoad.Offer(seconds, stepped, name);
                       } else {
                         outside.Offer(seconds, stepped, name);
                       }
                     }});
    std::ifstream script(journey);
    driver::PlayScript(session, script, journey.string());
  }
  return {
      {"longest frame outside a scene load", Milliseconds(outside.seconds),
       fmt::format("{}; the launch's {}", outside.Detail(), Milliseconds(launch.seconds)), "under 50 ms",
       outside.seconds < 0.05},
      {"longest frame of a scene load", Milliseconds(inLoad.seconds), inLoad.Detail(), "under 100 ms",
       inLoad.seconds < 0.1},
  };
}

std::vector<Figure> MeasureMemory() {
  Session session({.skipShots = true});
  PlayLine(session, "profile veteran");
  PlayLine(session, "wait-scene Menu");
  const auto roundTrip = [&] {
    driver::StartLevel(session, 1, 1);
    driver::EnterBattle(session);
    session.Wait(5);
    Loader().LoadScene(ConstantsData::MENU_SCENE);
    PlayLine(session, "wait-scene Menu");
    session.Wait(1);
    session.Skip(3600);  // The energy fills up again.
  };
  roundTrip();
  const double first = ResidentMegabytes();
  for (int trip = 1; trip < kRoundTrips; ++trip) roundTrip();
  const double last = ResidentMegabytes(), growth = (last - first) / first * 100;
  return {
      {"memory, undrawn", fmt::format("{:.0f} MB", first), "after the first trip", "under 120 MB", first < 120},
      {fmt::format("its growth over {} trips", kRoundTrips - 1), fmt::format("{:.1f} %", growth),
       fmt::format("{:.0f} MB at the end", last), "under 5 %", growth < 5},
  };
}

std::vector<Figure> MeasureDrawnMemory() {
  DrawnGame game;
  Session& session = game.Play();
  // The veteran, logged out, logs in again with a code.
  for (const char* line : {"profile veteran", "pref token_login \"\"", "wait-scene Login", "wait 2"}) {
    PlayLine(session, line);
  }
  const Memory atLogin = MemoryInUse();
  for (const char* line : {"tap \"I have an account\"",
                           "tap #email",
                           "type \"veteran@example.com\"",
                           "tap \"Send code\"",
                           "tap \"Ok\"",
                           "tap #code",
                           "type-code veteran@example.com",
                           "tap #policy",
                           "tap #logIn",
                           "wait-scene Menu",
                           "wait 1",
                           "tap #leftBar/plants",
                           "wait 1",
                           "tap #back",
                           "tap #leftBar/storage",
                           "wait 1",
                           "tap #back",
                           "tap #leftBar/shop",
                           "wait 1",
                           "tap #back",
                           "wait 1"}) {
    PlayLine(session, line);
  }
  driver::StartLevel(session, 1, 1);
  driver::EnterBattle(session);
  session.Wait(10);
  Loader().LoadScene(ConstantsData::MENU_SCENE);
  PlayLine(session, "wait-scene Menu");
  session.Wait(2);
  const Memory afterTrip = MemoryInUse();
  const auto figure = [](std::string what, const Memory& memory) {
    return Figure{std::move(what), fmt::format("{:.0f} MB", memory.resident),
                  fmt::format("{:.0f} MB of it heap", memory.heap), "under 200 MB", memory.resident < 200};
  };
  return {figure("memory, drawn at 1280x720: the login", atLogin),
          figure("after the menu's screens and a battle", afterTrip)};
}

}  // namespace qm::bench
