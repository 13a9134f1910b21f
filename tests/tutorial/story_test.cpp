/*
 * Drives the story scene as a guest would: turning and skipping pages, winning the battle inside
 * the story, then opening the free plants and leaving for the menu. Most checks are about timing,
 * so the waits in the scripts are part of what is tested. The free plant tests add their plants to
 * the database before opening the scene, and then skip the story to reach the cards.
 */
#include "tests/tutorial/story_test.h"

#include "battle/enemies/enemy_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/scenes.h"
#include "engine/serial/record.h"
#include "engine/ui/button.h"
#include "tutorial/free_hero_card.h"
#include "ui/vertex_reveal_animation.h"

namespace qm {
namespace {

TEST_F(StoryTest, ATapCompletesTheTextBeforeOneTurnsThePage) {
  Launch("profile guest");
  Open();
  const auto reveal = FindFirst<VertexRevealAnimation>();
  EXPECT_FALSE(reveal->HasComplete());
  Play("tap #next\n expect #0_lantern");
  EXPECT_TRUE(reveal->HasComplete());
  Play("tap #next\n expect #1_sleepers\n expect-not #0_lantern");

  // Left alone, a page is there to read within a few seconds, and one tap turns it.
  Play("wait 5\n tap #next\n expect #2_theft");
}

TEST_F(StoryTest, SkippingBeforeTheFirstPageLeavesTheStoryClosed) {
  Launch("profile guest");
  // Open is not used here, because its wait of 1.1 s would let the first page appear before the
  // skip.
  Play("scene Tutorial\n tap #skip\n wait 2\n expect #claim\n expect-not #book");
}

TEST_F(StoryTest, TheStoryGoesOnAfterAWonBattleToo) {
  ReadToTheBattle();
  // Drops the requests made so far, so that the last check covers only the battle and what follows
  // it.
  NewRequests();
  Play("wait 2\n tap #skill:4\n wait-for #guide");
  for (const auto& enemy : FindAll<EnemyController>()) enemy->TakeDamage(1'000'000, {}, {}, {});
  Play(R"(wait-for #fadeOut 1
          wait 2.8
          expect-not #interlude
          wait-for "In the scuffle" 0.4
          expect-not #hud
          wait 2.4
          expect #interlude
          wait-for #6_flames 0.6
          tap #next
          expect-not #guide)");
  EXPECT_THAT(NewRequests(), testing::IsEmpty());
}

class FreePlantsTest : public StoryTest {
 protected:
  void OpenWithPlants(int count) {
    Launch("profile guest");
    for (int i = 0; i < count; ++i) Database().heros->push_back(FromJson<PlantData>(R"({"stats": {"HP": 100}})"));
    Open();
    Play("tap #skip");
  }

  static auto Opened() {
    return std::ranges::count_if(FindAll<FreeHeroCard>(), [](const auto& card) { return card->IsOpenedCard(); });
  }
};

TEST_F(FreePlantsTest, TheCardsOpenHalfASecondApartAndThenTheFightIsOffered) {
  OpenWithPlants(3);
  EXPECT_EQ(Opened(), 0);
  // The first card opens at once and the others at 0.5 s and 1 s. The checks at about 0.3, 0.8 and
  // 1.1 s therefore find one, two and three open.
  Play("tap #claim\n wait 0.3\n expect-not #claim");
  EXPECT_EQ(Opened(), 1);
  Play("wait 0.5\n expect-not #fight");
  EXPECT_EQ(Opened(), 2);
  Play("wait 0.3\n expect #fight");
  EXPECT_EQ(Opened(), 3);
}

TEST_F(FreePlantsTest, AGuestWithoutPlantsGetsToTheMenuOnce) {
  OpenWithPlants(0);
  Play("tap #claim\n wait 0.1");
  const auto fight = FindAll<Button>().back();
  // Two clicks with no frame between them must still leave the scene, and log the event, only
  // once.
  fight->onClick.Emit();
  fight->onClick.Emit();
  Play("wait-scene Menu");
  EXPECT_EQ(Logged("tut_1_open_game"), 1);
}

// Two of the 14 cards are opened by hand, and the other 12 need 11 x 0.5 = 5.5 s, just inside the
// wait of 5.7 s; 13 waits would take 6.5 s.
TEST_F(FreePlantsTest, ManyCardsScroll) {
  OpenWithPlants(14);
  Play("tap #ClosedCard\n scroll #cards -40\n tap #ClosedCard:6");
  EXPECT_TRUE(FindAll<FreeHeroCard>().back()->IsOpenedCard());
  // The cards opened by hand take no turn: eleven waits of half a second, not thirteen.
  Play("tap #claim\n wait 5.7\n expect #fight");
}

}  // namespace
}  // namespace qm
