#include "core/settings.h"
#include "core/tool_helper.h"
#include "engine/services/services.h"
#include "engine/ui/downloaded_image.h"
#include "engine/ui/image.h"
#include "menu/settings/avatar_popup_controller.h"
#include "menu/settings/profile.h"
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

constexpr char kRename[] = "/api/users/changename";
constexpr char kAvatar[] = "/api/users/changeavatar";
constexpr char kShorten[] = "/v1/shortLinks";

class SettingsPanel : public ShellTest {
 protected:
  void SetUp() override {
    LogIn();
    OpenMenu();
    Play("tap #profile");
  }
  void Rename(std::string_view name, std::string_view button) {
    Play(fmt::format("tap #rename\n tap #newName\n type \"{}\"\n tap #{}\n wait 0.8", name, button));
  }
};

TEST_F(SettingsPanel, RenamingBooksWhatTheServerDid) {
  Rename("<color=red>Tom", "free");
  EXPECT_THAT(*Sent(kRename).at(0).body, HasSubstr("Tom"));
  Play("expect \"<color=red>tom\"\n expect-not #newName");

  Rename("Ñu Moss", "paid");
  Play("expect \"11,950\"");
  const UserData booked = User();
  Finish(Database().LoadData());
  EXPECT_EQ(booked.name, User().name);
  EXPECT_EQ(booked.gem, User().gem);
  EXPECT_EQ(booked.changeNameCount, User().changeNameCount);
}

TEST_F(SettingsPanel, ARenameThatIsRefusedOrUnaffordableChangesNothing) {
  User().changeNameCount = 1;
  User().gem = Config().renamePrice;
  Answer(kRename, R"({"success": false})");
  Rename("refused", "paid");
  EXPECT_EQ(User().name, "old heather");
  EXPECT_EQ(User().gem, Config().renamePrice);

  --User().gem;
  Rename("too dear", "paid");
  Play("expect \"enough gems\"");
  EXPECT_THAT(Sent(kRename), SizeIs(1));
}

TEST_F(SettingsPanel, AnAvatarIsBookedOnlyOnceItIsAccepted) {
  Play("tap #pencil\n tap #portrait:6");
  EXPECT_THAT(Sent(kAvatar), IsEmpty());
  for (const char* refusal : {R"({"data": false})", R"({"success": false, "data": true})", "{}"}) {
    Answer(kAvatar, refusal);
    Play("tap #confirm\n wait 0.1");
    EXPECT_EQ(User().Avatar(), "101_3");
  }
  Play("tap #confirm\n wait 0.1");
  const std::string worn = User().Avatar();
  EXPECT_NE(worn, "101_3");
  EXPECT_EQ(Platform().preferences.GetString("avatar_id"), worn);
  Finish(Database().LoadData());
  EXPECT_EQ(User().Avatar(), worn);
}

TEST(AvatarOrder, PutsTheUnlockedFirst) {
  const auto unlocked = [](const std::string& id) { return id == "B" || id == "D"; };
  EXPECT_THAT(AvatarPopupController::SortIcon({"A", "B", "C", "D", "E"}, unlocked),
              ElementsAre("B", "D", "C", "A", "E"));
}

TEST_F(SettingsPanel, TheShareLinkFallsBackToItsLongForm) {
  User().refCode = "a&b";
  const std::string longLink = LongShareLink(User().refCode);
  EXPECT_THAT(longLink, HasSubstr("?qmref%3Da%26b&apn="));
  EXPECT_THAT(longLink, HasSubstr("+'a%26b'+"));

  const std::string copy = "tap #referral/copy\n wait 0.2\n";
  Play(copy + "expect \"Copied!\"\n wait 1\n expect-not \"Copied!\"");
  EXPECT_THAT(ToolHelper::Clipboard(), StartsWith(GameSettings().shortenerDomain));

  Answer(kShorten, "{}", 500);
  Play(copy + "expect-not \"Copied!\"");
  EXPECT_EQ(ToolHelper::Clipboard(), longLink);

  ToolHelper::SetClipboard("");
  Answer(kShorten, "{}");
  Play(copy + "expect \"Copied!\"");
  EXPECT_EQ(ToolHelper::Clipboard(), longLink);
}

TEST_F(SettingsPanel, TheFlagIsTheCountrysInLowerCaseOrTheUnknownOne) {
  const auto panel = FindFirst<SettingPanelController>();
  const auto images = panel->GetNode().GetAllInChildren<Image>();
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

  Answer("/face.png", std::string(kOneRedPixel, sizeof kOneRedPixel - 1));
  Finish(profile->Init("Morwenna", "77", address));
  EXPECT_TRUE(photo->HasPicture());
  Play("expect \"Morwenna\"\n expect \"ID: 77\"");
}

}  // namespace
}  // namespace qm
