/*
 * Plays the raid scenes against prepared server answers and checks what the board, the shared data
 * and the sent requests hold afterwards. SetUp stores a chosen neighbour in Data(); a test then
 * queues the reply, drives the scene with Play scripts and reads the beds back by their id. A
 * reply has to be queued before the tap that asks for it, because the request leaves while the
 * script runs.
 */
#include "data/records/pictures.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "farm/raid/farm_player_selector_panel.h"
#include "farm/raid/raid_managers.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::SizeIs;

std::shared_ptr<FarmSpinUserData> Neighbour(std::string id, std::string name) {
  auto user = std::make_shared<FarmSpinUserData>();
  user->userId = std::move(id);
  user->avatar = "104_2";
  user->name = std::move(name);
  return user;
}

// The board's answer, listed out of the slots' order.
constexpr char kBoard[] = R"("slots":[{"index":5,"status":"locked"},{"index":1,"status":"farming","heroSkin":"101_1"},
  {"index":0,"status":"harvest","heroSkin":"104_2"},{"index":3,"status":"active"},{"index":2,"status":"farming",
  "heroSkin":"110_2"},{"index":4,"status":"unlock"}])";

class FarmRaidTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile raider");
    LoadStartData();
    Data().SetSelectedNeighbor(Neighbour("neighbour-mira", "Mira Thistledown"));
  }

  // Searches by the slot's own id, so a test doesn't depend on the order in which FindAll lists
  // the controllers. An unknown id throws, which fails the test. The returned reference does not
  // keep the slot alive, so fetch it again after a scene change.
  static RaidSlotController& Slot(int id) {
    for (const auto& slot : FindAll<RaidSlotController>()) {
      if (slot->GetId() == id) return *slot;
    }
    throw std::out_of_range("no such slot");
  }
};

TEST_F(FarmRaidTest, ThePickerHidesTheCardsThatNoNeighbourFillsAndShowsNamesAsWritten) {
  auto answer = std::make_shared<FarmSpinResponseData>();
  // The first entry decides the kind of raid, which is why the visit further down ends in
  // FarmingAttack.
  answer->result.slots = {"attack", "attack", "attack"};
  // Two users leave the third card, #card2 when counted from zero, without a neighbour.
  answer->metaData.users = {Neighbour("a", "<color=#ff0000>Ann</color>"), Neighbour("b", "Bo")};
  Data().SaveFarmSpinResponseData(answer);
  Play("scene FarmLoading\n wait 1");
  const auto cards = FindAll<FarmPlayerInfo>();
  ASSERT_THAT(cards, SizeIs(2));
  EXPECT_EQ(cards[0]->GetNode().FindChild("name")->Get<Text>()->GetText(), EscapeMarkup("<color=#ff0000>Ann</color>"));
  Play("expect-not #card2\n expect-not #hint");
  Play("tap #card1/visit\n wait-scene FarmingAttack");
  EXPECT_EQ(Data().GetSelectedNeighbor()->userId, "b");
}

TEST_F(FarmRaidTest, AStealRevealsTheBoardBySlotIndexChosenSlotLastAndAllowsNoSecond) {
  Play("scene FarmingSteal\n wait 1");
  // kBoard holds only the "slots" member without its braces: the text before it opens the object
  // and the "}" after it closes it.
  AnswerData("/api/farm/steal", std::string(R"({"rewards":[{"type":"gmoxa","amount":4}],)") + kBoard + "}");
  // The second tap falls half a second into the first raid and must be dropped, so one request is
  // all that may be recorded.
  Play("tap #slot1/hidenSteal\n wait 0.5\n tap #slot2/hidenSteal\n wait 1");
  EXPECT_THAT(Sent("/api/farm/steal"), SizeIs(1));
  EXPECT_EQ(Slot(1).Status(), "hidenSteal");  // Last of all.
  Play("wait 3");
  // The answer lists index 5 first, so a board filled by list position would show slot 0 as
  // "locked" instead of "harvest".
  for (const auto& [id, status] : std::map<int, std::string>{
           {0, "harvest"}, {1, "farming"}, {2, "farming"}, {3, "active"}, {4, "unlock"}, {5, "locked"}}) {
    EXPECT_EQ(Slot(id).Status(), status) << id;
  }
  Play("wait-for \"Claim\"\n expect-not #blur");
}

