/*
 * Drives the settings panel with scripted taps and canned server answers, then checks what is
 * shown, what was sent, and what the player's data and stored preferences hold. The SettingsPanel
 * fixture logs in, opens the menu and taps the profile before the test body runs, so its tests
 * start with the panel open. An answer has to be set before the tap that triggers its request, and
 * Sent then lists the requests made. Loading the database again shows whether a local change
 * matches what the server kept.
 */
#include "core/settings.h"
#include "core/tool_helper.h"
#include "engine/base/files.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/downloaded_image.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/settings/avatar_popup_controller.h"
#include "menu/settings/profile.h"
#include "menu/settings/reward_log_panel_controller.h"
#include "menu/settings/setting_panel_controller.h"
#include "menu/settings/share_link.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr char kRename[] = "/api/users/changename";
constexpr char kAvatar[] = "/api/users/changeavatar";
constexpr char kShorten[] = "/v1/shortLinks";
constexpr char kRewardLog[] = "/api/users/getRewardLog";

class SettingsPanel : public ShellTest {
 protected:
  void SetUp() override {
    LogIn();
    OpenMenu();
    Play("tap #profile");
  }
  // The name goes into the script as it is, between double quotes. The button is the node name of
  // the free or the paid choice, and the closing wait gives the request and the popup time to
  // finish.
  void Rename(std::string_view name, std::string_view button) {
    Play(fmt::format("tap #rename\n tap #newName\n type \"{}\"\n tap #{}\n wait 0.8", name, button));
  }
};

TEST_F(SettingsPanel, TheRewardLogNumbersTheServersRowsInItsOrder) {
  Answer(kRewardLog, R"({"data": [
      {"amount": 2.5, "activity": "Gem exchange: Gems", "createdAt": "2026-03-04T10:00:00Z"},
      {"amount": 100, "activity": "Battle won: Gold", "createdAt": "2025-12-31T23:00:00Z"}]})");
  Play("tap #rewardLog\n wait-for \"Gem exchange: Gems\"\n expect-not #loading");
  std::vector<std::string> rows;
  for (const Ref<RewardLogItemController>& row : FindAll<RewardLogItemController>()) {
    const auto text = [&](std::string_view name) { return row->GetNode().FindChild(name)->Get<Text>()->GetText(); };
    rows.push_back(fmt::format("{} {} {} {}", text("number"), text("date"), text("activity"), text("amount")));
  }
  // The search may return the rows in any order, so the number inside each row is what ties it to
  // the server's order: the first entry must read "1." and the second "2.".
  EXPECT_THAT(rows, UnorderedElementsAre("1. 03/04/2026 Gem exchange: Gems 2.5", "2. 12/31/2025 Battle won: Gold 100"));
  EXPECT_THAT(Sent(kRewardLog), SizeIs(1));
}

TEST_F(SettingsPanel, ARewardLogThatCannotBeReadIsEmpty) {
  // An empty list, a body that is not JSON and a refusal must all end the loading sign and leave
  // no row. The popup is closed after each, so that the next round opens it afresh.
  for (const auto* answer : {R"({"data": []})", "<html>", R"({"success": false})"}) {
    Answer(kRewardLog, answer);
    Play("tap #rewardLog\n wait-for \"Earned by\"\n wait 0.1\n expect-not #rewardLogRow\n expect-not #loading");
    Play("tap #reward_log/close\n wait-gone \"Earned by\"");
  }
}

TEST_F(SettingsPanel, RenamingBooksWhatTheServerDid) {
  Rename("<color=red>Tom", "free");
  EXPECT_THAT(*Sent(kRename).at(0).body, HasSubstr("Tom"));
  // The tag shows as plain characters instead of colouring the name, and the name shows in lower
  // case although the request carried the capital T.
  Play("expect \"<color=red>tom\"\n expect-not #newName");

  Rename("Ñu Moss", "paid");
  Play("expect \"11,950\"");
  // A copy, because User() gives access to the live data, which the reload is about to refresh.
  const UserData booked = User();
  Finish(Database().LoadData());
  EXPECT_EQ(booked.name, User().name);
  EXPECT_EQ(booked.gem, User().gem);
  EXPECT_EQ(booked.changeNameCount, User().changeNameCount);
}

TEST_F(SettingsPanel, ARenameThatIsRefusedOrUnaffordableChangesNothing) {
  User().changeNameCount = 1;
  // Exactly the price, so the rename is affordable and does reach the server; the refusal must
  // then leave both name and gems alone.
  User().gem = Config().renamePrice;
  Answer(kRename, R"({"success": false})");
  Rename("refused", "paid");
  EXPECT_EQ(User().name, "old heather");
  EXPECT_EQ(User().gem, Config().renamePrice);

  // One gem short of the price: the panel must turn this down itself, so the count of requests
  // below stays at one.
  --User().gem;
  Rename("too dear", "paid");
  Play("expect \"enough gems\"");
  EXPECT_THAT(Sent(kRename), SizeIs(1));
}

