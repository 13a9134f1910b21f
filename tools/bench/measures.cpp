#include "tools/bench/measures.h"

#include <fmt/format.h>

#include <fstream>

#include "app/app.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "engine/backend/window.h"
#include "engine/draw/atlas.h"
#include "engine/draw/scene_painter.h"
#include "engine/scene/scenes.h"
#include "engine/serial/record.h"
#include "menu/shell/mng_menu.h"
#include "tools/bench/fields.h"
#include "tools/driver/battle.h"
#include "tools/driver/player.h"
#include "ui/optimized_scroll_rect.h"

namespace qm::bench {
namespace {

using driver::PlayLine;
using driver::Session;

constexpr int kFramesPerSecond = 60;
constexpr double kPlaySeconds = 20;
constexpr int kDrawnFrames = 300;
constexpr int kScrolledFrames = 600;
constexpr int kRoundTrips = 20;
constexpr double kLongestFrame = 0.05, kLongestLoadFrame = 0.1;

std::string Times(double value) { return fmt::format("{:.1f} x", value); }
std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1000); }

/// Seconds for each second of play, on the wall's clock and on the game thread's own, which stands still while the
/// system runs other work.
struct PlayCost {
  double wall = 0, thread = 0;
};

PlayCost UndrawnCost(const Field& field) {
  Session session({.skipShots = true});
  field.enter(session);
  const Stopwatch watch;
  const double threadBefore = ThreadSeconds();
  for (int frame = 0; frame < kPlaySeconds * kFramesPerSecond; ++frame) {
    if (frame % kFramesPerSecond == 0) field.keep();
    session.Frame();
  }
  return {watch.Seconds() / kPlaySeconds, (ThreadSeconds() - threadBefore) / kPlaySeconds};
}

struct DrawingCost {
  double perFrame = 0, rendererAlone = 0;
  /// The whole of the longest frame: the game's step and its drawing.
  double longestFrame = 0;
  int drawCalls = 0;
};

/// Every frame is drawn, from the launch on, so that what a scene draws first is drawn while it loads; the frames of
/// play that follow are measured.
DrawingCost DrawField(const Field& field) {
  Window window({.size = {1280, 720}, .offscreen = true});
  DrawList list;
  DrawingCost cost;
  bool measuring = false;
  Session session({.skipShots = true, .frameWrapper = [&](const std::function<void()>& step) {
                     const Stopwatch whole;
                     step();
                     const Stopwatch drawing;
                     PaintScenes(list);
                     window.Show(list);
                     window.Finish();
                     if (!measuring) return;
                     cost.perFrame += drawing.Seconds();
                     cost.longestFrame = std::max(cost.longestFrame, whole.Seconds());
                     const Stopwatch again;
                     window.ShowAgain();
                     window.Finish();
                     cost.rendererAlone += again.Seconds();
                     cost.drawCalls = std::max(cost.drawCalls, window.DrawCalls());
                   }});
  field.enter(session);
  measuring = true;
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    if (frame % kFramesPerSecond == 0) field.keep();
    session.Frame();
  }
  cost.perFrame /= kDrawnFrames;
  cost.rendererAlone /= kDrawnFrames;
  return cost;
}

Figure SpeedFigure(std::string what, const PlayCost& cost) {
  return {std::move(what), Times(1 / cost.wall) + " real time",
          fmt::format("{} a frame; {} on its thread's clock", Milliseconds(cost.wall / kFramesPerSecond),
                      Times(1 / cost.thread)),
          "100 x real time or more", 1 / cost.wall >= 100};
}

std::vector<Figure> DrawingFigures(const std::string& what, const DrawingCost& drawn) {
  return {
      {fmt::format("drawing {}: draw calls", what), fmt::to_string(drawn.drawCalls), "", "at most 20",
       drawn.drawCalls <= 20},
      {fmt::format("drawing {}: cost against the renderer alone", what), Times(drawn.perFrame / drawn.rendererAlone),
       fmt::format("{} against {}", Milliseconds(drawn.perFrame), Milliseconds(drawn.rendererAlone)), "at most 1.5 x",
       drawn.perFrame / drawn.rendererAlone <= 1.5},
  };
}

