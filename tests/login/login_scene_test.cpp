/*
 * Plays scripted taps on the Login scene and checks the requests that go out, the preferences that
 * are stored and the scene that follows. The fixture launches the game and opens the scene, or the
 * panel behind #hasAccount, and the tests then read the traffic through Sent and BodyOf. Canned
 * answers and faults have to be set before the tap that sends the request. Guest logins, e-mail
 * logins with a code, the choice of server and failing answers are covered.
 */
#include "login/account.h"
#include "tests/login/account_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kGuestLogin[] = "/api/auth/loginIncognito";
constexpr char kEmailLogin[] = "/api/auth/loginWithEmail";
constexpr char kCodeRequest[] = "/api/auth/requestOtp";
constexpr char kPushToken[] = "/api/users/registerFCMToken";

class LoginSceneTest : public AccountTest {
 protected:
  // The preparation is handed to Launch, so preferences are in place before the scene starts and
  // reads them.
  void OpenScene(std::string_view preparation = "") {
    Launch(preparation);
    Play("scene Login\n wait 0.1");
  }
  // The default accepts the policy, without which #logIn sends no e-mail login. A test that passes
  // its own preparation replaces this default and starts with the policy unaccepted.
  void OpenPanel(std::string_view preparation = "pref accept_policy 1") {
    OpenScene(preparation);
    Play("tap #hasAccount");
  }
  void Fill(std::string_view field, std::string_view text) { Play(fmt::format("tap #{}\n type \"{}\"", field, text)); }
};

TEST_F(LoginSceneTest, TheGuestButtonOpensTheTutorialOnTheChosenServerEvenForAKnownGuest) {
  session.NextSettings().pushToken = "push-1";
  OpenScene();
  // A tap on row 1 leaves the list open even after half a second, while row 2 closes it and
  // changes the name on the screen.
  Play(R"(expect "ver: 1.0.0.1"
          tap #server
          tap #serverRow:1
          wait 0.5
          expect #servers
          tap #serverRow:2
          wait-gone #servers
          expect "Misty Loch")");
  // Set to true beforehand, so that finding it false at the end proves that the login cleared it.
  Loader().SetHasLoadStartData(true);
  AnswerData(kGuestLogin, R"({"isNew": false, "accessToken": "known"})");
  ExpectTutorialAfter("tap #guest");

  EXPECT_THAT(Sent(kGuestLogin), SizeIs(1));
  EXPECT_EQ(BodyOf(kGuestLogin), nlohmann::json({{"deviceId", Platform().device.Id()}, {"serverUrl", DomainOf(2)}}));
  EXPECT_EQ(Api().GetGameServerDomain(), DomainOf(2));
  EXPECT_EQ(Stored().GetSealed("token_login"), "known");
  EXPECT_FALSE(Loader().HasLoadStartData());
  EXPECT_EQ(BodyOf(kPushToken), nlohmann::json({{"os", 2}, {"token", "push-1"}}));
  EXPECT_EQ(Logged(R"("play_guest_account ")"), 1);
  EXPECT_EQ(Logged(R"("S2")"), 1);
}

TEST_F(LoginSceneTest, ALoginThatBringsNoAccountLeavesTheScreenUsable) {
  OpenScene();
  for (const char* fault : {"garbage", "no-data", "empty"}) {
    // Three rounds of two taps make six taps but three requests: the second tap of a pair is
    // ignored while the first login is under way, and the next round shows that the button works
    // again.
    Play(fmt::format("fault {} {}\n tap #guest\n tap #guest\n wait 0.6", kGuestLogin, fault));
    EXPECT_FALSE(Loader().IsLoading()) << fault;
  }
  EXPECT_THAT(Sent(kGuestLogin), SizeIs(3)) << "a double tap counts once";
  EXPECT_THAT(Sent(kPushToken), IsEmpty());
  EXPECT_EQ(Api().GetToken(), "");
}