TEST_F(SettingsPanel, AnAvatarIsBookedOnlyOnceItIsAccepted) {
  Play("tap #pencil\n tap #portrait:6");
  EXPECT_THAT(Sent(kAvatar), IsEmpty());
  // Three ways of not accepting: data is false, data is true but success is false, and neither
  // field is there. The worn avatar must survive each.
  for (const char* refusal : {R"({"data": false})", R"({"success": false, "data": true})", "{}"}) {
    Answer(kAvatar, refusal);
    Play("tap #confirm\n wait 0.1");
    EXPECT_EQ(User().Avatar(), "101_3");
  }
  // No refusal is set for this tap, so the change goes through and must reach the player's data,
  // the stored preference and the server alike.
  Play("tap #confirm\n wait 0.1");
  const std::string worn = User().Avatar();
  EXPECT_NE(worn, "101_3");
  EXPECT_EQ(Platform().preferences.GetString("avatar_id"), worn);
  Finish(Database().LoadData());
  EXPECT_EQ(User().Avatar(), worn);
}

TEST(AvatarOrder, PutsTheUnlockedFirst) {
  const auto unlocked = [](const std::string& id) { return id == "B" || id == "D"; };
  // Only the unlocked keep their order. The locked ones come out as if each unlocked entry were
  // swapped into the next front place: B with A gives B A C D E, then D with A gives B D C A E.
  EXPECT_THAT(AvatarPopupController::SortIcon({"A", "B", "C", "D", "E"}, unlocked),
              ElementsAre("B", "D", "C", "A", "E"));
}

TEST_F(SettingsPanel, TheShareLinkFallsBackToItsLongForm) {
  // The ampersand shows whether the code is escaped; left bare in the link, it would end the
  // parameter after "a".
  User().refCode = "a&b";
  const std::string longLink = LongShareLink(User().refCode);
  EXPECT_THAT(longLink, HasSubstr("?qmref%3Da%26b&apn="));
  EXPECT_THAT(longLink, HasSubstr("+'a%26b'+"));

  const std::string copy = "tap #referral/copy\n wait 0.2\n";
  Play(copy + "expect \"Copied!\"\n wait 1\n expect-not \"Copied!\"");
  EXPECT_THAT(ToolHelper::Clipboard(), StartsWith(GameSettings().shortenerDomain));
  // With an empty key the next check would look for "?key=" alone and pass whatever key was sent.
  ASSERT_FALSE(GameSettings().shortenerKey.empty());
  EXPECT_THAT(Sent(kShorten).at(0).url, HasSubstr("?key=" + GameSettings().shortenerKey));

  // A failed request still puts the long link on the clipboard but shows no "Copied!", unlike a
  // successful answer without a link, further down.
  Answer(kShorten, "{}", 500);
  Play(copy + "expect-not \"Copied!\"");
  EXPECT_EQ(ToolHelper::Clipboard(), longLink);

  // The step before left the same long link here, so without clearing it the last check could pass
  // with nothing copied.
  ToolHelper::SetClipboard("");
  Answer(kShorten, "{}");
  Play(copy + "expect \"Copied!\"");
  EXPECT_EQ(ToolHelper::Clipboard(), longLink);
}

TEST_F(SettingsPanel, TheFlagIsTheCountrysInLowerCaseOrTheUnknownOne) {
  const auto panel = FindFirst<SettingPanelController>();
  const auto images = panel->GetNode().GetAllInChildren<Image>();
  // The result is an iterator into images, so that list has to stay alive for as long as flag is
  // used.
  const auto flag = std::ranges::find(images, "flag", [](const Ref<Image>& image) { return image->GetNode().Name(); });
  ASSERT_NE(flag, images.end());
  for (const auto& [country, shown] : {std::pair{"ES", "icons/flag/es"}, {"", "icons/flag/unknow"}}) {
    User().country = country;
    panel->InitPanel();
    EXPECT_EQ((*flag)->GetPicture().Id(), shown) << country;
  }
}

