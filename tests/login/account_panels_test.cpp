/*
 * Drives the account panels of the client by scripts of taps and waits: binding a guest, linking
 * by a scanned picture, changing the language, logging out and switching servers. Play runs a
 * script, and the tests then look at the requests sent, the stored preferences and the loaded
 * data. Faults are set before the tap that sends the request. Several tests first fetch some
 * storage, so that its disappearance afterwards proves something.
 */
#include "core/ui_controller.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "tests/login/account_test.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kBind[] = "/api/users/syncGuestAccount";
constexpr char kLink[] = "/api/users/linkAccount";
constexpr char kSwitch[] = "/api/auth/changeServer";

class AccountPanelsTest : public AccountTest {
 protected:
  // The preparation runs before the menu is awaited, so it is the place for preferences and
  // profiles that have to exist by then.
  void OpenSettings(std::string_view preparation) {
    Play(preparation);
    Play("wait-scene Menu\n wait 0.6\n tap #profile");
  }

  // Stops with the form complete but not yet sent. The caller taps #save itself, after noting the
  // gems or setting a fault.
  void FillBindingForm() {
    Play("pref accept_policy 1\n profile guest\n wait-scene Menu");
    Menu().ShowSaveDataPanel();
    Play(R"(wait 0.3
            tap #save
            wait-for "Please enter your one-time code"
            tap "Ok"
            wait 0.5
            tap #email
            type "keeper@example.com"
            tap #send
            tap "Ok"
            tap #code
            type-code keeper@example.com)");
  }

  void DropCode(std::string_view text) {
    const std::string picture = folder.Path() / "code.png";
    // Needs the qrencode program on the machine. The text stands in single quotes in a shell
    // command, so it must not contain one. A failed ASSERT leaves this helper only, and the test
    // goes on.
    ASSERT_EQ(std::system(fmt::format("qrencode -o {} '{}'", picture, text).c_str()), 0);
    Play("drop " + picture);
  }

  TemporaryFolder folder;
};

TEST_F(AccountPanelsTest, BindingGrantsItsGemsOnceAndReloadsTheStartData) {
  FillBindingForm();
  const int gems = User().gem;
  Play("tap #save\n wait-gone #email\n expect \"x100\"");
  EXPECT_EQ(User().email, "keeper@example.com");
  EXPECT_EQ(Logged(R"("sync_data_account ")"), 1);

  Play("tap #claim\n wait-gone \"Progress saved!\"\n tap #rewardPanel/claim\n wait-scene Loading 5\n wait-scene Menu");
  // The first load came with entering the menu, the second with claiming the gift.
  EXPECT_THAT(Sent(kStartData), SizeIs(2));
  EXPECT_EQ(User().gem, gems + 100);
}

TEST_F(AccountPanelsTest, ABindingAnswerWithoutAPlayerChangesNothing) {
  FillBindingForm();
  const auto user = Database().userInfo;
  for (const char* fault : {"no-data", "garbage"}) {
    // The form must stay open after a bad answer, which also lets the second round send it again
    // without filling it in anew.
    Play(fmt::format("fault {} {}\n tap #save\n wait 0.6\n expect #email\n expect-not #claim", kBind, fault));
  }
  EXPECT_THAT(Sent(kBind), SizeIs(2));
  EXPECT_EQ(Database().userInfo, user);
}

TEST_F(AccountPanelsTest, ARealQrPictureLinksAndReloadsTheMenu) {
  OpenSettings("profile veteran");
  Play("tap #scan\n wait-for \"Drop a picture\"\n wait 0.3");
  DropCode("quillmoor:link:1234");
  Play("wait-scene Loading 1\n wait-scene Menu");
  // The scanned text goes into the path, so each ":" arrives as "%3A".
  EXPECT_THAT(Sent(std::string(kLink) + "/quillmoor%3Alink%3A1234"), SizeIs(1));
  EXPECT_FALSE(Platform().qrScanner.Scanning());
}

TEST_F(AccountPanelsTest, AScannedTextStaysOneSegmentAndOutOfTheLog) {
  OpenSettings("profile veteran");
  std::string log;
  // Listens only from here on, so the lines written while the menu opened are not part of `log`.
  // The string is declared first and so outlives the listener that writes to it.
  const Log::Listener listener([&](LogLevel, std::string_view line) { log += line; });
  Play("tap #scan\n wait 0.5");
  // Unencoded, this text would step up to another route and begin a query. With "/" as "%2F" and
  // "?" as "%3F" it remains one segment.
  DropCode("../gacha/10?");
  Play("wait-for \"cannot be linked\" 1\n wait-gone #viewfinder 1\n tap \"Ok\"");
  ASSERT_THAT(Sent(kLink), SizeIs(1));
  EXPECT_THAT(Sent(kLink)[0].url, HasSubstr("/linkAccount/..%2Fgacha%2F10%3F?version="));
  EXPECT_THAT(log, Not(HasSubstr("gacha")));

  Play("wait 0.6\n tap #profile\n tap #scan\n wait 0.5");
  // Encoding cannot help here, as ".." has no character to replace and would still mean a step up.
  // No request may go out, so the count stays at 1.
  DropCode("..");
  Play("wait-gone #viewfinder 1");
  EXPECT_THAT(Sent(kLink), SizeIs(1));
  EXPECT_FALSE(Platform().qrScanner.Scanning());
}