TEST_F(FarmRaidTest, AnAttackSpoilsTheChosenPlantFoundByItsIndex) {
  Play("scene FarmingAttack\n wait 1");
  AnswerData("/api/farm/attack", std::string(R"({"rewards":[],"hadShield":false,)") + kBoard + "}");
  Play("tap #slot2/hiddenAtk\n wait 4");
  EXPECT_EQ(Slot(2).Status(), "attacked");
  // The skin has to come from the entry whose index is 2. The entry at list position 2 belongs to
  // slot 0 and would give "104_2".
  EXPECT_EQ(Slot(2).GetNode().FindChild("attacked/plant")->Get<Skeleton>()->SkinName(), PlantSkeleton("110_2").skin);
  // The answer calls both beds "farming"; only the chosen one turns to "attacked".
  EXPECT_EQ(Slot(1).Status(), "farming");
  Play("expect-not #blur\n expect-not \"Claim\"");
}

TEST_F(FarmRaidTest, ARefusedRaidLetsThePlayerPickAgainAndAnEmptyAnswerDoesNot) {
  Play("scene FarmingAttack\n wait 1");
  // A refusal is told in a notice, and once that is closed the bed is covered again and can be
  // picked.
  Answer("/api/farm/attack", R"({"statusCode":500,"message":"Not now."})", 500);
  Play("tap #slot0/hiddenAtk\n wait 1\n tap \"Ok\"");
  EXPECT_EQ(Slot(0).Status(), "hiddenAtk");
  Play("expect-not #blur");

  Answer("/api/farm/attack", "");
  Play("tap #slot2/hiddenAtk\n wait 1\n expect-not #blur");
  // After the empty answer the board takes no more picks. The two requests counted below are the
  // refused one and the empty one.
  Play("tap #slot3/hiddenAtk\n wait 1");
  EXPECT_THAT(Sent("/api/farm/attack"), SizeIs(2));
}

TEST_F(FarmRaidTest, TheGuidedStealPointsAtItsBedAndSaysSoToTheServer) {
  auto answer = std::make_shared<FarmSpinResponseData>();
  answer->isTut = true;
  Data().SaveFarmSpinResponseData(answer);
  Play("scene FarmingSteal\n wait 1\n wait-for \"Tap this bed to sneak a share of its harvest.\"");
  AnswerData("/api/farm/steal", std::string(R"({"rewards":[],)") + kBoard + "}");
  Play("tap #tutorial/button\n wait 4\n expect-not #tutorial");
  ASSERT_THAT(Sent("/api/farm/steal"), SizeIs(1));
  // The whole body is compared as text, so the order of the fields counts too. The id and name
  // come from the neighbour stored in SetUp, and index 1 is the bed that the tutorial's button
  // covers.
  EXPECT_EQ(*Sent("/api/farm/steal")[0].body,
            R"({"stolenUserId":"neighbour-mira","stolenUserName":"Mira Thistledown","slotIndex":1,"isTutorial":true})");
  EXPECT_EQ(Slot(1).Status(), "farming");
}

TEST_F(FarmRaidTest, ARaidThatCouldNotBeSentLeavesTheBoardOpen) {
  // The network returns only after the notice is closed, so the failed raid cannot slip through
  // late and the count stays at zero.
  Play("scene FarmingSteal\n wait 1\n network off\n tap #slot0/hidenSteal\n wait 1\n tap \"Ok\"\n network on");
  EXPECT_THAT(Sent("/api/farm/steal"), SizeIs(0));
  Play("expect-not #blur");
  AnswerData("/api/farm/steal", std::string(R"({"rewards":[],)") + kBoard + "}");
  Play("tap #slot0/hidenSteal\n wait 4");
  EXPECT_THAT(Sent("/api/farm/steal"), SizeIs(1));
  EXPECT_EQ(Slot(0).Status(), "harvest");
}

}  // namespace
}  // namespace qm