/// The mode's speed undrawn, and its drawing, with the longest of its drawn frames.
std::vector<Figure> MeasureMode(const Field& field, const std::string& content) {
  std::vector<Figure> figures = {SpeedFigure(fmt::format("undrawn {}, {}", field.name, content), UndrawnCost(field))};
  const DrawingCost drawn = DrawField(field);
  for (Figure& figure : DrawingFigures("it", drawn)) figures.push_back(std::move(figure));
  figures.push_back({"its longest frame, drawn", Milliseconds(drawn.longestFrame),
                     fmt::format("over {} frames", kDrawnFrames), "under 50 ms", drawn.longestFrame < kLongestFrame});
  return figures;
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
                   // As the game does, which makes the next band of pictures while a scene loads.
                   if (Loader().IsLoading()) window.MakeAhead(Atlas::Baked().Bands());
                 }}) {}

  Session& Play() { return session; }

  /// What the game holds while it draws, judged whole. The code of the graphics driver, the files that opening the
  /// window mapped, is told apart: a software driver brings a compiler of its own.
  Figure MemoryFigure(std::string what) const {
    const Memory memory = MemoryInUse();
    const double driverCode = ResidentOfFilesBeyond(filesBeforeWindow);
    return {std::move(what), fmt::format("{:.0f} MB", memory.resident),
            fmt::format("the game's own {:.0f} MB and the driver's code {:.0f}; of the allocator's {:.0f} MB the "
                        "textures take {:.0f}",
                        memory.resident - driverCode, driverCode, memory.heap,
                        static_cast<double>(window.TextureBytes()) / (1 << 20)),
            "under 200 MB", memory.resident < 200};
  }

 private:
  std::set<std::string> filesBeforeWindow = MappedFiles();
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
  const PlayCost sixty = UndrawnCost(BattleField(60)), sixHundred = UndrawnCost(BattleField(600));
  const double ratio = sixHundred.wall / sixty.wall;
  return {
      SpeedFigure("undrawn battle, 4 plants, 60 enemies", sixty),
      {"the same with 600 enemies", Times(ratio) + " the cost of 60",
       Milliseconds(sixHundred.wall / kFramesPerSecond) + " a frame", "at most 15 x", ratio <= 15},
  };
}

std::vector<Figure> MeasureDrawing() { return DrawingFigures("it with its hud", DrawField(BattleField(60))); }

std::vector<Figure> MeasureArena() { return MeasureMode(ArenaField(60), "two sides of 4 plants and 60 enemies"); }

std::vector<Figure> MeasureFarm() { return MeasureMode(FarmField(), "six slots growing and a zombie at each"); }

