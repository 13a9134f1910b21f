/*
 * Plays arena matches through the driver's script commands and checks what the live controllers,
 * the screen or the submitted request then show. Side 1 is the player and side 2 the opponent that
 * plays by itself. A test first enters a match, then changes the controllers directly, which takes
 * no game time, and calls Play when frames have to pass. The match is reached through a single
 * static instance, so the helpers work only after Enter(). The seed test at the end runs its own
 * driver sessions instead of using the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/hud/pvp_battle_hub_controller.h"
#include "arena/match/hud/pvp_infor_ingame_ui.h"
#include "arena/match/pvp_enemy_factory.h"
#include "arena/match/pvp_game_play_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plot_controller.h"
#include "core/message_manager.h"
#include "core/tool_helper.h"
#include "data/pvp_level_data_controller.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/screen.h"
#include "engine/serial/record.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "network/api_controller.h"
#include "tests/support/game_test.h"
#include "tools/driver/player.h"

namespace qm {
namespace {

using testing::SizeIs;

class ArenaMatch : public GameTest {
 protected:
  void Enter() { Play("profile veteran \n arena pvp_free"); }

  static PvpGamePlayController& Match() { return *PvpGamePlayController::Instance(); }
  static PvpPlayerController& Side(int id) { return *Match().GetPlayer(id); }
  // In percent, so a full plant reads 100 and the thresholds in the tests are percentages too.
  static float Health(const Ref<PlantController>& plant) { return plant->GetPlantData()->stats.PercentHp(); }
};

// The stock is capped, so 19 + 1 + 1 stays at 20. A purchase above the stock changes nothing, and
// a paid one puts its enemy on the other side's list.
TEST_F(ArenaMatch, BrainsStopAtTwentyAndBuyOnlyWhatTheyCanPayFor) {
  Enter();
  BrainItemController& brains = *Side(1).GetBrainItem();
  brains.AddBrain(19);
  brains.AddBrain(1);
  brains.AddBrain(1);
  EXPECT_EQ(brains.BrainQuantity(), 20);

  const std::vector<Ref<ThrowEnemyIcon>> buttons = brains.Buttons();
  ASSERT_THAT(buttons, SizeIs(3));
  // A negative amount takes brains away. From 20 this leaves one less than the third button's
  // price: at a price of 9, 20 - 20 + 9 - 1 = 8.
  brains.AddBrain(-20 + buttons[2]->GetBrainRequire() - 1);
  brains.UseBrain(buttons[2]->BrainData());
  EXPECT_EQ(brains.BrainQuantity(), buttons[2]->GetBrainRequire() - 1);
  EXPECT_TRUE(Side(2).GetBrainEnemiesList().empty());

  // This purchase can go through only because the first button costs less than the third, whose
  // price the stock misses by one.
  brains.UseBrain(buttons[0]->BrainData());
  EXPECT_EQ(brains.BrainQuantity(), buttons[2]->GetBrainRequire() - 1 - buttons[0]->GetBrainRequire());
  ASSERT_THAT(Side(2).GetBrainEnemiesList(), SizeIs(1));
  // The enemy carries the number of the side it attacks, not of the side that paid for it.
  EXPECT_EQ(Side(2).GetBrainEnemiesList().front()->GetPlayerID(), 2);
  EXPECT_TRUE(Side(1).GetBrainEnemiesList().empty());
}

// A full stock must start the throwing within 0.1 s, and the spending must then go on until even
// the first button is out of reach. The stock may refill a little during the 6 s, so the check is
// for less than the cheapest price, not for zero.
TEST_F(ArenaMatch, TheOpponentThrowsOnceItHoldsEnoughUntilItCanPayForNone) {
  Enter();
  BrainItemController& brains = *Side(2).GetBrainItem();
  const int cheapest = brains.Buttons().front()->GetBrainRequire();
  brains.AddBrain(BrainItemController::kMostBrains);
  Play("wait 0.1");
  EXPECT_LT(brains.BrainQuantity(), BrainItemController::kMostBrains);
  Play("wait 6");
  EXPECT_LT(brains.BrainQuantity(), cheapest);
  // What side 2 throws is listed under side 1, so its own list has to stay empty.
  EXPECT_FALSE(Side(1).GetBrainEnemiesList().empty());
  EXPECT_TRUE(Side(2).GetBrainEnemiesList().empty());
}

// Both plants are hurt first, because a plant in full health could not show a heal.
TEST_F(ArenaMatch, AHealReachesOnlyTheSideThatCastIt) {
  Enter();
  Play("wait 2");
  const Ref<PlantController> own = Side(1).GetPlantsList().front(), rival = Side(2).GetPlantsList().front();
  for (const Ref<PlantController>& plant : {own, rival}) plant->TakeDamage(plant->GetPlantData()->stats.maxiumHP / 2);
  const float ownBefore = Health(own), rivalBefore = Health(rival);
  // The first value names the side that casts, here 2. No frame runs between the readings, so side
  // 1's health can be compared for exact equality.
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealAll, {2, 20.f});
  EXPECT_EQ(Health(own), ownBefore);
  EXPECT_GT(Health(rival), rivalBefore);
}

/// Hears the swaps that side 2's plants ask for.
struct SwapRequests : Component, IMessageHandle {
  // The bus is handed this component itself, so each subscription is paired with a removal when
  // the component is disabled.
  void OnEnable() override { Bus().AddSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this); }
  void OnDisable() override { Bus().RemoveSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this); }
  // The plot is the message's first value. Requests are kept in the order they arrive, so the
  // front one is the first swap.
  void Handle(const Message& message) override { plots.push_back(message.Get<Ref<PlotController>>(0)); }

  std::vector<Ref<PlotController>> plots;
};

// The veteran meets a difficulty that swaps: the weak plant changes places with the healthiest, and its plot is done.
TEST_F(ArenaMatch, OnlyTheOpponentsLowPlantsAskForASwapAndAPlotThatHasSwappedNeverAgain) {
  Enter();
  Play("wait 2");
  // Hanging the listener on the match's own node puts it into the running scene. It has to be
  // there before the first hit, or an early request would go unheard.
  SwapRequests& requests = *Match().GetNode().AddChild("requests").Add<SwapRequests>();
  const Ref<PlantController> own = Side(1).GetPlantsList().front(), rival = Side(2).GetPlantsList().front();
  // In small hits, which its defence and dodges only slow down.
  const auto hurtTo = [](const Ref<PlantController>& plant, float percent) {
    // One hit is a fiftieth of the maximum, so 1000 points give hits of 20. Small steps keep the
    // health from jumping far past the wanted percentage.
    const int hit = static_cast<int>(plant->GetPlantData()->stats.maxiumHP / 50);
    // The limit of 1000 hits ends the loop even if the health never falls far enough. No frame
    // passes between hits, so the requests counted below are sent while the damage is being dealt.
    for (int i = 0; i < 1000 && Health(plant) > percent; ++i) plant->TakeDamage(hit);
  };
  // The player's plant goes lower than the 35 percent tried next on the rival, yet must stay
  // silent: the side matters, not just the health.
  hurtTo(own, 15);
  EXPECT_TRUE(requests.plots.empty());
  hurtTo(rival, 35);
  EXPECT_TRUE(requests.plots.empty());
  // The request has to come somewhere between the stop at 35 percent and the one at 12.
  hurtTo(rival, 12);
  ASSERT_FALSE(requests.plots.empty());
  const Ref<PlotController> first = requests.plots.front();
  EXPECT_TRUE(first->HasSwap());
  ASSERT_TRUE(first->GetPlant());
  // The addresses are compared, so this asks whether another plant object now stands on the plot.
  EXPECT_NE(&*first->GetPlant(), &*rival);
  // The hurt plant may ask again from the plot it moved to, so more requests are allowed as long
  // as none names the first plot.
  for (const Ref<PlotController>& later : requests.plots | std::views::drop(1)) EXPECT_NE(&*later, &*first);
}

// The veteran meets a difficulty that drinks the medium potion, and early on no healing skill has cooled down.
TEST_F(ArenaMatch, TheOpponentDrinksItsPotionsOnAWeakPlantAndLeavesTheOthers) {
  Enter();
  // A potion that is used up reads "0/1". Making sure that none does yet proves that the one found
  // at the end was drunk because of the hits.
  Play("wait 2 \n expect-not \"0/1\"");
  const Ref<PlantController> rival = Side(2).GetPlantsList().front();
  const int hit = static_cast<int>(rival->GetPlantData()->stats.maxiumHP / 50);
  // Each hit is followed by 0.05 s of play, since the opponent needs frames to react. The loop
  // ends with the plant's death or after 200 hits, which is 10 s.
  for (int i = 0; i < 200 && rival->IsLive(); ++i) {
    rival->TakeDamage(hit);
    Play("wait 0.05");
  }
  // One potion is spent while another still shows its full count, so the opponent has not emptied
  // the whole tray.
  Play("expect \"0/1\" \n expect \"1/1\"");
}

TEST_F(ArenaMatch, EachSidesAimedSkillsLandOnlyInItsOwnLanes) {
  Enter();
  ArenaLink& arena = Match();
  // The areas are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(arena.LaneArea(1) && arena.LaneArea(2));
  const Vec2 ownLane{0, -3.7f}, rivalLane{0, 2.3f};
  EXPECT_TRUE(arena.LaneArea(1)->Contains(ownLane));
  EXPECT_FALSE(arena.LaneArea(1)->Contains(rivalLane));
  EXPECT_TRUE(arena.LaneArea(2)->Contains(rivalLane));
  EXPECT_FALSE(arena.LaneArea(2)->Contains(ownLane));
  // A number that belongs to neither side gives no area instead of falling back to one of the two.
  EXPECT_FALSE(arena.LaneArea(3));
}

TEST_F(ArenaMatch, TheNameBarDropsTheFractionAndHidesTheLostShare) {
  Enter();
  PvpInforIngameUI& bar = *FindFirst<PvpInforIngameUI>();
  // Rounding would turn 37.9 into 38%, so the expected 37% shows that the fraction is cut off.
  bar.UpdatePlayerHeal(37.9f);
  Play("wait 0.1 \n expect \"37%\"");
}

// The three windows are a 16:9 one, a wider one and a 4:3 one, because the space between the throw
// buttons and the boxes depends on the shape.
TEST_F(ArenaMatch, TheOpponentsThrowsKeepClearOfItsPlantBoxesInEveryShapeOfWindow) {
  Enter();
  Play("wait 2");
  const Ref<Node> throws = Side(2).GetBrainItem()->GetNode().FindChild("list");
  Ref<Node> boxes;
  for (const auto& hub : FindAll<PvpBattleHubController>()) {
    // There can be several hubs, and only the one that answers to side 2 holds the boxes wanted
    // here.
    if (hub->IsMatchPlantId(2)) boxes = hub->GetNode().FindChild("dock2/boxes2");
  }
  ASSERT_TRUE(throws && boxes);
  for (const char* window : {"1280 720", "1560 720", "960 720"}) {
    SCOPED_TRACE(window);
    Play(fmt::format("window {} \n wait 0.3", window));
    // Starts at the screen's right edge, so that any active box further left replaces it. Inactive
    // boxes take no part in the minimum.
    float firstBox = Screen::Size().x;
    for (const Node& box : boxes->Children()) {
      if (box.IsActive()) firstBox = std::min(firstBox, LocalToScreen(box).Bounds(box.LocalRect()).min.x);
    }
    // A gap of 16 pixels on a screen 1080 high.
    EXPECT_GE(firstBox - ScreenRect(throws).max.x, 16 * Screen::Size().y / 1080);
  }
}

TEST_F(ArenaMatch, ALostMatchShowsTheOpponentsRatingFromBeforeTheMatch) {
  Enter();
  // Has to be read before the match ends, because the answer to the result brings another rating
  // for the opponent, 9999.
  const int before = PvpLevels().GetCompetitorElo();
  Answer(std::string(Subdirectory::SubmitPvpResult.path),
         R"({"data": {"result": "lose", "elo": 1431, "competitorElo": 9999}})");
  // The player's new rating comes from the answer, 1431 shown as "1,431", while the opponent's
  // keeps the value read earlier.
  Play("wait-for #home 150 \n expect \"1,431\"");
  Play(fmt::format("expect \"{}\" \n expect-not \"9,999\" \n expect #rival/crown \n expect-not #player/crown",
                   FormatN0(before)));
  // With this variable set, the result screen is also saved as a picture in the folder it names;
  // otherwise the test takes none.
  if (const char* folder = std::getenv("QUILLMOOR_LOOK")) {
    Play(fmt::format("shot {}", (std::filesystem::path(folder) / "arena-lose.png").string()));
  }
}

/// The deciphered results of a whole match played on that seed, and the frame of its end; drawn, each frame is also
/// painted.
std::string PlayedResult(std::uint64_t seed, bool drawn = false) {
  // The wrapper runs the frame first and then paints it into a list that is thrown away, so
  // painting could affect the match only through side effects.
  driver::Session session({.seed = seed, .skipShots = true, .frameWrapper = [drawn](const auto& step) {
                             step();
                             if (!drawn) return;
                             DrawList list;
                             PaintScenes(list);
                           }});
  for (const char* line : {"profile veteran", "arena pvp_free", "wait-for #home 150"}) driver::PlayLine(session, line);
  const std::vector<HttpRequest> sent = session.Network().SentTo(Subdirectory::SubmitPvpResult.path);
  // A run without exactly one submission returns a text saying so, and the body is read only when
  // there is one.
  if (sent.size() != 1) return "sent " + std::to_string(sent.size());
  const auto body = FromJson<EncryptData>(sent.front().body.value_or(""));
  // The frame number makes two runs differ even when they reach the same result at different
  // moments.
  return fmt::format("{} at frame {}", ToolHelper::Decrypt(body->encryptData, APIController::Get3DesKey()),
                     Time::Frame());
}

TEST(ArenaMatchSeed, ASeededMatchSendsTheSameResultTwiceDrawnOrUndrawn) {
  const std::string first = PlayedResult(7);
  // Two runs that both failed to submit would return equal texts, so the first must be shown to
  // hold a real result before the comparisons mean anything.
  EXPECT_THAT(first, testing::HasSubstr(R"("killedEnemy1":)"));
  EXPECT_EQ(PlayedResult(7), first);
  // If painting drew from the seeded dice or changed the match, this run would end differently.
  EXPECT_EQ(PlayedResult(7, true), first);
}

}  // namespace
}  // namespace qm