TEST_F(SettingsPanel, ASoundSwitchStoresNoneOrAll) {
  for (const float volume : {0.f, 1.f}) {
    Play("tap #music");
    // The 0.5 is what a missing key reads as, so the sound check below proves that nothing was
    // stored for it. The first tap on the music switch stores 0, the second 1.
    EXPECT_EQ(Platform().preferences.GetFloat("music_audio", 0.5f), volume);
    EXPECT_EQ(Platform().preferences.GetFloat("sfx_audio", 0.5f), 0.5f);
  }
  Play("tap #Overlay/close\n wait-gone #logout 1\n wait 0.3\n tap #profile\n tap #sound\n expect-not #bind");
  EXPECT_EQ(Platform().preferences.GetFloat("sfx_audio", 0.5f), 0);
}

TEST_F(SettingsPanel, AProfilePictureComesOnlyFromTheWeb) {
  constexpr char kOneRedPixel[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90\x77\x53\xde"
      "\0\0\0\x0cIDAT\x78\x9c\x63\xf8\xcf\xc0\0\0\x03\x01\x01\0\xc9\xfe\x92\xef\0\0\0\0IEND\xae\x42\x60\x82";
  const auto profile = Template("menu/settings/profile").Instantiate<Profile>(Menu().OverlayCanvas());
  const auto photo = profile->GetNode().GetInChildren<DownloadedImage>();
  const std::string address = GameSettings().accountDomain + "/face.png";

  Finish(profile->Init("Morwenna", "77", "file:///face.png"));
  EXPECT_THAT(Sent("/face.png"), IsEmpty());
  Answer("/face.png", "not a picture");
  Finish(profile->Init("Morwenna", "77", address));
  EXPECT_FALSE(photo->HasPicture());

  // The length is given because the data holds zero bytes, at which a string built from the
  // pointer alone would stop; the minus one drops the literal's own terminator.
  Answer("/face.png", std::string(kOneRedPixel, sizeof kOneRedPixel - 1));
  Finish(profile->Init("Morwenna", "77", address));
  EXPECT_TRUE(photo->HasPicture());
  Play("expect \"Morwenna\"\n expect \"ID: 77\"");
}

/// The kit's least size, in pixels of the design, for every text in view.
void ExpectNoTextBelowTheKitsLeast(std::string_view when) {
  constexpr float kLeast = 24;
  for (const Ref<Text>& text : FindAll<Text>()) {
    if (!text->GetNode().IsActive() || text->GetText().empty()) continue;
    // Size times the length of the node's x axis on screen gives window pixels, and dividing by
    // the canvas's factor turns them into design pixels. A size of 30 in a node scaled by 0.8
    // comes to 24 and just passes, whatever the window.
    const float shown = text->ShownSize() * glm::length(LocalToScreen(text->GetNode()).x) /
                        Canvas::RootOf(text->GetNode())->ScaleFactor();
    EXPECT_GE(shown + 0.01f, kLeast) << when << ": " << text->GetNode().Path() << " \"" << text->GetText() << '"';
  }
}

using TextSizes = ShellTest;

TEST_F(TextSizes, TheSettingsAndTheEnergyCountdownKeepToTheKitsLeast) {
  LogIn();
  // Set before the menu opens, so that the refill countdown is showing when the texts are
  // measured.
  Database().energyData->SetEnergy(10);
  Database().energyData->recuperateEnergyTime = 7200;
  OpenMenu();
  Play("tap #profile\n wait 1\n expect #refillTime");
  ExpectNoTextBelowTheKitsLeast("en");
  // Confirming the language goes through the Loading scene and back to the menu, so the panel has
  // to be opened again.
  Play(R"(tap #language
          tap #spanish
          tap #confirm
          wait-scene Loading
          wait-scene Menu
          wait 1
          tap #profile
          wait 1)");
  ExpectNoTextBelowTheKitsLeast("es");
}

/// Nothing opens the profile header, so scripts/look photographs it from here, into the folder of QUILLMOOR_LOOK.
TEST_F(SettingsPanel, DISABLED_LookAtTheProfileHeader) {
  const char* folder = std::getenv("QUILLMOOR_LOOK");
  if (!folder) GTEST_SKIP() << "QUILLMOOR_LOOK names no folder";
  const std::filesystem::path out = folder;
  // The shot of the current screen doubles as the face picture that the server answers with below.
  Play(fmt::format("shot {}", (out / "face.png").string()));
  const auto face = ReadFile(out / "face.png");
  ASSERT_TRUE(face);

  const auto profile = Template("menu/settings/profile").Instantiate<Profile>(Menu().OverlayCanvas());
  const std::string address = GameSettings().accountDomain + "/face.png";
  Answer("/face.png", *face);
  Finish(profile->Init("<i>morwenna</i>!", "10428001", address));
  for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {960, 720}}) {
    Play(fmt::format("window {} {}\n wait 0.5\n shot {}", width, height,
                     (out / fmt::format("profile-{}x{}.png", width, height)).string()));
  }
}

}  // namespace
}  // namespace qm
