/*
 * Drives the load of a player's start data against the test server and checks the requests it
 * sends, the files and preferences it keeps, and the caches it fills. Tests queue answers or
 * faults first, since they are used up by the requests that follow, and then run a load to its end
 * or step through it frame by frame. NewRequests gives what went out since it was last asked,
 * whereas Sent counts over the whole test, restarts included. Files and preferences outlive a
 * restart, so a second launch shows what was really stored.
 */
#include "core/scene_controller.h"
#include "core/tool_helper.h"
#include "data/player_analytics.h"
#include "engine/services/services.h"
#include "network/api_controller.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// A prefix without the chapter's number, so that Sent(kChapters) counts the requests of all
// chapters together: four for one full load.
constexpr char kChapters[] = "/api/startgame/chapter";
constexpr char kMonsters[] = "/api/startgame/monsters";
constexpr char kVersion[] = "/api/startgame/data/version";

class StartDataTest : public ServicesTest {
 protected:
  StartDataTest() { Launch("profile veteran"); }

  static int StoredVersion() { return Platform().preferences.GetInt("data_version"); }
  // The content as text, which can be compared across a restart.
  static std::string Tables() { return ToJson(Levels().chaptersData) + ToJson(Levels().monsters); }
};

TEST_F(StartDataTest, TheRequestsGoOutTogetherAndTheChaptersOneAfterAnother) {
  // The step is held unfinished, so that the requests of its first stretch can be told from those
  // that wait for an answer.
  const Task<> step = StartDataStep();
  EXPECT_THAT(NewRequests(), ElementsAre("/api/startgame/loadAll", "/api/items", "/api/storage/items",
                                         "/api/storage/orbs", "/api/storage/pets", kVersion, "/api/time/now"));
  // The player's data brings the tutorial progress with it.
  session.Frame();
  EXPECT_THAT(NewRequests(), ElementsAre("/api/startgame/tutorial", "/api/startgame/chapter/1"));
  // One frame lets one answer in, and only then does the next request go out. Chapters asked for
  // together would show up as several requests in the first round and fail ElementsAre.
  for (const char* next : {"/api/startgame/chapter/2", "/api/startgame/chapter/3", "/api/startgame/chapter/4",
                           kMonsters, "/api/v2/pve/maps"}) {
    session.Frame();
    EXPECT_THAT(NewRequests(), ElementsAre(next));
  }
  Finish(step);

  EXPECT_EQ(Levels().GetCurrentLevelData(), Levels().GetAllLevel(4).at(4));
  EXPECT_TRUE(Database().GetPlantData(Levels().GetHerosArrayInStrategic()[0]));
  EXPECT_EQ(Database().heros->at(Database().GetInjuredPlantIndex())->id, "plant-105");
  EXPECT_EQ(Database().heros->at(Database().GetDeadPlantIndex())->id, "plant-108");
  EXPECT_EQ(Levels().GetChapterName(1), "HEATHER MOOR");
  // Only chapters 1 to 4 are fetched. For chapter 7 the name is made from its number, and the
  // highest level is 50.
  EXPECT_EQ(Levels().GetChapterName(7), "Chapter7");
  EXPECT_EQ(Levels().GetMaxLevelNum(4), 100);
  EXPECT_EQ(Levels().GetMaxLevelNum(7), 50);
}

TEST_F(StartDataTest, ASecondLaunchReadsTheEncipheredTablesAndFetchesNoChapter) {
  LoadStartData();
  const std::string fetched = Tables();
  // The JSON field name must not be readable in the file. Optional fails on a missing file, so the
  // check cannot pass for want of one.
  EXPECT_THAT(Platform().files.Read("ctd.dat"), Optional(Not(HasSubstr("levels"))));

  Launch("restart");
  LoadStartData();
  // Four and one are what the first launch sent already, so the second sent none.
  EXPECT_THAT(Sent(kChapters), SizeIs(4));
  EXPECT_THAT(Sent(kMonsters), SizeIs(1));
  EXPECT_TRUE(Levels().GetEnemyData(1001));
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both tables in full on a failure.
  EXPECT_TRUE(Tables() == fetched);
}