TEST_F(LoginSceneTest, ChoosingAServerOrStartingTheSceneEndsMaintenance) {
  OpenScene();
  for (const char* steps : {"tap #server\n tap #serverRow:2\n wait 0.5", "scene Login\n wait 0.1"}) {
    Play(fmt::format("fault {} 602\n tap #guest\n tap \"Ok\"\n wait 0.5", kGuestLogin));
    // Without this check the expectation below could pass although maintenance had never begun.
    ASSERT_TRUE(Api().IsMaintaining());
    Play(steps);
    EXPECT_FALSE(Api().IsMaintaining()) << steps;
  }
}

TEST_F(LoginSceneTest, ASessionThatEndsInAPausedBattleLeavesTheLoginUsable) {
  Play("profile new\n battle 1 1\n tap #pause\n fault /api/items 401");
  // The 401 arrives while the battle is paused. Both later taps on #guest have to reach the
  // server, hence two requests, although each login comes back empty.
  Api().GetDataFromServer(Subdirectory::GetItemList);
  Play(fmt::format(R"(tap "Ok"
                      wait-scene Login
                      fault {0} empty
                      tap #guest
                      wait 0.6
                      fault {0} empty
                      tap #guest)",
                   kGuestLogin));
  EXPECT_THAT(Sent(kGuestLogin), SizeIs(2));
}

TEST_F(LoginSceneTest, TheTokenIsStoredWithItsOwnServerEvenIfAnotherIsPickedMeanwhile) {
  OpenScene();
  Account::LogInAsGuest(Account::Adopt);
  // The login is already under way for server 1 when the preference changes to 2. Once the answer
  // is in, the preference has to be 1 again, since the token belongs to that server.
  Stored().SetInt("server_id", 2);
  Play("wait 0.2");
  EXPECT_NE(Api().GetToken(), "");
  EXPECT_EQ(Stored().GetInt("server_id"), 1);
}

TEST_F(LoginSceneTest, AServerThatTheTextsDoNotKnowGoesByItsKey) {
  OpenScene();
  Settings settings = GameSettings();
  // The list has to show this name as it stands, because no text exists for it.
  settings.servers.at(1).name = "Far Shore";
  SetGameSettings(settings);
  Play("tap #server\n wait-for \"Far Shore\" 1");
}

