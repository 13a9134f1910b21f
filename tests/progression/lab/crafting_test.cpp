#include <ranges>

#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "network/subdirectory.h"
#include "progression/lab/crafting/box_craft_controller.h"
#include "progression/lab/crafting/chest_craft_controller.h"
#include "progression/lab/laboratory_tab.h"
#include "tests/progression/storage/storage_fixture.h"
#include "tests/support/expected_errors.h"
#include "ui/buttons.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr std::string_view kChestConditions = "/api/crafting/config/chest";

TEST(CraftingTextTest, CrystalsShowWhatIsNeededInRedUntilEnoughAreHeld) {
  struct Case {
    int need, held;
    std::string_view text;
  };
  for (const Case& c :
       {Case{1500, 900, "<color=#FF5454> 1,500</color>/900"}, Case{1500, 2000, "<color=#A2FF00> 1,500</color>/2000"},
        Case{1500, 1500, "<color=#A2FF00> 1,500</color>/1500"}, Case{0, 0, "<color=#A2FF00> 0</color>/0"}}) {
    EXPECT_EQ(craft::CrystalConditionText(c.need, c.held), c.text) << c.need << " " << c.held;
  }
  EXPECT_EQ(craft::SuccessRateText("Success rate:", 35), "Success rate: <color=#76DAFF>35%");
}

/// The veteran holds 40 seeds and 12 green, 6 red and 4 blue crystals, and no yellow ones.
class CraftingTest : public StorageTest {
 protected:
  void OpenRoom(std::string_view conditions = "") {
    LogIn("veteran");
    OpenMenu();
    if (!conditions.empty()) AnswerData(std::string(kChestConditions), conditions);
    Menu().OnClickCraftingTab(0);
    Play("wait 1");
  }
  static Node& Room() { return *Menu().GetNode().FindChild("craftingZoom"); }
  static ChestCraftController& Chest() { return *Below(Room(), "chest").Get<ChestCraftController>(); }
  static bool CanCraft() { return Part("craft").Get<Pressable>()->Interactable(); }
  /// A node of the chest screen, by its path of names.
  static Node& Part(std::string_view path) {
    Node* node = &Below(Room(), "chest");
    for (const auto name : std::views::split(path, '/'))
      node = &Below(*node, std::string_view(name.data(), name.size()));
    return *node;
  }
  static std::string Shown(std::string_view path) { return Part(path).Get<Text>()->GetText(); }
  static int Seeds() { return Database().GetFarmItem("seed")->quantity; }
  static int Crystals(std::string_view color) { return Database().GetCrystalInStorage("crystal", color)->quantity; }
};

TEST_F(CraftingTest, TheRoomOpensOnItsFirstGradeAndTheSeedsGateTheButton) {
  OpenRoom(R"([{"type":"D","seedCost":40,"crystal":1500,"rate":35},{"type":"C","seedCost":41,"crystal":1,"rate":9},
               {"type":"B","seedCost":0,"crystal":1,"rate":9}])");
  EXPECT_EQ(Chest().CurrentCondition().type, "D");
  EXPECT_EQ(Shown("rate"), "Success rate:  <color=#76DAFF>35%");
  EXPECT_EQ(Shown("green/amount"), "<color=#FF5454> 1,500</color>/12");
  // Crystals do not gate crafting; the seeds do, and a cost of 0 never crafts.
  EXPECT_TRUE(CanCraft());
  for (const auto& [grade, craftable] : {std::pair{"gradeC", false}, {"gradeB", false}, {"gradeD", true}}) {
    Play(fmt::format("tap #chest/{}", grade));
    EXPECT_EQ(CanCraft(), craftable) << grade;
  }
  // A grade that the server does not list leaves the selection as it was.
  Play("tap #chest/gradeA");
  EXPECT_EQ(Chest().CurrentCondition().type, "D");
}