Figure MeasureScrolling() {
  const double fifty = ScrollFrameCost(50), tenThousand = ScrollFrameCost(10'000);
  return {"scrolling 10,000 plants against 50", Times(tenThousand / fifty),
          fmt::format("{} against {} a frame", Milliseconds(tenThousand), Milliseconds(fifty)), "at most 1.2 x",
          tenThousand / fifty <= 1.2};
}

namespace {

/// The longest of some frames, where it was, and how much of it the game's own step took, the rest being drawing.
/// The game's step is also timed on its thread's own clock, which stands still while the system runs other work: on a
/// busy machine a long step may be one that waited for a processor. A script's step waits for the local server's
/// answer to each request, which the game itself does not: that wait is told apart and is no part of the frame.
struct LongestFrame {
  double seconds = 0, stepped = 0, steppedOnThread = 0, waited = 0;
  std::string where;

  void Offer(double frame, double step, double stepOnThread, double serverWait, std::string_view journey) {
    if (frame <= seconds) return;
    seconds = frame;
    stepped = step;
    steppedOnThread = stepOnThread;
    waited = serverWait;
    where = journey;
  }
  std::string Detail() const {
    return fmt::format("in {}: {} the game ({} on its thread's clock), {} drawing; {} more waiting for the server",
                       where, Milliseconds(stepped), Milliseconds(steppedOnThread), Milliseconds(seconds - stepped),
                       Milliseconds(waited));
  }
};

}  // namespace

std::vector<Figure> MeasureLongestFrames(const std::vector<std::filesystem::path>& journeys, std::string_view where) {
  const auto loading = [] { return Loader().IsLoading(); };
  // The launch's first frames open the window and start the game: they are timed apart, and are no scene load.
  const auto launching = [] { return Scenes::Active() == App::kFirstScene; };
  LongestFrame outside, inLoad, launch;
  // The most draw calls of a frame outside a load, and where.
  std::pair<int, std::string> mostCalls;
  for (const std::filesystem::path& journey : journeys) {
    Window window({.size = {1280, 720}, .offscreen = true});
    DrawList list;
    Session session({.skipShots = true, .frameWrapper = [&](const std::function<void()>& step) {
                       const bool launchingBefore = launching(), loadingBefore = loading();
                       const Stopwatch watch;
                       const double threadBefore = ThreadSeconds(), waitedBefore = session.Network().SecondsWaited();
                       step();
                       const double waited = session.Network().SecondsWaited() - waitedBefore;
                       const double stepped = watch.Seconds() - waited,
                                    steppedOnThread = ThreadSeconds() - threadBefore;
                       PaintScenes(list);
                       window.Show(list);
                       if (loading()) window.MakeAhead(Atlas::Baked().Bands());
                       const double seconds = watch.Seconds() - waited;
                       const std::string name = journey.stem().string();
                       LongestFrame& longest =
                           launchingBefore || launching() ? launch : (loadingBefore || loading() ? inLoad : outside);
                       longest.Offer(seconds, stepped, steppedOnThread, waited, name);
                       if (&longest == &outside) mostCalls = std::max(mostCalls, {window.DrawCalls(), name});
                     }});
    std::ifstream script(journey);
    driver::PlayScript(session, script, journey.string());
  }
  return {
      {fmt::format("longest frame{} outside a scene load", where), Milliseconds(outside.seconds),
       fmt::format("{}; the launch's {}", outside.Detail(), Milliseconds(launch.seconds)), "under 50 ms",
       outside.seconds < kLongestFrame},
      {fmt::format("longest frame{} of a scene load", where), Milliseconds(inLoad.seconds), inLoad.Detail(),
       "under 100 ms", inLoad.seconds < kLongestLoadFrame},
      {fmt::format("draw calls of a frame{} outside a scene load", where), fmt::to_string(mostCalls.first),
       "the most, in " + mostCalls.second, "at most 20", mostCalls.first <= 20},
  };
}

namespace {

/// The memory after the first trip and after the last.
std::pair<double, double> MemoryOverTrips(const std::function<void()>& roundTrip) {
  roundTrip();
  const double first = ResidentMegabytes();
  for (int trip = 1; trip < kRoundTrips; ++trip) roundTrip();
  return {first, ResidentMegabytes()};
}

Figure GrowthFigure(std::string what, double first, double last) {
  const double growth = (last - first) / first * 100;
  return {std::move(what), fmt::format("{:.1f} %", growth),
          fmt::format("{:.0f} MB after the first, {:.0f} MB at the end", first, last), "under 5 %", growth < 5};
}

void LoadScene(Session& session, const std::string& scene) {
  Loader().LoadScene(scene);
  PlayLine(session, "wait-scene " + scene);
}

/// Plays the match that was found for a while, and then the farm, back to the menu after each.
void PlayMatchAndFarm(Session& session) {
  driver::EnterMatch(session);
  session.Wait(5);
  LoadScene(session, ConstantsData::MENU_SCENE);
  session.Wait(1);
  LoadScene(session, "Farming");
  session.Wait(5);
  LoadScene(session, ConstantsData::MENU_SCENE);
  session.Wait(1);
}

}  // namespace

std::vector<Figure> MeasureMemory() {
  Session session({.skipShots = true});
  PlayLine(session, "profile veteran");
  PlayLine(session, "wait-scene Menu");
  const auto [first, last] = MemoryOverTrips([&] {
    driver::StartLevel(session, 1, 1);
    driver::EnterBattle(session);
    session.Wait(5);
    LoadScene(session, ConstantsData::MENU_SCENE);
    session.Wait(1);
    session.Skip(3600);  // The energy fills up again.
  });
  return {
      {"memory, undrawn", fmt::format("{:.0f} MB", first), "after the first trip", "under 120 MB", first < 120},
      GrowthFigure(fmt::format("its growth over {} trips", kRoundTrips - 1), first, last),
  };
}

std::vector<Figure> MeasureModesMemory() {
  Session session({.skipShots = true});
  PlayLine(session, "profile veteran");
  PlayLine(session, "wait-scene Menu");
  driver::FindArenaMatch(session, "pvp_free");
  // Each trip plays the same match afresh, so that the tickets last.
  const std::string match = ToJson(*PvpLevels().matchData);
  const auto [first, last] = MemoryOverTrips([&] {
    PvpLevels().SetMatchData(FromJson<PvpMatchData>(match));
    PlayMatchAndFarm(session);
  });
  return {
      GrowthFigure(fmt::format("memory over {} trips through the arena and the farm", kRoundTrips - 1), first, last)};
}

std::vector<Figure> MeasureDrawnMemory() {
  DrawnGame game;
  Session& session = game.Play();
  // The veteran, logged out, logs in again with a code.
  for (const char* line : {"profile veteran", "pref token_login \"\"", "wait-scene Login", "wait 2"}) {
    PlayLine(session, line);
  }
  Figure atLogin = game.MemoryFigure("memory, drawn at 1280x720: the login");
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
  Figure afterBattle = game.MemoryFigure("after the menu's screens and a battle");
  driver::FindArenaMatch(session, "pvp_free");
  PlayMatchAndFarm(session);
  session.Wait(1);
  return {std::move(atLogin), std::move(afterBattle), game.MemoryFigure("after an arena match and the farm as well")};
}

}  // namespace qm::bench
