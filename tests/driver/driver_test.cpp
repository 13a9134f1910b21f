/*
 * Tests the script driver on a small stage with few controls, and on the real game for the check
 * of the books. Scripts run either in the fixture's session through Play or, where a failure or a
 * seed is examined, in a session of their own. A failing step throws StepFailure, whose text is
 * what most checks here look at. The stage's handlers leave their mark in the status text or on
 * the cover, so that a script can see whether its input arrived.
 */
#include <sstream>

#include "data/game_client_database.h"
#include "engine/base/files.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "menu/shell/top_menu.h"
#include "tests/support/game_test.h"
#include "tools/driver/player.h"
#include "tools/driver/script.h"

namespace qm {
namespace {

using namespace testing;

class Stage : public Component {
 public:
  static void Describe(Schema<Stage>& schema) {
    schema.Field("status", &Stage::status).Field("cover", &Stage::cover);
    schema.Handler("OnClickOpen", &Stage::OnClickOpen).Handler("OnClickRoll", &Stage::OnClickRoll);
    schema.Handler("OnClickFetch", &Stage::OnClickFetch);
  }

  Ref<Text> status;

 private:
  void OnClickOpen() { cover->SetActive(true); }
  // Appends the number to the text, so "idle" becomes for instance "idle 417". The result shows
  // both that the tap arrived and which numbers the seed gave.
  void OnClickRoll() { status->SetText(status->GetText() + fmt::format(" {}", Random::Range(0, 1000))); }
  void OnClickFetch() {
    // The timeout of seven seconds is what ends a hanging request in the clock test below. The
    // callback captures its own copy of the status reference and not the stage.
    Platform().http.Send({.url = GameSettings().servers.at(0).domain + "/api/time/now?version=1.0.0", .timeout = 7},
                         [status = status](const HttpResponse& response) {
                           status->SetText(fmt::format("got {} {}", response.status, response.body));
                         });
  }
  void OnFocus(bool focused) override {
    // Gives scripts a sure way to cause a logged error.
    if (!focused) Log::Error("lost the focus");
  }

  Ref<Node> cover;
};
QM_COMPONENT(Stage);

/// The stage lies beside this file, since no other program knows its component.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    // The path is resolved before going up a folder, so that the parent is that of the real asset
    // folder even when a link leads there.
    BlueprintLibrary::AddFolder(std::filesystem::canonical(AssetFolder()).parent_path() / "tests/driver");
  }
};

/// How the script fails on the stage; empty when it passes.
std::string FailureOf(const std::string& steps) {
  driver::Session session({});
  std::istringstream script("scene DriverStage\n" + steps);
  try {
    driver::PlayScript(session, script, "script");
  } catch (const driver::StepFailure& failure) {
    return failure.what();
  }
  return "";
}

TEST_F(DriverTest, AFailureNamesItsLineAndItsCause) {
  // Pairs of the steps to run and a part of the message expected. A case with two steps needs the
  // first to bring about the state in which the second fails.
  const std::pair<const char*, const char*> cases[] = {
      {"tap \"Open\"\ntap #roll", "script:3: tap #roll: it is covered by DriverStage/Canvas/cover"},
      {"tap \"last\"", "it is not shown"},
      {"tap #cover", "it is not shown"},
      {"expect #row:3", "it is not shown"},
      {"expect-not \"dle\"  # a comment", "it is shown"},
      {"expect \"nothing\"", "#Canvas/status  \"idle\""},
      {"expect \"nothing\"", "240,493  #leaf"},
      {"wait-scene Elsewhere 1", "did not come"},
      {"pref a 1", "before the launch"},
      {"hold #roll", "write: hold TARGET SECONDS"},
      {"jump", "there is no step jump"},
      {"tap \"Open\"\nleave 10", "script:3: leave 10: there is no way out of this screen"},
      {"focus off", "script:2: focus off: an error was logged: lost the focus"},
  };
  for (const auto& [steps, failure] : cases) EXPECT_THAT(FailureOf(steps), HasSubstr(failure));
  EXPECT_EQ(FailureOf("allow-error \"focus\"\nfocus off"), "");
  // One error from the last case and one from the allowed run: allow-error lets the script pass
  // but does not remove the error from the log.
  EXPECT_THAT(TakeLoggedErrors(), SizeIs(2));
}