TEST_F(AccountPanelsTest, AnUntouchedLanguagePanelConfirmsThePresentLanguageAndSurvivesAFailure) {
  OpenSettings("profile veteran");
  Localization::SetLocale("es");
  // The fault meets the first request only, so the same panel can be confirmed again. "Vale" is
  // the button of the error message in Spanish, the language set just above.
  Play("tap #language\n fault /api/users/setLanguage 500\n tap #confirm\n tap \"Vale\"");
  EXPECT_FALSE(Ui().IsLoading());
  Play("tap #confirm\n wait-scene Loading 1");
  EXPECT_THAT(Sent("/api/users/setLanguage/es"), SizeIs(2));
}

TEST_F(AccountPanelsTest, AfterALogoutTheNextPlayerFindsNoneOfTheStorageOfThePlayerBefore) {
  OpenSettings("profile veteran");
  Finish(Database().GetCrystalDatas());
  Finish(Database().GetChest());
  // Without these two checks, storage that was empty from the start would pass for storage that
  // was cleared.
  ASSERT_THAT(*Database().crystals, Not(IsEmpty()));
  ASSERT_THAT(*Database().chestDatas, Not(IsEmpty()));
  Play("tap #logout\n wait-scene Login\n wait 2\n tap #guest\n wait-scene Tutorial");
  EXPECT_THAT(*Database().crystals, IsEmpty());
  EXPECT_THAT(*Database().chestDatas, IsEmpty());
}

TEST_F(AccountPanelsTest, SwitchingToAKnownPlayerLoadsThatServersDataAndKeepsThePreferences) {
  // Writes a player on each server and ends on the first, which is where the menu then opens.
  OpenSettings("pref server_id 2\n profile veteran\n pref server_id 1\n profile veteran\n pref accept_policy 1");
  // What the storage fetched for the first server's player is not the second's.
  Finish(Database().GetChest());
  ASSERT_THAT(*Database().chestDatas, Not(IsEmpty()));
  // Drops the requests recorded so far, so that the later call sees those of the switch alone.
  NewRequests();
  Play("tap #server\n tap #serverRow:2\n wait-scene Loading 1\n wait-scene Menu");
  EXPECT_THAT(Sent(kStartData).back().url, testing::StartsWith(DomainOf(2)));
  EXPECT_THAT(*Database().chestDatas, IsEmpty());
  EXPECT_THAT(NewRequests(), testing::Contains(Subdirectory::GetItemList.path));
  EXPECT_EQ(Stored().GetInt("server_id"), 2);
  EXPECT_EQ(Stored().GetInt("accept_policy"), 1);
  EXPECT_EQ(Logged(R"("S2")"), 1);
}

TEST_F(AccountPanelsTest, SwitchingToAServerWithoutAPlayerStartsAfresh) {
  OpenSettings("profile veteran\n pref accept_policy 1");
  ExpectTutorialAfter("tap #server\n tap #serverRow:2");
  EXPECT_EQ(Stored().GetInt("server_id"), 2);
  // Unlike the switch to a known player, this one clears the preferences, but the new server's
  // number and token have to be stored.
  EXPECT_FALSE(Stored().HasKey("accept_policy"));
  EXPECT_EQ(Stored().GetSealed("token_login"), Api().GetToken());
}

TEST_F(AccountPanelsTest, ASwitchThatFailsLiftsTheVeilAndChangesNothing) {
  OpenSettings("profile veteran");
  const std::string token = Api().GetToken();
  for (const std::string_view fault : {"garbage", "no-data", "empty", "500", "hang"}) {
    Play(fmt::format("fault {} {}\n tap #server\n tap #serverRow:2\n wait 0.3", kSwitch, fault));
    // A request that hangs keeps the veil up, while the other faults have been answered by now.
    // Skipping 7 seconds takes the hanging one past its time limit, after which the veil must be
    // gone too.
    EXPECT_EQ(Ui().IsLoading(), fault == "hang") << fault;
    Play("skip 7\n wait 0.1\n expect-not \"Ok\"");
    EXPECT_FALSE(Ui().IsLoading() || Loader().IsLoading()) << fault;
  }
  Answer(kSwitch, R"({"message": "Closed for the winter"})", 604);
  Play("tap #server\n tap #serverRow:2\n wait-for \"Closed for the winter\" 1");

  // The status 604 with a message must count as an ordinary failure here. The client is still on
  // the first server, with its old token and data.
  EXPECT_FALSE(Api().IsMaintaining());
  EXPECT_EQ(Api().GetToken(), token);
  EXPECT_EQ(Api().GetGameServerDomain(), DomainOf(1));
  EXPECT_THAT(*Database().defaultItems, Not(IsEmpty()));
}

}  // namespace
}  // namespace qm