TEST_F(StartDataTest, AnUnreadableFileIsFetchedAgain) {
  LoadStartData();
  Platform().files.Write("enm.dat", "scribble");
  Launch("restart");
  LoadStartData();
  // Still four: one unreadable file does not make the chapters be fetched again, as they have a
  // file of their own.
  EXPECT_THAT(Sent(kChapters), SizeIs(4));
  EXPECT_TRUE(Levels().GetEnemyData(1001));
  EXPECT_NE(Platform().files.Read("enm.dat"), "scribble");
}

TEST_F(StartDataTest, ACurrentFileIsUsedAsItStandsEvenWhenItsListIsEmpty) {
  LoadStartData();
  // An empty list written in the proper form is a valid table, unlike the scribble above, and must
  // not be taken for a missing one. The test means nothing if the write fails, hence the ASSERT.
  ASSERT_TRUE(ToolHelper::SaveDataToJson("/enm.dat", EnemyDatas{}));
  Launch("restart");
  LoadStartData();
  EXPECT_THAT(Sent(kChapters), SizeIs(4));
  EXPECT_THAT(Sent(kMonsters), SizeIs(1));
  EXPECT_THAT(Levels().monsters, IsEmpty());
  EXPECT_TRUE(Levels().GetChapter(4));
}

TEST_F(StartDataTest, TheRefreshOfAMissingFileGoesOnBesideTheStepAndTheNextStepWaitsForIt) {
  LoadStartData();
  Platform().files.Remove("enm.dat");
  Launch("restart");
  // Set after the first load, so that the hang strikes the refresh and not the request that filled
  // the file.
  Play("fault /api/startgame/monsters hang");
  // This comes to its end although the monsters' request hangs, which shows that the step does not
  // await the refresh.
  LoadStartData();
  EXPECT_THAT(Sent(kMonsters), SizeIs(2));
  EXPECT_THAT(Levels().monsters, IsEmpty());

  Task<> again = Levels().UpdateData();
  Play("wait 1");
  EXPECT_FALSE(again.Done()) << "waits for the refresh under way";
  // One version request from each of the two loads. A third would mean that the new update had
  // started before the refresh was over.
  EXPECT_THAT(Sent(kVersion), SizeIs(2));
}

