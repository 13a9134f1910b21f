/*
 * Checks the map of levels from the rules behind it to the battles and rewards it leads to. The
 * fixture logs in as the veteran and opens the menu; tests then change the client's data in place,
 * can or fault the server's next answer, and play taps. Several compare what the client books by
 * itself with what a fresh load from the server brings. Data has to be changed before the panel
 * that reads it opens, and answers set before the tap that asks for them.
 */
#include "battle/waves/enemy_icon_controller.h"
#include "core/message_manager.h"
#include "engine/scene/scenes.h"
#include "engine/serial/record.h"
#include "engine/ui/image.h"
#include "menu/levels/island_panel_controller.h"
#include "menu/levels/level_details_panel_controller.h"
#include "menu/levels/level_rules.h"
#include "menu/levels/level_tab.h"
#include "menu/levels/level_ui.h"
#include "tests/menu/shell_test.h"
#include "ui/carousel_layout.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kStart[] = "/api/pve/start";
constexpr char kClaim[] = "/api/reward/level/claim";
constexpr char kUseItem[] = "/api/users/useitem";

TEST(LevelRules, HoldAtTheirBoundaries) {
  EXPECT_EQ(MapScrollX(6, 50), 3000);
  EXPECT_EQ(MapScrollX(50, 50), -3000);
  EXPECT_EQ(MapScrollX(85, 100), -5745);

  // The steps lie between 31 and 30 and between 6 and 5, while zero gives no box.
  EXPECT_EQ(DropBoxIndex(31), 0);
  EXPECT_EQ(DropBoxIndex(30), 1);
  EXPECT_EQ(DropBoxIndex(6), 1);
  EXPECT_EQ(DropBoxIndex(5), 2);
  EXPECT_EQ(DropBoxIndex(0), std::nullopt);

  // The limit is three quarters of the required power: 750 of 1000 is just enough.
  EXPECT_TRUE(IsOutmatched(749, 1000));
  EXPECT_FALSE(IsOutmatched(750, 1000));

  EXPECT_EQ(CircularIndex(-1, 4), 3);
  // In C++ -5 % 4 is -1, so a negative remainder needs the size added to give 3. A size of zero
  // has to give 0, as a remainder by zero is undefined.
  EXPECT_EQ(CircularIndex(-5, 4), 3);
  EXPECT_EQ(CircularIndex(5, 4), 1);
  EXPECT_EQ(CircularIndex(2, 0), 0);
}

/// The veteran, who stands at 4-5 and has yet to claim the chests of the first chapter.
class LevelsTest : public ShellTest {
 protected:
  void SetUp() override {
    LogIn();
    OpenMenu();
  }
  // The map is fetched after the chapter is selected, so the wait has to pass before a test
  // touches its levels.
  void OpenMap(int chapter) {
    Menu().OnSelectChapter(chapter, false);
    Play("wait 0.4");
  }
  void OpenDetails() {
    OpenMap(4);
    Play("tap #level5/stone\n wait 0.3");
  }
  /// As a tap on the chest would, wherever the map is scrolled to.
  static void Claim(int level) { FindAll<LevelUI>().at(level - 1)->OnClickClaimReward(); }
  static int Owned(std::string_view item) { return Database().GetStorageItemWithId(item)->quantity; }
  // Reads the latest start request, so it can be used after each of several plays, but at least
  // one has to have been sent.
  int StartedLevel() { return FromJson<StartPvEData>(*Sent(kStart).back().body)->level; }
};

TEST_F(LevelsTest, ALockedLevelDoesNotOpenAndALevelBeyondTheChapterIsClamped) {
  OpenMap(4);
  Play("tap #level6/stone\n wait 0.3\n expect-not #details");
  // Level 51 lies beyond the 50 of the chapter, so the map has to settle on level 50.
  FindFirst<LevelTab>()->InitMap(3, 51);
  Play("wait 0.6\n tap #level50/stone\n wait-for \"Chapter 3 - Level 50\" 1");
}

TEST_F(LevelsTest, AChapterAheadOfThePlayerIsGreyAndStaysShut) {
  // The player stands at 2-17, so chapter 1 counts as done with 50/50, chapter 2 shows 17/50 and
  // is open, and chapter 3 is still ahead.
  User().nextChapter = 2;
  User().nextLevel = 17;
  OpenMap(2);
  Play("tap #worldMap\n wait 0.5\n expect \"Stage: 50/50\"\n expect \"Stage: 17/50\"\n expect-not #chapter2/lock");
  const Ref<Node> chapter3 = FindFirst<IslandPanelController>()->GetNode().FindChild("content/islands/chapter3");
  EXPECT_TRUE(chapter3->FindChild("pose/island/land")->Get<Image>()->IsGrey());

  Play("tap #chapter3/island\n wait 0.5\n expect #chapter3/lock\n tap #chapter3/island\n wait 0.5");
  // The index counts from zero, so 2 is chapter 3: a locked island can be selected, but tapping it
  // again does not leave the world map.
  EXPECT_EQ(FindFirst<IslandPanelController>()->GetContext().SelectedIndex, 2);
  Play("expect \"World map\"\n expect #chapter3/island");
}