// The laboratory's rooms take a tap as soon as the laboratory shows, though the tap that opened it was a moment ago;
// a second tap on a room within the half second is still a repeat.
TEST_F(CraftingTest, TheLaboratoryTakesARoomAtOnceButNotTwice) {
  LogIn("veteran");
  OpenMenu();
  for (const auto& [room, screen] : {std::pair{"crafting", "craftingZoom"}, {"fusion", "fusionRoom"}}) {
    Play(fmt::format("tap #leftBar/laboratory\n wait 0.3\n tap #{}/enter\n wait 0.6", room));
    EXPECT_TRUE(Menu().GetNode().FindChild(screen)->IsActive()) << room;
    EXPECT_EQ(Menu().GetPreviousState()->GetNode().Name(), screen) << room;
    Menu().BackPreviousState();
    Play("wait 0.6");
    Menu().BackPreviousState();
    Play("wait 0.6");
  }
  Play("tap #leftBar/laboratory\n wait 0.3\n tap #crafting/enter\n wait 0.05");
  Menu().GetNode().GetInChildren<LaboratoryTab>()->OnClickFusionRoom();
  Play("wait 0.6");
  EXPECT_EQ(Menu().GetPreviousState()->GetNode().Name(), "craftingZoom");
  EXPECT_FALSE(Menu().GetNode().FindChild("fusionRoom")->IsActive());
}

TEST_F(CraftingTest, AFailedConditionRequestLeavesAnEmptyPanelThatCannotCraft) {
  LogIn("veteran");
  OpenMenu();
  Play(fmt::format("fault {} 500", kChestConditions));
  Menu().OnClickCraftingTab(0);
  Play("wait 1.5");
  TakeLoggedErrors();
  EXPECT_EQ(Chest().CurrentCondition().type, "");
  EXPECT_FALSE(CanCraft());
  EXPECT_FALSE(Part("target").IsActive());
}

TEST_F(CraftingTest, TapsWithinHalfASecondCraftOnceAndFartherApartTwice) {
  OpenRoom();
  AnswerData("/api/crafting/chest/D", R"({"success":false})");
  AnswerData("/api/crafting/chest/D", R"({"success":false})");
  // The result covers the button, so the taps come straight to it.
  Chest().OnClickCraft();
  Play("wait 0.3");
  Chest().OnClickCraft();
  Play("wait 0.1");
  EXPECT_THAT(Sent("/api/crafting/chest/D"), SizeIs(1));
  Play("wait 0.2");
  Chest().OnClickCraft();
  Play("wait 0.1");
  EXPECT_THAT(Sent("/api/crafting/chest/D"), SizeIs(2));
}

TEST_F(CraftingTest, ALossPlaysFailAndStillTakesTheSeedsAndCrystals) {
  OpenRoom();
  AnswerData("/api/crafting/chest/B", R"({"success":false})");
  Play("tap #chest/gradeB\n tap #chest/craft\n wait 0.2");
  EXPECT_EQ(Below(Room(), "pot").Get<Skeleton>()->Current().Name(), "fail");
  EXPECT_TRUE(Below(Room(), "result").IsActive());
  EXPECT_EQ(Seeds(), 28);
  for (const auto& [color, left] : {std::pair{"green", 10}, {"red", 4}, {"blue", 2}}) {
    EXPECT_EQ(Crystals(color), left) << color;
  }
  EXPECT_EQ(Shown("blue/amount"), "<color=#A2FF00> 2</color>/2");
  EXPECT_EQ(Shown("yellow/amount"), "<color=#FF5454> 2</color>/-2");
  Play("wait 1.7\n expect #chest/result\n wait 0.2\n expect-not #chest/result\n expect-not \"Claim\"");
}

TEST_F(CraftingTest, AWinShowsItsChestAfterTheAnimationAndTheGradeIsThatOfTheTap) {
  OpenRoom();
  AnswerData("/api/crafting/chest/B", R"({"success":true})");
  Play("tap #chest/gradeB\n tap #chest/craft");
  // Chosen while the request runs.
  Chest().OnSelectChest(Ref(Part("gradeD").Get<CraftItemBtn>()));
  Play("wait 1.6\n expect-not \"Claim\"");
  // The grade chosen while the answer came does not change what was paid or given.
  EXPECT_EQ(Seeds(), 28);
  EXPECT_EQ(Crystals("red"), 4);
  Play("wait 0.3\n expect \"Claim\"\n expect #chest/result\n wait 0.25\n expect-not #chest/result");
  EXPECT_EQ(Chest().CurrentCondition().type, "D");
}

