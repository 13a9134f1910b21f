/*
 * Drives the scene loader through whole game sessions and checks what it requests from the server,
 * how its progress bar ends and how a maintenance breaks off a load. The loader runs one load at a
 * time and drops requests made meanwhile. A maintenance answer to an unrelated request can still
 * send the game back to the login.
 */
#include "core/scene_controller.h"

#include "network/api_controller.h"
#include "tests/support/game_test.h"
#include "tools/driver/targets.h"

namespace qm {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

using SceneControllerTest = GameTest;

TEST_F(SceneControllerTest, OnlyTheFirstMenuLoadsTheStartDataAndASecondRequestIsDropped) {
  Play("profile veteran\nwait-scene Menu");
  // The first menu came from the start data alone. Later loads fetch the smaller set instead,
  // unless getData is false.
  EXPECT_THAT(Sent("/api/pve/load"), SizeIs(0));
  Loader().LoadScene("Menu");
  Loader().LoadScene("Login");
  // The menu is already the loaded scene, so waiting for it alone could succeed at once. Waiting
  // for the bar first makes sure that the load has begun.
  Play("wait-for #progress\nwait-scene Menu");
  Loader().LoadScene("Menu", /*getData=*/false);
  Play("wait-for #progress\nwait-scene Menu");
  EXPECT_THAT(Sent("/api/startgame/loadAll"), SizeIs(1));
  EXPECT_THAT(Sent("/api/pve/load"), SizeIs(1));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Menu"));
}

// Once the scene is there the bar runs out on real time alone: a step of 6 every 0.06 s, then a quarter second full.
TEST_F(SceneControllerTest, TheBarRunsOutInStepsOfSixEveryPollThenHoldsFull) {
  Play("profile veteran\nwait-scene Menu");
  Loader().LoadScene("Menu", /*getData=*/false);
  std::vector<std::pair<std::string, double>> changes;  // Each percentage, when it first showed.
  while (Loader().IsLoading()) {
    // The load advances only with frames, so without this the loop would not end.
    session.Frame();
    for (const std::string percent : {"82%", "88%", "94%", "100%"}) {
      // Notes a percentage once, at the frame where it first shows.
      if (!driver::IsShown({percent, true}) || (!changes.empty() && changes.back().first == percent)) continue;
      changes.emplace_back(percent, Time::Now(Clock::Real));
    }
  }
  ASSERT_THAT(changes, ElementsAre(Pair("82%", _), Pair("88%", _), Pair("94%", _), Pair("100%", _)));
  const double frame = 1.0 / 60;
  for (size_t i = 2; i < changes.size(); ++i) {
    // Changes are seen once a frame. At 60 frames a second 0.06 s is 3.6 frames, so a step shows
    // as 3 or 4, within one frame of the target.
    EXPECT_THAT(changes[i].second - changes[i - 1].second, DoubleNear(0.06, frame)) << changes[i].first;
  }
  EXPECT_THAT(Time::Now(Clock::Real) - changes.back().second, DoubleNear(0.25, frame));
}

TEST_F(SceneControllerTest, AMaintenanceStopsTheRunningLoadEvenAfterARequestWasDropped) {
  Play("profile veteran\nwait-scene Menu\nfault /api/pve/load hang\nfault /api/users/setLanguage 602");
  Loader().LoadScene("Menu");
  Loader().LoadScene("Tutorial");
  // The maintenance has to arrive while the hanging request is out, in the middle of the load.
  ASSERT_TRUE(session.WaitUntil([&] { return !Sent("/api/pve/load").empty(); }, 5));
  Api().GetDataFromServer(Subdirectory::SetLanguage / "en");
  // The long wait gives the stopped load time to bring up the menu after all, which it must not
  // do.
  Play("wait-scene Login\nwait 10");
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Login"));
  EXPECT_FALSE(Loader().IsLoading());
}

TEST_F(SceneControllerTest, EveryMaintenanceReturnsToTheLoginDuringALoadOrWithoutOne) {
  Play(R"(profile veteran
          fault /api/startgame/loadAll 602
          wait-scene Login
          tap "Ok"
          fault /api/items 604)");
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Login"));

  // One on the login itself starts no return, and must not swallow the next.
  Api().ClearMaintenance();
  Api().GetDataFromServer(Subdirectory::GetItemList);
  Play("wait 1\ntap \"Ok\"");
  Api().ClearMaintenance();
  // Makes the next menu load its start data as on a first visit.
  Loader().SetHasLoadStartData(false);
  Play("wait 0.1");
  Loader().LoadScene("Menu");
  Play("wait-scene Menu\nfault /api/items 602");

  // No load is running now, so the return has to begin from the answer alone.
  Api().GetDataFromServer(Subdirectory::GetItemList);
  Play("wait-scene Login\nwait 2");
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Login"));
  EXPECT_FALSE(Loader().IsLoading());
}

}  // namespace
}  // namespace qm