TEST_F(DriverTest, TheBooksCheckNamesEachFigureThatTheGameShowsWrong) {
  // Visits the storage and its tabs, so that the game holds each of the lists that are altered
  // below.
  Play(R"(profile veteran
          wait-scene Menu
          wait 0.6
          tap #leftBar/storage
          wait-for #orbs/action
          tap #crystalsTab
          wait 1
          tap #chestsTab
          wait 1
          tap #farmTab
          wait 1
          leave
          expect-books)");
  // Gives the message of a failed check, or an empty string when the books agree, so that both
  // results can be compared as text.
  const auto failure = [&] {
    try {
      driver::PlayLine(session, "expect-books 1");
    } catch (const driver::StepFailure& failure) {
      return std::string(failure.what());
    }
    return std::string();
  };
  // Calling front() on an empty list is undefined, so the test stops here if one has no entry.
  for (const bool listed :
       {!Database().storageItems->empty(), !Database().crystals->empty(), !Database().chestDatas->empty(),
        !Database().farmItems->empty(), !Database().orbs->empty()}) {
    ASSERT_TRUE(listed);
  }
  const std::shared_ptr<ItemData> item = Database().storageItems->front();
  const std::shared_ptr<PlantData> plant = Database().heros->front();
  const std::shared_ptr<CrystalData> crystal = Database().crystals->front();
  const std::shared_ptr<ChestData> chest = Database().chestDatas->front();
  const std::shared_ptr<FarmItemStorageData> farmItem = Database().farmItems->front();
  const std::shared_ptr<OrbData> orb = Database().orbs->front();
  // Alters the game's side only. The same call with the opposite sign restores it, so the two must
  // come in pairs.
  const auto miscount = [&](int by) {
    item->quantity += by;
    plant->level += 2 * by;
    crystal->quantity += by;
    chest->quantity += by;
    farmItem->quantity -= by;
    orb->star += by;
  };
  miscount(1);
  FindFirst<TopMenu>()->UpdateGemText(11999);
  // The expected text is built from the altered values. The server's figure is thus one less than
  // the crystal's, one more than the farm item's and two levels below the plant's.
  EXPECT_THAT(failure(),
              AllOf(HasSubstr("gem: the game shows 11,999, the server holds 12,000"),
                    HasSubstr(fmt::format("item {}: the game shows {}", item->type, item->quantity)),
                    HasSubstr(fmt::format("{}: the game shows code {}", plant->id, plant->code)),
                    HasSubstr(fmt::format("level {} exp", plant->level - 2)),
                    HasSubstr(fmt::format("crystal {} {}: the game shows {}, the server holds {}", crystal->type,
                                          crystal->color, crystal->quantity, crystal->quantity - 1)),
                    HasSubstr(fmt::format("chest {}: the game shows {}", chest->type, chest->quantity)),
                    HasSubstr(fmt::format("farm item {}: the game shows {}, the server holds {}", farmItem->type,
                                          farmItem->quantity, farmItem->quantity + 1)),
                    HasSubstr(fmt::format("orb {}: the game shows code {} rarity {} star {}", orb->Id(), orb->skinId,
                                          orb->rarity, orb->star)),
                    HasSubstr("/api/")));
  // Everything is put right first, so that the lost orb is the one difference left for the check
  // that follows.
  miscount(-1);
  FindFirst<TopMenu>()->UpdateGemText(12000);
  EXPECT_EQ(failure(), "");
  // An orb that the game has lost is missed too.
  const std::shared_ptr<OrbData> lost = orb;
  std::erase(*Database().orbs, lost);
  EXPECT_THAT(failure(), HasSubstr(fmt::format("orb {}: the game shows nothing", lost->Id())));
  // Goes back to the front, where it was taken from. The pointer held here kept the orb alive
  // meanwhile.
  Database().orbs->insert(Database().orbs->begin(), lost);
}

TEST_F(DriverTest, GesturesGoThroughTheRealInput) {
  // The drag must bring the last row into view and move the first out of it. The space after
  // "idle" appears only once the roll handler has run, so the tap on the leaf reached the button;
  // the bare coordinates must hit the one that opens the cover.
  Play(R"(window 960 720
          scene DriverStage
          drag #list/row:2 #roll
          expect "last"
          expect-not "first"
          tap #leaf
          expect "idle "
          tap 230,360
          expect #cover)");
}

TEST_F(DriverTest, TheServerKeepsTheVirtualClockAndFaultsStrikeOnce) {
  // A fault's path is a prefix, so both match the same request, and they strike in the order
  // given. The hang is still pending after 6.9 seconds and ends as status 0 at seven. The third
  // answer shows those seven seconds as well as the skipped day, and faulted requests count as
  // sent.
  Play(R"(scene DriverStage
          skip 86400
          fault /api/time 602
          fault /api/time/now hang
          tap #fetch
          wait-for "got 602" 0.1
          tap #fetch
          wait 6.9
          expect "got 602"
          wait-for "got 0" 0.3
          tap #fetch
          wait-for "2026-06-16T09:00:07" 0.1
          expect-sent /api/time/now 3)");
}

TEST_F(DriverTest, AProfileAndPreferencesOutliveARestart) {
  Play(R"(pref volume 0.5
          profile veteran
          scene DriverStage
          restart
          scene DriverStage)");
  EXPECT_EQ(Platform().preferences.GetFloat("volume"), 0.5f);
  EXPECT_NE(Platform().preferences.GetSealed("token_login"), "");
}

TEST_F(DriverTest, TheSeedDecidesTheRun) {
  // The text is made before the session ends. The frame number is part of it, so a run that
  // differs only in its length is noticed too.
  const auto run = [](std::uint64_t seed) {
    driver::Session session({.seed = seed});
    for (const char* line : {"scene DriverStage", "tap #roll", "monkey 8"}) driver::PlayLine(session, line);
    return fmt::format("{} at frame {}", FindFirst<Stage>()->status->GetText(), Time::Frame());
  };
  const std::string first = run(1);
  EXPECT_EQ(run(1), first);
  EXPECT_NE(run(2), first);
}

}  // namespace
}  // namespace qm
