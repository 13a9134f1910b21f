/*
 * Checks the arena's rules as plain functions and then the lobby itself, in the menu scene of a
 * launched game. The lobby tests open a mode through the menu, wait for its record to load and
 * look at the lobby, the requests sent and the shared data of plants and teams. Faults are set
 * before the call that is to meet them.
 */
#include "arena/lobby/arena_rules.h"
#include "arena/lobby/leader_board_popup.h"
#include "arena/lobby/pvp_information_controller.h"
#include "arena/lobby/pvp_lobby_panel_controller.h"
#include "arena/lobby/pvp_screen_editor_controller.h"
#include "arena/lobby/season_history_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "menu/shell/mng_menu.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(ArenaRules, RanksIconsAndStarsFollowTheRatingAndEachScreensOwnRuleFromTheTop) {
  struct Row {
    int elo, top, lobby, leaderboard, history, stars;
  };
  // The ratings stand on both sides of a limit, such as 1199 and 1200, and the places do the same
  // around 10 and 100. At place 101 a rating of 2350 gives icon 5 in the lobby, 0 on the
  // leaderboard and 4 in the history.
  const Row rows[] = {
      {1199, 50, 0, 0, 0, 0},  {1200, 50, 1, 1, 1, 1}, {1499, 50, 1, 1, 1, 3},  {1500, 50, 2, 2, 2, 1},
      {2099, 50, 3, 3, 3, 3},  {2100, 50, 4, 4, 4, 1}, {2299, 50, 4, 4, 4, 2},  {2300, 10, 6, 6, 6, 0},
      {2400, 10, 6, 6, 6, 2},  {2400, 11, 5, 5, 5, 2}, {2350, 100, 5, 5, 5, 2}, {2350, 101, 5, 0, 4, 2},
      {2350, 150, 5, 0, 4, 2}, {2350, 5, 6, 6, 6, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.elo << " at " << row.top);
    EXPECT_EQ(PvPInformationController::GetSpriteIndex(row.elo, row.top), row.lobby);
    EXPECT_EQ(RankElement::GetSpriteIndex(row.elo, row.top), row.leaderboard);
    EXPECT_EQ(SeasonHistoryElement::GetSpriteIndex(row.elo, row.top), row.history);
    EXPECT_EQ(RankStarCount(row.elo), row.stars);
  }
}

TEST(ArenaRules, TheBarTheSharesAndTheModes) {
  EXPECT_FLOAT_EQ(RatingBarPadding(1500, 1450), 221.5f);
  EXPECT_FLOAT_EQ(RatingBarPadding(1500, 1500), 0);
  EXPECT_EQ(SharePerPlayerText(10, 4), "2.5%");
  EXPECT_EQ(SharePerPlayerText(10, 3), "3.3333%");
  EXPECT_EQ(SharePerPlayerText(30, 3), "10%");
  // This share keeps its four decimals, unlike the 2.5 and the 10 above.
  EXPECT_EQ(SharePerPlayerText(20, 50), "0.4000%");
  EXPECT_EQ(DefaultNumberText(12.5), "12.5");
  EXPECT_EQ(DefaultNumberText(40), "40");
  // Both pvp_free and pve have rarity 0, and the icon index tells them apart: 0 against -1.
  for (const auto& [mode, rarity, icon] :
       {std::tuple{"pvp_free", 0, 0}, std::tuple{"pvp_rare", 3, 1}, std::tuple{"pvp_mythic", 4, 2},
        std::tuple{"pvp_legend", 5, 3}, std::tuple{"pve", 0, -1}}) {
    EXPECT_EQ(PvpPlantCardListController::GetRarity(mode), rarity) << mode;
    EXPECT_EQ(ModeIconIndex(mode), icon) << mode;
  }
}

/// The veteran in the arena. The free arena's team is 109, 102, 111 and 106; the rare one's 107, 111 and 105.
class ArenaLobby : public ServicesTest {
 protected:
  ArenaLobby() {
    Launch("profile veteran");
    LoadStartData();
    Play("scene Menu\n wait 0.7");
    lobby = Menu().GetNode().FindChild("pvpInfor")->Get<PvPInformationController>();
  }

  void OpenMode(PvpModeEnum mode) {
    Menu().OnSelectPvpMode(mode, false);
    Play("wait 0.7");
  }
  Button& FindButton() const { return *lobby->GetNode().FindChild("content/board/team/find")->Get<Button>(); }
  static std::shared_ptr<PlantData> Plant(int code) { return Database().GetPlantData(fmt::format("plant-{}", code)); }

  Ref<PvPInformationController> lobby;
};

TEST_F(ArenaLobby, WithoutItsRecordALobbyFillsNothingAndFindsNoMatch) {
  Play("fault /api/pvp/beginPVPInfo 500");
  OpenMode(PvpModeEnum::pvp_free);
  EXPECT_FALSE(lobby->Data());
  EXPECT_FALSE(FindButton().Interactable());
  // Called directly, past the disabled button, so the handlers have to refuse by themselves.
  lobby->OnClickFindMatch();
  lobby->OnClickOpenLeaderBoard();
  Play("wait 0.5");
  EXPECT_THAT(Sent("/api/pvp/leaderboard"), SizeIs(0));
  EXPECT_FALSE(Menu().OverlayCanvas().FindChild("leaderboard"));

  // The free arena's record is no record of the rare one, when the rare one's load fails.
  OpenMode(PvpModeEnum::pvp_free);
  ASSERT_TRUE(lobby->Data());
  Play("fault /api/pvp/beginPVPInfo 500");
  OpenMode(PvpModeEnum::pvp_rare);
  EXPECT_FALSE(lobby->Data());
  // The free arena's record is still held here, so the lobby has to tell the two modes apart and
  // does not merely find nothing.
  EXPECT_TRUE(PvpLevels().pvpInfor);
}