TEST_F(StartDataTest, GarbageForALoadThatNobodyAwaitsIsNoDefect) {
  LoadStartData();
  Play("fault /api/mails/all garbage");
  Data().CheckMail();
  // The wait gives the answer time to arrive and be parsed. Without it the log would be looked at
  // too early and the test would pass for nothing.
  Play("wait 0.2\nexpect-sent /api/mails/all");
  EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

TEST_F(StartDataTest, AnIncompleteRefreshIsNotStoredAndANewerVersionReplacesTheTables) {
  // Chapter 4 is still fetched after chapter 3 fails, but neither the file nor the version is
  // written. A stored version would make the next launch take the gap for a complete table.
  Play("fault /api/startgame/chapter/3 500");
  LoadStartData();
  EXPECT_TRUE(Levels().GetChapter(4));
  EXPECT_FALSE(Platform().files.Read("ctd.dat"));
  EXPECT_EQ(StoredVersion(), 0);

  AnswerData(kVersion, "90");
  // The answer calls itself chapter 9, yet its level is found under chapter 1 below, the number
  // that was asked for. The reward of 777 marks this table as the one from the refresh.
  AnswerData("/api/startgame/chapter/1", R"({"chapter": 9, "levels": [{"level": 1, "goldReward": 777}]})");
  AnswerData(kMonsters, R"([{"monsterId": 5}])");
  LoadStartData();
  EXPECT_EQ(StoredVersion(), 90);
  // Four and one again: the new tables take the place of the old ones and are not added to them.
  EXPECT_THAT(Levels().chaptersData, SizeIs(4));
  EXPECT_THAT(Levels().monsters, SizeIs(1));

  LoadStartData();  // The server's own version is older.
  EXPECT_EQ(StoredVersion(), 90);
  EXPECT_EQ(Levels().GetLevelData(1, 1)->goldReward, 777);
  // Three loads have run by now, but the items and the maps were asked for in the first alone.
  EXPECT_THAT(Sent("/api/items"), SizeIs(1));
  EXPECT_THAT(Sent("/api/v2/pve/maps"), SizeIs(1));
}

TEST_F(StartDataTest, ALoadThatBringsNothingLeavesTheCachesAlone) {
  LoadStartData();
  const auto plants = Database().heros;
  const auto orbs = Database().orbs;
  for (const char* fault : {"500", "empty", "no-data"}) {
    // A fault strikes one request, so both are set anew in each round. The first round, for
    // example, plays "fault /api/startgame/loadAll 500" and the same for the orbs.
    Play(fmt::format("fault /api/startgame/loadAll {0}\n fault /api/storage/orbs {0}", fault));
    LoadStartData();
  }
  Play("fault /api/startgame/loadAll garbage\n fault /api/storage/orbs garbage");
  LoadStartData();
  Play("network off");
  LoadStartData();
  EXPECT_EQ(Database().heros, plants);
  EXPECT_EQ(Database().orbs, orbs);
}

TEST_F(StartDataTest, AfterABattleOnlyWhatItChangesIsLoadedInTurn) {
  LoadStartData();
  const auto config = Database().configData;
  const auto user = Database().userInfo;
  const auto lineup = Levels().strategicData;
  // The chapter played decides which chest progress is asked for, here /api/reward/chapter/1.
  Levels().currentChapter = 1;
  // Drops the requests of the first load, so that the next call gives the step's own alone.
  NewRequests();

  const Task<> step = Scenes::Survivors().GetInChildren<SceneDataSteps>()->LoadDataAfterGameplay();
  // The first request is out before any frame has passed, so the check comes before the frame.
  // Unlike the start step, this one sends nothing side by side.
  for (const char* next : {"/api/pve/load", "/api/storage/items", "/api/reward/chapter/1", "/api/time/now"}) {
    EXPECT_THAT(NewRequests(), ElementsAre(next));
    session.Frame();
  }
  Finish(step);
  // The battle changes the player's data, so that is replaced, while the configuration and the
  // lineup stay as they were.
  EXPECT_NE(Database().userInfo, user);
  EXPECT_EQ(Database().configData, config);
  EXPECT_EQ(Levels().strategicData, lineup);

  EXPECT_TRUE(Levels().GetLevelReward(1, 5)->CanClaim());
  Levels().OnClaimedLevelReward(1, 5);
  EXPECT_FALSE(Levels().GetLevelReward(1, 5)->CanClaim());
  // The new answer replaces the chapter's progress: level 5 is gone, and level 7, which names no
  // quantity, counts as 1.
  AnswerData("/api/reward/chapter/1", R"({"chapter": 3, "rewards": [{"level": 7}]})");
  Finish(Levels().GetLevelRewardAsynce(1));
  EXPECT_THAT(Levels().LevelRewardsData(), SizeIs(1));
  EXPECT_FALSE(Levels().GetLevelReward(1, 5));
  EXPECT_EQ(Levels().GetLevelReward(1, 7)->quantity, 1);
}

TEST_F(StartDataTest, APlayerOnTheTesterListSendsNoAnalyticsAndNoTracking) {
  // A list that is no valid JSON names nobody, so the player's event is still logged.
  Platform().remoteConfig.SetDefaults({{"user_ids", "{unreadable"}});
  LoadStartData();
  PlayerAnalytics::EarnCurrency("gold", 5, "win_level");
  EXPECT_EQ(Logged("earn_virtual_currency"), 1);

  // Doubled braces come out of fmt as single ones, giving {"Ids": ["x", "the player's id"]}. The
  // list is in place before the load, and the counts below then stay where they were.
  Platform().remoteConfig.SetDefaults({{"user_ids", fmt::format(R"({{"Ids": ["x", "{}"]}})", User().id)}});
  LoadStartData();
  PlayerAnalytics::EarnCurrency("gold", 5, "win_level");
  Api().Tracking().PostDataToOrla("{}", {"/api/user/event"});
  EXPECT_EQ(Logged("earn_virtual_currency"), 1);
  EXPECT_THAT(Sent("/api/user/event"), IsEmpty());
}

TEST_F(StartDataTest, TheServerClockTicksInRealTimeAndIsSetAgainWithTheFocus) {
  const DateTime fetched = MakeDate(2040, 1, 1);
  AnswerData("/api/time/now", R"("2040-01-01T00:00:00Z")");
  Finish(Data().GetTime());
  // The clock stands one second ahead as soon as the call has ended.
  EXPECT_EQ(ServerNow(), fetched + 1s);
  Time::SetScale(0);
  // With the game's time stopped and an uneven frame rate, 10.2 real seconds still bring ten whole
  // ticks: 1 + 10 = 11.
  Play("frame-rate 7\n wait 10.2");
  EXPECT_EQ(ServerNow(), fetched + 11s);

  EXPECT_TRUE(Levels().CanShowPowerWarning());
  Levels().SetPowerWarningTime();
  // Just after the two hours are skipped the warning is still held back; it may show again within
  // the next second.
  Play("skip 7200\n wait 0.2");
  EXPECT_FALSE(Levels().CanShowPowerWarning());
  Play("wait 1");
  EXPECT_TRUE(Levels().CanShowPowerWarning());

  Play("network off\n focus off\n focus on\n wait 5.5");
  // The clock starts one second ahead and ticks five times in 5.5 seconds: 1 + 5 - 5.5 = 0.5. A
  // second ticker left running would add about five seconds more.
  EXPECT_NEAR(TotalSeconds(ServerNow() - Time::UtcNow()), 0.5, 0.3) << "the device's time, and a single ticker";
}

TEST_F(StartDataTest, AVersionIsReportedOnceAndNotAtTheVeryFirstStart) {
  constexpr char kReport[] = "/api/users/updateClientVersion/1.0.0";
  // The fixture's launch is the first start and reports nothing. Of the two restarts below only
  // one does.
  EXPECT_THAT(Sent(kReport), IsEmpty());
  Launch("restart");
  Launch("restart");
  EXPECT_THAT(Sent(kReport), SizeIs(1));
}

TEST_F(StartDataTest, TutorialProgressHoldsAtOnceAndComesBackFromTheServer) {
  Data().CompleteTutorial(901);
  Play("fault /api/users/saveTutorial/902 500");
  Data().CompleteTutorial(902);
  // Progress counts at once, before the server has confirmed it. The later fetch replaces it with
  // the server's list, which lacks 902 because its save failed.
  EXPECT_TRUE(Data().HasCompleteTutorial(902));
  Finish(Data().GetTutorialDataTask());
  EXPECT_TRUE(Data().HasCompleteTutorial(901));
  EXPECT_FALSE(Data().HasCompleteTutorial(902));
}

TEST_F(StartDataTest, TheWheelsPrizesAndTheLoginRewardAreFetchedOnlyWhileMissing) {
  AnswerData("/api/users/ticket4gacha", "3");
  AnswerData("/api/users/gacha/items", R"([{"type": "gem", "value": 5}])");
  Finish(Data().GetLuckyWheelDataAsync());
  EXPECT_EQ(Data().GetLuckyWheelTicket(), 3);
  Play("fault /api/users/ticket4gacha no-data");
  Finish(Data().GetLuckyWheelDataAsync());
  // An answer without data sets the tickets to 0 and does not leave the old 3 standing. The
  // prizes, already held, are not asked for again.
  EXPECT_EQ(Data().GetLuckyWheelTicket(), 0);
  EXPECT_THAT(Sent("/api/users/gacha/items"), SizeIs(1));

  AnswerData("/api/users/loginDay", R"({"day": 1})");
  // Answers for one path are used up in order. The second call below is served from the cache and
  // leaves this one queued, until clearing the cache makes the third call fetch it.
  AnswerData("/api/users/loginDay", R"({"day": 2})");
  Finish(Data().GetDailyLoginRewardDataAsync());
  EXPECT_EQ(Finish(Data().GetDailyLoginRewardDataAsync())->day, 1);
  Data().ClearCacheData();
  EXPECT_EQ(Finish(Data().GetDailyLoginRewardDataAsync())->day, 2);
}

TEST_F(StartDataTest, ChestProgressIsKeptOnceForEachChapterAndOutlivesALogout) {
  constexpr char kChapterChests[] = "/api/reward/chapter/";
  const auto heldFor = [](int chapter) {
    return std::ranges::count(Levels().LevelRewardsData(), chapter, &LevelRewardProgressData::chapter);
  };
  Levels().ClearCacheData();
  // Zero means the current chapter. That is zero too after the clearing, so there is nothing to
  // ask for.
  Finish(Levels().GetLevelRewardAsynce(0));
  EXPECT_THAT(Sent(kChapterChests), IsEmpty());

  // The answer is booked under the chapter that was asked for, and a second one takes the first one's place.
  AnswerData("/api/reward/chapter/2", R"({"chapter": 9, "rewards": [{"level": 5, "type": "gem"}]})");
  AnswerData("/api/reward/chapter/2", R"({"chapter": 2, "rewards": [{"level": 5, "type": "gold", "allowClaim": true},
                                                                     {"level": 10, "type": "gem"}]})");
  Finish(Levels().GetLevelRewardAsynce(2));
  Levels().currentChapter = 2;
  Finish(Levels().GetLevelRewardAsynce(0));
  EXPECT_THAT(Sent(kChapterChests), SizeIs(2));
  EXPECT_EQ(heldFor(2), 1);
  EXPECT_EQ(heldFor(9), 0);
  ASSERT_TRUE(Levels().GetLevelReward(2, 5));
  // The first answer said gem, so gold proves that the second one took its place.
  EXPECT_EQ(Levels().GetLevelReward(2, 5)->type, "gold");
  EXPECT_TRUE(Levels().GetLevelReward(2, 5)->CanClaim());
  Levels().OnClaimedLevelReward(2, 5);
  EXPECT_FALSE(Levels().GetLevelReward(2, 5)->CanClaim());
  EXPECT_TRUE(Levels().GetLevelReward(2, 5)->received);

  Levels().SetPlantDied();
  Levels().SetPlantInjured(true);
  Levels().isClaimOrbBoxInPVE = true;
  // Clearing resets the current chapter and the injury, but keeps the death, the claimed orb box
  // and the chest progress.
  Levels().ClearCacheData();
  EXPECT_EQ(Levels().currentChapter, 0);
  EXPECT_FALSE(Levels().HasPlantInjured());
  EXPECT_TRUE(Levels().HasPlantDied());
  EXPECT_TRUE(Levels().isClaimOrbBoxInPVE);
  EXPECT_EQ(heldFor(2), 1);
}

TEST_F(StartDataTest, AnEmptyAnswerEmptiesAnyListButTheCrystals) {
  AnswerData("/api/storage/crystals", R"([{"type": "shard", "color": "red", "quantity": 2}, {"type": "holy"}])");
  AnswerData("/api/storage/crystals", "[]");
  Finish(Database().GetCrystalDatas());
  EXPECT_THAT(Finish(Database().GetCrystalDatas()), SizeIs(1));
  // The empty second answer leaves both crystals of the first in the cache.
  EXPECT_THAT(*Database().crystals, SizeIs(2));

  // The list must hold pets first, or its emptiness after the next answer would prove nothing.
  EXPECT_THAT(*Finish(Database().GetPetsData()), Not(IsEmpty()));
  AnswerData("/api/storage/pets", "[]");
  EXPECT_THAT(*Finish(Database().GetPetsData()), IsEmpty());
}

}  // namespace
}  // namespace qm