TEST_F(LevelsTest, DetailsPutBossesFirstAndDropWhatTheLineupHasLost) {
  // The waves name five enemies but three different codes, and 1001 gets a single icon although it
  // occurs three times.
  Levels().GetLevelData(4, 5)->waves = {"1001-1001_2018", "3005-1001"};
  StrategicData& lineup = *Levels().strategicData;
  // Plant and item are used up in the database while the lineup still names them; opening the
  // details has to clear both slots and the plant's membership flag.
  Database().GetPlantData(lineup.heros[1])->stats.SetPercentHp(0);
  Database().GetStorageItemWithId(lineup.items[0])->quantity = 0;
  OpenDetails();

  const auto icons = FindAll<EnemyIconController>();
  ASSERT_THAT(icons, SizeIs(3));
  EXPECT_THAT(icons[0]->GetNode().Name(), HasSubstr("boss_icon"));
  EXPECT_EQ(lineup.heros[1], "");
  EXPECT_FALSE(Database().GetPlantData("plant-104")->inStrategicPVE);
  EXPECT_EQ(lineup.items[0], "");
}

TEST_F(LevelsTest, NothingIsSentWithoutEnergyOrPlants) {
  OpenDetails();
  // The slots are blanked and not removed, so the lineup keeps its fixed length.
  Levels().strategicData->heros.assign(StrategicData::kPlantSlots, "");
  Play("tap #play\n wait-for \"at least one living plant\" 1\n tap \"Ok\"\n wait 0.4");
  // The lineup is still blank at this point, yet the message is about energy, so energy is checked
  // before plants.
  Database().energyData->SetEnergy(1);
  Play("tap #play\n wait-for \"enough energy\" 1");
  EXPECT_THAT(Sent(kStart), IsEmpty());
}

TEST_F(LevelsTest, ThePowerWarningReturnsUntilThePlayerFightsOnAndStartsOneBattle) {
  Levels().GetLevelData(4, 5)->powerLevel = 1'000'000;
  OpenDetails();
  // Closing the warning is not consent, so the next #play has to bring it up again and nothing may
  // be sent.
  Play("tap #play\n tap #power_warning/close\n wait 0.4\n tap #play\n wait-for #continue 1");
  EXPECT_THAT(Sent(kStart), IsEmpty());

  // The hanging answer keeps the first start under way. Another #play during that time must
  // neither warn nor send, which leaves one request in all.
  Play("fault /api/pve/start hang\n tap #continue\n wait 0.4\n tap #play\n wait 0.3\n expect-not #continue");
  EXPECT_THAT(Sent(kStart), SizeIs(1));
}

TEST_F(LevelsTest, AStartWithoutWavesIsReportedAndCanBeTriedAgain) {
  OpenDetails();
  AnswerData(kStart, R"({"start":true,"levelInfo":{"level":5}})");
  Play("tap #play\n wait-for \"Something went wrong\" 1\n tap \"Ok\"\n wait 0.4");
  // The second request shows that the failed start has released the button. Its answer hangs so
  // that no battle begins.
  Play("fault /api/pve/start hang\n tap #play\n wait 0.1");
  EXPECT_THAT(Sent(kStart), SizeIs(2));
}

TEST_F(LevelsTest, AStartThatIsAnsweredOnceTheMenuHasGoneOpensNoBattle) {
  OpenDetails();
  // From within a frame, so that the menu goes before the next one brings the answer.
  []() -> Task<> {
    co_await Delay(1);
    FindFirst<LevelDetailsPanelController>()->OnClickPlay();
    Menu().GetNode().Destroy();
  }();
  Play("wait 0.2");
  // The one request proves that the play went ahead, so the absent level data below comes from
  // dropping the answer and not from a tap that did nothing.
  ASSERT_THAT(Sent(kStart), SizeIs(1));
  EXPECT_FALSE(Levels().CurrentLevelData());
}

TEST_F(LevelsTest, DetailsThatOpenWhileTheMapIsFetchedStayOpen) {
  Menu().OnSelectChapter(4, false);
  // Called without the wait in OpenMap, so the map is still on its way; its arrival must not close
  // the details.
  Menu().OnShowLevelDetail(4, 5);
  Play("wait 0.6\n expect #details");
}