TEST_F(ArenaLobby, ATeamWithoutALivingPlantCannotBeMatchedAndLosesItsDead) {
  OpenMode(PvpModeEnum::pvp_free);
  ASSERT_TRUE(lobby->Data());
  EXPECT_TRUE(FindButton().Interactable());
  StrategicData& lineup = *lobby->Data()->strategic;
  // plant-108 is dead and no plant has the id "gone"; UpdateStrategic empties both slots and takes
  // the flag off the dead plant.
  lineup.heros = {"plant-108", "", "gone", ""};
  Plant(108)->inStrategicPVPFree = true;
  lobby->UpdateStrategic();
  EXPECT_THAT(lineup.heros, ElementsAre("", "", "", ""));
  EXPECT_FALSE(Plant(108)->inStrategicPVPFree);
  EXPECT_FALSE(FindButton().Interactable());
  lobby->OnClickFindMatch();
  Play("wait-for #notice/ok");
}

TEST_F(ArenaLobby, TheTutorialsLobbyShowsACopyOfTheStorysTeam) {
  Menu().OnSelectPvpMode(PvpModeEnum::pvp_rare, true);
  Play("wait 0.7");
  ASSERT_TRUE(lobby->Data());
  // Two different objects: a shared one would have given the story's team the arena's type as
  // well.
  EXPECT_NE(lobby->Data()->strategic, Levels().strategicData);
  EXPECT_EQ(lobby->Data()->strategic->type, "pvp_rare");
  EXPECT_EQ(lobby->Data()->strategic->heros, Levels().strategicData->heros);
  EXPECT_NE(Levels().strategicData->type, "pvp_rare");
}

TEST_F(ArenaLobby, EachModesEditorListsItsRarityAndStartsFromEmptySlots) {
  OpenMode(PvpModeEnum::pvp_free);
  // The free arena's editor opens and closes first, so that a list or team left over from it would
  // show in the rare one.
  Finish(lobby->OnClickChangeStrategic(LobbyController::kPlantsTab));
  Play("wait 0.5\n tap #lineup/done\n wait 0.5");
  OpenMode(PvpModeEnum::pvp_rare);
  // The rare arena's team is full; one plant leaves it, so that a slot is free.
  lobby->Data()->strategic->heros[3].clear();
  // The flag is taken off together with the slot, since the two describe the same membership; the
  // tap below sets both again.
  Plant(101)->inStrategicPVPRare = false;
  Finish(lobby->OnClickChangeStrategic(LobbyController::kPlantsTab));
  Play("wait 0.5\n expect #lineup/slot4/highlight\n expect-not \"Gorse\"\n expect \"Neep\"");

  // Adding a plant saves the rare arena's team, and leaves the story's alone.
  const std::vector<std::string> story = Levels().strategicData->heros;
  Play("tap #lineup/select:1\n wait 0.3");
  const auto saves = Sent("/api/pve/saveStrategic");
  // One save in all: leaving the free arena's editor without a change sent none.
  ASSERT_THAT(saves, SizeIs(1));
  EXPECT_THAT(saves[0].body.value_or(""), testing::HasSubstr(R"("type":"pvp_rare")"));
  EXPECT_EQ(lobby->Data()->strategic->heros[3], "plant-101");
  EXPECT_TRUE(Plant(101)->inStrategicPVPRare);
  EXPECT_EQ(Levels().strategicData->heros, story);
}

TEST_F(ArenaLobby, ATallWindowKeepsTheBattlesWidthAndWidensBothCameras) {
  // 1280 by 720 is a ratio of about 1.78; 960 by 720 is about 1.33 and counts as tall. Each pass
  // sets the size first and then builds a new screen in it.
  for (const auto& [size, tall] : {std::pair{Vec2(1280, 720), false}, std::pair{Vec2(960, 720), true}}) {
    Screen::SetSize(size);
    const Ref<Node> scene = Template("arena/pvp_screen").Instantiate(Menu().CameraCanvas());
    Play("wait 0.1");
    EXPECT_FLOAT_EQ(scene->FindChild("field")->Get<Camera>()->HalfHeight(), tall ? 6 : 5.4f);
    EXPECT_FLOAT_EQ(scene->FindChild("effects")->Get<Camera>()->HalfHeight(), tall ? 2.52f : 5.4f);
  }
}

TEST_F(ArenaLobby, TheSeasonHistoryFillsThePageThatWasAskedFor) {
  OpenMode(PvpModeEnum::pvp_free);
  Play("fault /api/pvp/seasonrecent hang");
  lobby->OnClickShowSeasonHistory();
  Play("wait 0.5");
  const auto history = Menu().OverlayCanvas().GetAllInChildren<SeasonHistoryController>();
  ASSERT_THAT(history, SizeIs(1));
  EXPECT_EQ(history[0]->CurrentPage(), 0);
  EXPECT_THAT(Sent("/api/pvp/seasonrecent/1/histories"), SizeIs(1));
  // The first page's answer still hangs, yet the next step counts from it: page 0 was asked for as
  // 1, so this asks for 2.
  history[0]->NextSeason();
  Play("wait 0.5");
  EXPECT_THAT(Sent("/api/pvp/seasonrecent/2/histories"), SizeIs(1));
}

}  // namespace
}  // namespace qm
