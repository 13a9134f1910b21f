// One seed gives one run: the same seeded session, played twice over the whole game, stores and shows the same, and a
// farm's defence against its zombie ends alike whether its frames are drawn or not.
#include <gmock/gmock.h>

#include "engine/base/temporary_folder.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "tests/sturdiness/plays.h"
#include "tests/sturdiness/stored_players.h"
#include "tools/driver/player.h"
#include "tools/driver/targets.h"

namespace qm {
namespace {

using namespace testing;

/// The whole game as a veteran plays it: each leg ends where the screen is listed.
std::vector<std::string> Tour() {
  return {
      // The story.
      R"(profile veteran
       wait-scene Menu
       wait 1
       battle 1 1
       wait-for "Tap to continue" 180
       tap "Tap to continue"
       wait-scene Menu
       wait 1
       leave)",
      // The arena.
      R"(arena pvp_free
       wait-for #home 150
       wait 1)",
      R"(tap #home
       wait-scene Menu 30
       wait 1
       leave)",
      // The farm: a bed planted, and the zombie that comes for it from the left cut down.
      R"(tap #farm/action
       wait-scene Farming
       wait 1)" +
          std::string(plays::kPlantFirstBed),
      R"(skip 800
       wait 25
       drag 60,250 280,250
       drag 280,230 60,230
       drag 60,270 280,270
       drag 280,250 60,250
       drag 60,240 280,240
       drag 280,260 60,260
       wait 2)",
      // The storage: a chest crafted from seeds.
      "leave" + std::string(plays::kCraftChest),
      // The laboratory: three plants fused.
      R"(leave
       tap #leftBar/laboratory
       wait-for "Fusion Room"
       wait 1
       tap #fusion/enter
       wait 1
       tap #listWell/select:2
       tap #listWell/select:3
       tap #listWell/select:4
       wait 1
       tap #fuse
       wait 8)",
      // The daily round: the wheel and the missions.
      R"(leave
       tap #wheel
       wait-for "x12"
       tap #spinTen
       wait-for #skip
       tap #skip
       wait-for #rewardPanel/claim
       wait 1)",
      R"(tap #rewardPanel/claim
       wait 1
       leave
       tap #missions
       wait-for "First steps"
       wait 1)",
      R"(leave
       tap #leftBar/plants
       wait 1)",
      R"(leave
       tap #leftBar/storage
       wait-for #farmTab
       wait 1)",
  };
}

/// What the screen lists after each leg of the tour, and then what the server stores.
std::vector<std::string> PlayTour(std::uint64_t seed) {
  const TemporaryFolder data;
  std::vector<std::string> seen;
  {
    driver::Session session({.dataFolder = data.Path(), .seed = seed, .skipShots = true});
    for (const std::string& leg : Tour()) {
      for (const std::string& line : Split(leg, '\n')) driver::PlayLine(session, line);
      seen.push_back(driver::DescribeScreen());
    }
  }
  for (localserver::Player& player : StoredPlayers(data.Path())) seen.push_back(localserver::Json(player).dump(1));
  return seen;
}

TEST(OneSeedTest, ASeededTourOfTheWholeGameStoresAndListsTheSameTwice) {
  const std::vector<std::string> first = PlayTour(11);
  ASSERT_THAT(first, SizeIs(Tour().size() + 1));
  // The tour reached what it set out for.
  EXPECT_THAT(first[1], HasSubstr("#home"));
  EXPECT_THAT(first.back(), AllOf(HasSubstr(R"("settled": true)"), HasSubstr(R"("plant": "plant-)")));
  const std::vector<std::string> second = PlayTour(11);
  ASSERT_THAT(second, SizeIs(first.size()));
  for (size_t leg = 0; leg < first.size(); ++leg) EXPECT_EQ(second[leg], first[leg]) << "after leg " << leg;
}

/// The farm's zombie cut down by the blade, drawn or undrawn: what was reported to the server, at which frames, and
/// what the farm then holds.
std::string DefendTheFarm(bool drawn) {
  const TemporaryFolder data;
  std::string ending;
  {
    driver::Session session(
        {.dataFolder = data.Path(), .seed = 5, .skipShots = true, .frameWrapper = [drawn](const auto& step) {
           step();
           if (!drawn) return;
           DrawList list;
           PaintScenes(list);
         }});
    const std::vector<std::string> tour = Tour();
    for (const std::string& leg : {tour[0], tour[3], tour[4]}) {
      for (const std::string& line : Split(leg, '\n')) driver::PlayLine(session, line);
    }
    for (const HttpRequest& kill : session.Network().SentTo("/api/farm/killZombie")) {
      ending += kill.body.value_or("") + "\n";
    }
    ending += fmt::format("frame {}\n", Time::Frame());
  }
  for (const localserver::Player& player : StoredPlayers(data.Path())) {
    ending += localserver::Json(player.farm.slots).dump();
  }
  return ending;
}

TEST(OneSeedTest, ASeededFarmDefenceEndsTheSameDrawnOrUndrawn) {
  const std::string undrawn = DefendTheFarm(false);
  EXPECT_THAT(undrawn, HasSubstr(R"({"slotIndex":0,"byTrap":false})"));
  EXPECT_EQ(DefendTheFarm(true), undrawn);
}

}  // namespace
}  // namespace qm