TEST_F(LoginSceneTest, ANewAddressStartsAfreshAndSendsTheCodeOfTheLink) {
  session.SetDeepLink("https://q.example/?link=x%3Fqmref%3DAB12%26b");
  // This preparation leaves out accept_policy, so the first #logIn is held back. The login is to
  // keep server_id and to drop avatar_id.
  OpenPanel("pref server_id 2\n pref avatar_id 7");
  Fill("email", "fresh@example.com");
  // The code from the link is shown as it is, so there is no input for another one.
  Play(R"(expect "AB12"
          expect-not #referralInput
          tap #send
          tap "Ok"
          tap #code
          type-code fresh@example.com
          tap #logIn
          tap #readPolicy)");
  EXPECT_THAT(Sent(kEmailLogin), IsEmpty()) << "the policy has not been accepted";
  EXPECT_THAT(OpenedUrls(), ElementsAre(GameSettings().privacyPolicyUrl));

  ExpectTutorialAfter("tap #policy\n tap #logIn");
  EXPECT_EQ(BodyOf(kEmailLogin)["refFrom"], "AB12");
  EXPECT_FALSE(Stored().HasKey("avatar_id"));
  // Gone as well, although #policy was tapped a moment ago; server_id stays at 2.
  EXPECT_FALSE(Stored().HasKey("accept_policy"));
  EXPECT_EQ(Stored().GetInt("server_id"), 2);
  EXPECT_NE(Stored().GetSealed("token_login"), "");
  EXPECT_EQ(Logged("play_with_email"), 1);
}

TEST_F(LoginSceneTest, AReferralCodeIsAskedForUntilOneLoginHasBeenTried) {
  OpenPanel();
  // A tap on #logIn with blank fields does not count as a try: the referral input is still there
  // to be filled below.
  Play("tap #logIn\n wait-for \"Check your e-mail\"\n tap \"Ok\"\n wait 0.5");
  Fill("email", "a@example.com");
  Fill("code", "000000");
  Fill("referralInput", "FRIEND");
  Play("tap #logIn\n wait-for \"This code is wrong\"\n tap \"Ok\"");
  EXPECT_THAT(Sent(kEmailLogin), SizeIs(1));
  EXPECT_EQ(BodyOf(kEmailLogin)["refFrom"], "FRIEND");
  // The login was refused, yet it counts as tried, so the reopened panel no longer asks for a
  // referral.
  Play("tap #close\n wait 0.5\n tap #hasAccount\n wait-for #email\n expect-not #referral");
}

TEST_F(LoginSceneTest, TheSendButtonGivesWayToACountdown) {
  OpenPanel();
  Play("tap #send\n wait-for \"valid e-mail address\"\n tap \"Ok\"");
  Fill("email", "señor@example.com");
  Play(fmt::format("expect \"{}\"", session.Game().Server()->OutboxFolder().string()));
  // From 120 s, skipping 100 leaves about 20, and within 11 s the count reaches 10. Skipping 60
  // more overshoots by about 50 s, which has to show as "0s" and not as a text with "-5" such as
  // "-50s", before the button returns.
  Play(R"(tap #send
          expect "120s"
          expect-not #send
          tap "Ok"
          skip 100
          wait-for "10s" 11
          skip 60
          wait-for "0s" 1
          expect-not "-5"
          wait-for #send 1.1
          expect-not #countdown)");
  ASSERT_THAT(Sent(kCodeRequest), SizeIs(1));
  // The address is part of the path: ñ goes out as its UTF-8 bytes %C3%B1, while @ stays as it is.
  EXPECT_THAT(Sent(kCodeRequest)[0].url, EndsWith("/requestOtp/se%C3%B1or@example.com?serverUrl=" + DomainOf(1)));
  EXPECT_THAT(Sent(kCodeRequest)[0].headers, SizeIs(1));

  // Enter in the code field ends the second countdown early and brings the button back.
  Play("tap #send\n tap \"Ok\"\n tap #code\n key enter\n expect #send\n expect-not #countdown");
}

TEST_F(LoginSceneTest, ARefusedCodeRequestBringsTheButtonBackAndOnlySomeExplainThemselves) {
  OpenPanel();
  Fill("email", "a@example.com");
  Answer(kCodeRequest, R"({"message": "Broken"})", 500);
  // The message of a 500 is kept from the player, whereas that of the 404 below is shown.
  Play("tap #send\n wait 0.3\n expect #send\n expect-not \"Broken\"");
  Answer(kCodeRequest, R"({"message": "No such player"})", 404);
  Play("tap #send\n wait 0.3\n expect #send\n expect \"No such player\"\n tap \"Ok\"");

  // The failure may come when the panel is gone.
  Play(fmt::format("fault {} hang\n tap #send\n tap #code\n tap #close\n wait 1\n skip 40\n wait 0.1", kCodeRequest));
}

TEST_F(LoginSceneTest, AnEmptyAddressIsNotTheTestAccount) {
  OpenPanel();
  // The address stays blank and no test account has been set, so merely comparing the two could
  // match and log in as a guest.
  Fill("code", "1");
  Play("tap #logIn\n wait 0.3");
  EXPECT_THAT(Sent(kGuestLogin), IsEmpty());
  EXPECT_EQ(Api().GetToken(), "");
}

TEST_F(LoginSceneTest, TheTestAccountIsThisDevicesGuestWhoNextTimeGoesToTheMenu) {
  session.NextSettings().testAccount = "test@example.com";
  OpenPanel();
  Fill("email", "test@example.com");
  Fill("code", "1");
  ExpectTutorialAfter("tap #logIn");
  EXPECT_THAT(Sent(kEmailLogin), IsEmpty());

  // The first login led to the tutorial; after a restart the same guest has to reach the menu,
  // this time through #continueAsGuest.
  Play("restart");
  OpenPanel();
  Play("tap #continueAsGuest\n wait-scene Menu");
  EXPECT_EQ(Logged("click_login_button"), 0);
}

}  // namespace
}  // namespace qm