TEST_F(LevelsTest, QuickPlayTakesTheFrontierOrTheLevelAfterTheLastBattle) {
  OpenMap(4);
  // A refused start keeps the menu open, so that the level asked for can be read from the request
  // and #quickPlay tapped again.
  AnswerData(kStart, R"({"start":false})");
  Play("tap #quickPlay\n wait 0.4");
  EXPECT_EQ(StartedLevel(), 5);

  OpenMap(1);
  // After level 7 comes 8, but after 50 the chapter has no further level, so 50 is played again.
  for (const auto [last, next] : {std::pair(7, 8), std::pair(50, 50)}) {
    Levels().startPveData = std::make_shared<StartPvEResponseData>();
    Levels().startPveData->pveId = "battle";
    Levels().startPveData->levelInfo->level = last;
    AnswerData(kStart, R"({"start":false})");
    Play("tap #quickPlay\n wait 0.4");
    EXPECT_EQ(StartedLevel(), next);
  }
}

TEST_F(LevelsTest, WhatChestsBookEqualsAFreshLoad) {
  // Every kind of reward that a chest holds, the chapter's own chest last, since it leads on to the next chapter.
  const auto fetch = [this] {
    // Crystals and chests have calls of their own, which are made before the claims and again
    // after the reload, so that both books list the same things.
    Finish(Database().GetCrystalDatas());
    Finish(Database().GetChest());
  };
  // Writes the holdings as sorted lines of text, so that two states compare equal whatever order
  // their lists are in.
  const auto books = [] {
    std::vector<std::string> lines;
    for (const auto& item : *Database().storageItems) lines.push_back(fmt::format("{} {}", item->quantity, item->type));
    for (const auto& plant : *Database().heros)
      lines.push_back(fmt::format("{} {} {}", plant->id, plant->code, plant->level));
    for (const auto& orb : *Database().orbs) lines.push_back(fmt::format("orb {}", orb->id));
    for (const auto& crystal : *Database().crystals) {
      lines.push_back(fmt::format("{} {} {}", crystal->quantity, crystal->color, crystal->type));
    }
    for (const auto& chest : *Database().chestDatas)
      lines.push_back(fmt::format("{} {}", chest->quantity, chest->type));
    std::ranges::sort(lines);
    return lines;
  };
  fetch();
  const auto before = books();
  OpenMap(1);
  const int potions = Owned("smallhealth");
  const size_t plants = Database().heros->size();
  for (const int level : {2, 5, 8, 10, 15, 20, 25, 30, 40, 50}) {
    Claim(level);
    Play("wait 1.5\n expect-not #claim\n tap #claim\n wait-gone #claim");
    EXPECT_TRUE(Levels().GetLevelReward(1, level)->received) << level;
  }
  EXPECT_EQ(Owned("smallhealth"), potions + 3);
  EXPECT_THAT(*Database().heros, SizeIs(plants + 3 + 1 + 2));
  const auto booked = books();
  // Makes sure that the claims changed something, or the equality after the reload would say
  // little.
  EXPECT_NE(booked, before);
  // Replaces the client's own bookkeeping with the server's; a reward booked wrongly or twice
  // would show as a difference.
  LoadStartData();
  fetch();
  EXPECT_EQ(books(), booked);
}

TEST_F(LevelsTest, OnlyTheThreePlantsOfTheFifteenthChestAreAnnounced) {
  struct Listener final : Object, IMessageHandle {
    // The first argument of the message is the list of plant ids, kept once per message so that
    // announcements can be counted.
    void Handle(const Message& message) override { heard.push_back(message.Get<std::vector<std::string>>(0)); }
    std::vector<std::vector<std::string>> heard;
  } listener;
  Bus().AddSubcriber(ObserverMessageType::OnClaimPvePlantReward, listener);
  OpenMap(1);
  // Three plants from another chest, and two from the fifteenth, are no occasion.
  const RecordList<PlantData> three(Database().heros->begin(), Database().heros->begin() + 3);
  // The canned answer grants plants the player already has, so chest 30 yields the right number
  // from the wrong chest. The next answer does the reverse: chest 15 with two plants.
  Answer(kClaim, fmt::format(R"({{"success":true,"data":{}}})", ToJson(three)));
  Claim(30);
  Play("wait 1.5\n tap #claim\n wait-gone #claim");
  Answer(kClaim,
         fmt::format(R"({{"success":true,"data":{}}})", ToJson(RecordList<PlantData>(three.begin(), three.end() - 1))));
  Claim(15);
  Play("wait 1.5\n tap #claim\n wait-gone #claim");
  EXPECT_THAT(listener.heard, IsEmpty());

  // The canned answer has marked this chest as received, so the mark is taken back. That answer is
  // used up, and this claim reaches the server, which grants three plants.
  Levels().GetLevelReward(1, 15)->received = false;
  Claim(15);
  Play("wait 1.5\n tap #claim\n wait-gone #claim");
  ASSERT_THAT(listener.heard, SizeIs(1));
  EXPECT_THAT(listener.heard[0], SizeIs(3));
  for (const std::string& id : listener.heard[0]) EXPECT_TRUE(Database().GetPlantData(id)) << id;
}

