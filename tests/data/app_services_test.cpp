/*
 * Plays scripted taps and waits against a launched game to check the update notice and the texts
 * taken from remote config. The update tests go through Publish, which plants a version record and
 * launches twice, then look at the notice on screen or the addresses opened.
 */
#include "data/app_services_controller.h"

#include "tests/support/services_test.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

class AppServicesTest : public ServicesTest {
 protected:
  /// A first run fetches the record without acting on it; this leaves the second one running.
  void Publish(int type, std::string_view version, std::string_view url) {
    session.NextSettings().remoteConfig["check_version"] =
        fmt::format(R"({{"type": {}, "version": "{}", "message": "Fresh sprouts", "url": "{}"}})", type, version, url);
    Launch();
    // The notice must stay hidden here, or the second launch would prove nothing about a stored
    // record.
    Play("wait 0.5\n expect-not \"Fresh sprouts\"\n restart");
    Launch();
    Play("wait 0.5");
  }
};

TEST_F(AppServicesTest, AForcedUpdateOpensItsAddressAndNeverCloses) {
  Publish(1, "1.1", "https://quillmoor.example/new");
  Play("tap \"Update\"\n wait 1\n expect \"Fresh sprouts\"");
  EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://quillmoor.example/new"));
}

TEST_F(AppServicesTest, AnOfferedUpdateClosesAndOpensNothingButAWebAddress) {
  Publish(0, "1.1", "file:///etc/passwd");
  Play("tap \"Update\"\n wait-gone \"Fresh sprouts\" 1");
  EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST_F(AppServicesTest, AMalformedVersionShowsNothing) {
  Publish(1, "soon", "");
  Play("expect-not \"Fresh sprouts\"");
}

TEST_F(AppServicesTest, AnEmptyRemoteTextGivesTheBuiltInOneAndASecondCopyIsNotTheInstance) {
  session.NextSettings().remoteConfig = {{"bot_pvp", ""}, {"user_ids", "remote"}};
  Launch();
  // An empty value counts as missing, so the built-in JSON is returned; the key is spelt this way
  // in the data.
  EXPECT_TRUE(nlohmann::json::parse(AppServicesController::LoadPvpBotData()).contains("supperhard"));
  EXPECT_EQ(AppServicesController::LoadUserIds(), "remote");

  const Ref<AppServicesController> first = AppServicesController::Instance();
  Scenes::Survivors().AddChild("copy").Add<AppServicesController>();
  Play("wait 0.5");
  // Testing `first` as well keeps two null references from passing as equal.
  EXPECT_TRUE(first && AppServicesController::Instance() == first);
}

}  // namespace
}  // namespace qm