// Only an answer that says how the craft went was charged by the server, so the books keep what one without data
// would have taken.
TEST_F(CraftingTest, AnAnswerWithoutDataCostsNothingAndShowsNothing) {
  OpenRoom();
  const int seeds = Seeds(), crystals = Crystals("green");
  AnswerData("/api/crafting/chest/A", "null");
  Play("tap #chest/gradeA\n tap #chest/craft\n wait 0.2\n expect-not #chest/result");
  EXPECT_THAT(Sent("/api/crafting/chest/A"), SizeIs(1));
  EXPECT_EQ(Seeds(), seeds);
  EXPECT_EQ(Crystals("green"), crystals);
}

TEST(BoxCraftSkinTest, EachGradeHasTheSkinOfItsChest) {
  for (const auto& [grade, skin] : {std::pair{"A", "4"}, {"B", "3"}, {"S", "5"}, {"6", "6"}, {"SS", "3"}, {"", "3"}}) {
    EXPECT_EQ(BoxCraftController::ConverChestToSkin(grade), skin) << grade;
  }
}

/// The screen that no menu opens, in a scene of its own, for the veteran with the farm's storage loaded.
class BoxCraftTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile veteran");
    LoadStartData();
    Finish(Database().GetFarmStorage());
    Finish(Database().GetChest());
    Play("scene BoxCrafting\n wait 1");
  }
  static BoxCraftController& Screen() { return *FindFirst<BoxCraftController>(); }
  static Node& Part(std::string_view name) { return Below(Screen().GetNode(), name); }
  static int Chests(std::string_view type) {
    for (const auto& chest : *Database().chestDatas) {
      if (chest->type == type) return chest->quantity;
    }
    return -1;
  }
};

TEST_F(BoxCraftTest, AGradeShakesItsChestAndAWinBooksItWithoutAPanel) {
  EXPECT_EQ(Screen().CurrentCondition().type, "");
  EXPECT_FALSE(Part("chest").IsActive());
  Play("tap #gradeA");
  const auto& chest = *Part("chest").Get<Skeleton>();
  EXPECT_EQ(chest.SkinName(), "4");
  EXPECT_EQ(chest.Current().Name(), "shake");
  const int held = Chests("chestA");
  AnswerData("/api/crafting/chest/A", R"({"success":true})");
  Play("tap #craft\n wait 0.2");
  EXPECT_EQ(Chests("chestA"), held + 1);
  EXPECT_EQ(Part("pot").Get<Skeleton>()->Current().Name(), "success");
  Play("wait 1.7\n expect #result\n wait 0.2\n expect-not #result\n expect-not \"Claim\"");
}

TEST_F(BoxCraftTest, AfterACraftOnlyTheCrystalsAreRedrawn) {
  Play("tap #gradeS");
  const std::string cost = Part("seeds").FindChild("amount")->Get<Text>()->GetText();
  AnswerData("/api/crafting/chest/S", R"({"success":false})");
  // The button is grey for 50 seeds against 40, so the tap comes straight to it, and a failed craft, which is paid
  // for, stands in for the server's answer.
  Screen().OnClickCraft();
  Play("wait 0.2");
  EXPECT_THAT(Sent("/api/crafting/chest/S"), SizeIs(1));
  EXPECT_EQ(Part("seeds").FindChild("amount")->Get<Text>()->GetText(), cost);
  EXPECT_EQ(Part("green").FindChild("amount")->Get<Text>()->GetText(), "<color=#A2FF00> 5</color>/7");
  EXPECT_EQ(Part("blue").FindChild("amount")->Get<Text>()->GetText(), "<color=#FF5454> 5</color>/-1");
  EXPECT_EQ(Database().GetFarmItem("seed")->quantity, -10);
}

}  // namespace
}  // namespace qm