TEST_F(LevelsTest, TwoChestsThatOpenTogetherAreBothBooked) {
  OpenMap(1);
  const int potions = Owned("smallhealth");
  const int revivals = Owned("revival");
  Claim(2);
  // Claimed without waiting for the first. The rewards are then shown in turn: the first #claim
  // has to have booked the potion, and the second the revival.
  Claim(5);
  Play("wait 2.5\n tap #claim\n wait 0.6");
  EXPECT_GT(Owned("smallhealth"), potions);
  Play("tap #claim\n wait-gone #claim");
  EXPECT_GT(Owned("revival"), revivals);
}

TEST_F(LevelsTest, AChestComesBackUnlessTheServerGrantsIt) {
  OpenMap(1);
  // A plain refusal that still carries data, a success without data, and a body that is not JSON:
  // after each of them the chest has to be back and claimable.
  for (const char* refusal : {R"({"success":false,"data":{"type":"chestB"}})", R"({"success":true})", "<html>"}) {
    Answer(kClaim, refusal);
    Play("tap #level50/readyChest\n wait 0.5\n expect-not #dim\n expect #level50/readyChest");
    EXPECT_TRUE(Levels().GetLevelReward(1, 50)->CanClaim());
  }

  // No answer is canned now, so the server grants the chest. Its changed type must neither stop
  // the claim nor leave the screen dimmed.
  Levels().GetLevelReward(1, 50)->type = "novelty";
  Play("tap #level50/readyChest\n wait-for \"HOLLOW BARROW\" 3\n expect-not #dim");
  EXPECT_TRUE(Levels().GetLevelReward(1, 50)->received);
}

TEST_F(LevelsTest, TheChestOfTheLevelJustWonOpensByItselfOnce) {
  Levels().lastPassedLevelData = Levels().GetLevelData(1, 50);
  OpenMap(1);
  // The chest waits a moment before it opens: nothing has been sent after the 0.4 s in OpenMap,
  // but one claim has after 0.4 s more.
  EXPECT_THAT(Sent(kClaim), IsEmpty());
  Play("wait 0.4\n expect-not #level50/readyChest");
  ASSERT_THAT(Sent(kClaim), SizeIs(1));
  EXPECT_EQ(Sent(kClaim)[0].body, R"({"chapter":1,"level":50})");
}

TEST_F(LevelsTest, TheDoubleRewardClockShowsTheWholeSecondsLeftAndTicksEachSecond) {
  using namespace std::chrono_literals;
  OpenMap(4);
  User().endTimeX2 = FormatDateTime(ServerNow() + 3725s + 900ms);
  Play("tap #doubleRewards\n expect \"01:02:04\"\n wait 1\n expect \"01:02:03\"");
}

TEST_F(LevelsTest, TheDoubleRewardItemIsBookedOnlyWhenGranted) {
  OpenMap(4);
  const int items = Owned("x2event");
  Play("tap #doubleRewards");
  // The first refusal names an end time that must be ignored because success is false; the second
  // grants without saying until when. In both cases the clock stays at zero and the item is kept.
  for (const char* refusal :
       {R"({"success":false,"data":{"endTimeX2":"2099-01-01T00:00:00Z"}})", R"({"success":true})"}) {
    Answer(kUseItem, refusal);
    Play("tap #use\n wait 0.6\n expect \"00:00:00\"");
    EXPECT_EQ(Owned("x2event"), items);
  }
  Play("tap #use\n wait 0.1");

  // Kept for comparison with the reload, which has to bring the same end time and the same count
  // from the server.
  const std::string end = User().endTimeX2;
  EXPECT_GT(User().EndTimeX2(), ServerNow());
  EXPECT_EQ(Owned("x2event"), items - 1);
  LoadStartData();
  EXPECT_EQ(User().endTimeX2, end);
  EXPECT_EQ(Owned("x2event"), items - 1);

  Data().pveEventData->specialmonster.clear();
  // The panel is closed and opened again after the list was cleared; without a running event it
  // must not offer the item.
  Play("tap #doubleRewardPanel/close\n wait 0.3\n tap #doubleRewards\n wait-for #noEvent 1\n expect-not #use");
}

}  // namespace
}  // namespace qm
