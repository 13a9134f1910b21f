/*
 * Drives the pet hatching screen from its opening in the menu to the claimed pet, with the answers
 * of the server steered by the tests. The fixture logs the veteran in, opens the screen on a grade
 * and reads labels, button state and egg animations by node name. Answers and faults are set up
 * before the tap or opening that sends the request. The waits matter, because several checks fall
 * between two stages of the same animation.
 */
#include <ranges>

#include "core/ui_controller.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progression/lab/hatching/pet_hatch_controller.h"
#include "progression/lab/hatching/pet_reward_panel.h"
#include "tests/progression/storage/storage_fixture.h"
#include "tests/support/expected_errors.h"

namespace qm {
namespace {

using testing::SizeIs;

// Tests give their own odds by answering this path.
constexpr std::string_view kRates = "/api/crafting/config/pet";

TEST(PieceIdTest, NamesTheGradeAndThePlace) {
  EXPECT_EQ(PieceId(PieceType::DPiece, PieceOrder::FirstPiece), "DPiece1");
  EXPECT_EQ(PieceId(PieceType::SSPiece, PieceOrder::FourthPiece), "SSPiece4");
}

/// The veteran holds one of each D piece, two of B's second and one of SS's third.
class HatchingTest : public StorageTest {
 protected:
  // The second of waiting lets the screen load, so the tests can read it straight after this call.
  void OpenHatch(std::string grade) {
    LogIn("veteran");
    OpenMenu();
    Menu().OnClickPetHatch(std::move(grade));
    Play("wait 1");
  }
  static Node& Screen() { return *Menu().GetNode().FindChild("petHatch"); }
  static PetHatchController& Hatch() { return *Screen().Get<PetHatchController>(); }
  static Node& Part(std::string_view path) {
    Node* node = &Screen();
    // Each name is searched below the node found so far, so "piece2/label" finds the label of the
    // second piece and not that of the first.
    for (const auto name : std::views::split(path, '/'))
      node = &Below(*node, std::string_view(name.data(), name.size()));
    return *node;
  }
  static bool CanHatch() { return Part("hatch").Get<Pressable>()->Interactable(); }
  static std::string Shown(std::string_view path) { return Part(path).Get<Text>()->GetText(); }
  static std::vector<std::string> Pieces() {
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i) shown.push_back(Shown(fmt::format("piece{}/label", i)));
    return shown;
  }
};

TEST_F(HatchingTest, AnEggHatchesOnlyWithEachOfItsFourPieces) {
  OpenHatch("B");
  EXPECT_EQ(Hatch().CurrentItem()->type, "B");
  // Two of the second piece do not make up for the other three, so the button stays grey.
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"0", "2", "0", "0"}));
  EXPECT_FALSE(CanHatch());
  EXPECT_EQ(Part("egg").Get<Skeleton>()->SkinName(), "3");
  Play("tap #eggD");
  // Choosing another egg must refresh counts, button and skin together: one of each D piece is
  // just enough.
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"1", "1", "1", "1"}));
  EXPECT_TRUE(CanHatch());
  EXPECT_EQ(Part("egg").Get<Skeleton>()->SkinName(), "1");
  EXPECT_EQ(Part("egg").Get<Skeleton>()->Current().Name(), "idle");
}

TEST_F(HatchingTest, TheOddsShowOnlyTheRaritiesThatCanHatch) {
  LogIn("veteran");
  OpenMenu();
  // Set before the screen opens, so that its request for the odds meets this answer. The 0 and the
  // -1 both have to hide their rows.
  AnswerData(std::string(kRates), R"([{"type":"D","common":60,"uncommon":30,"rare":10,"mythic":0,"legend":-1}])");
  Menu().OnClickPetHatch("D");
  Play("wait 1");
  EXPECT_EQ(Shown("common/value"), "60%");
  EXPECT_EQ(Shown("uncommon/value"), "30%");
  EXPECT_EQ(Shown("rare/value"), "10%");
  EXPECT_FALSE(Part("mythic").IsActive());
  EXPECT_FALSE(Part("legend").IsActive());
  // A grade that no egg has keeps the egg that was chosen.
  Hatch().InitData("Z");
  Play("wait 0.3");
  EXPECT_EQ(Hatch().CurrentItem()->type, "D");
}

TEST_F(HatchingTest, AHatchBooksThePetTakesThePiecesAndShowsItAfterTheEggBreaks) {
  OpenHatch("D");
  // Taken before the tap, since the new pet is added to this same cached list.
  const size_t pets = Database().pets->size();
  Play("tap #hatch\n wait 0.1");
  EXPECT_THAT(Sent("/api/crafting/pet/D"), SizeIs(1));
  EXPECT_THAT(*Database().pets, SizeIs(pets + 1));
  EXPECT_EQ(Database().pets->back()->status, "unused");
  // The single D piece of each place is spent, so the counts fall from 1 to 0 and a second hatch
  // is barred without reopening the screen.
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_FALSE(CanHatch());
  auto& panel = *FindFirst<PetRewardPanel>();
  EXPECT_EQ(Below(panel.GetNode(), "egg").Get<Skeleton>()->Current().Name(), "combine");
  // The stages, counted from the tap: "combine" at about 0.1 seconds, "hatch" by 1.2, the pet's
  // details still hidden at 3.9 and shown by 4.2. A change to the length of an animation moves
  // these limits.
  Play("wait 1.1");
  EXPECT_EQ(Below(panel.GetNode(), "egg").Get<Skeleton>()->Current().Name(), "hatch");
  Play("wait 2.7");
  EXPECT_FALSE(Below(panel.GetNode(), "infor").IsActive());
  Play("wait 0.3");
  EXPECT_TRUE(Below(panel.GetNode(), "infor").IsActive());
  EXPECT_EQ(Below(panel.GetNode(), "title").Get<Text>()->GetText(), Database().pets->back()->name);
  Play("tap #claim\n wait 0.2");
  // Claiming removes the panel altogether, so a search for it comes back empty.
  EXPECT_FALSE(FindFirst<PetRewardPanel>());
}

TEST_F(HatchingTest, AFailedHatchLiftsTheVeilAndChangesNothing) {
  OpenHatch("D");
  const size_t pets = Database().pets->size();
  Play("fault /api/crafting/pet 500\n tap #hatch\n wait 1.5");
  TakeLoggedErrors();
  EXPECT_THAT(*Database().pets, SizeIs(pets));
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"1", "1", "1", "1"}));
  EXPECT_FALSE(Ui().IsLoading());
  // An answer that arrives but carries no data must end like the failed one: no pet is added and
  // the loading veil is gone.
  AnswerData("/api/crafting/pet/D", "null");
  // The notice of the first failure is closed before the button is tapped again.
  Play("tap #notice/ok\n wait 0.6\n tap #hatch\n wait 0.3");
  EXPECT_THAT(*Database().pets, SizeIs(pets));
  EXPECT_FALSE(Ui().IsLoading());
}

TEST_F(HatchingTest, AFirstLoadWithoutTheStorageIsMadeAgainAtTheNextOpening) {
  LogIn("veteran");
  OpenMenu();
  Play("fault /api/storage/farm/items 500");
  Menu().OnClickPetHatch("D");
  Play("wait 1.5");
  TakeLoggedErrors();
  EXPECT_FALSE(CanHatch());
  // The same controller is initialised a second time. Had it marked the failed load as done, the
  // pieces would stay unknown and the button grey.
  Hatch().InitData("D");
  Play("wait 1");
  EXPECT_TRUE(CanHatch());
}

}  // namespace
}  // namespace qm
