/*
 * Checks how the local server signs players in, mails codes, binds guests to an address and guards
 * its side services. Auth sends a sign-in to the account service and names the game server by
 * serverId; Enter keeps the token from the answer, and later requests are made as that player.
 * Codes are read from the mail files that the server writes to its outbox. The fixture's clock,
 * now, lets a test pass the time without waiting.
 */
#include "engine/base/files.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class AccountsTest : public ServerTest {
 protected:
  // serverId counts from 1 and the list from 0, hence the - 1. The body is taken by value, so
  // adding the server's address does not alter the caller's object.
  Answer Auth(const std::string& route, Json body) const {
    body["serverUrl"] = server->Settings().servers.at(serverId - 1).domain;
    return Send(server->Settings().accountDomain + "/api/auth/" + route, body.dump());
  }

  /// Takes the answer's token, and says whether the player is new.
  bool Enter(const Answer& answer) {
    // Replaces the token of whoever was signed in before. A refused answer has no token to give,
    // so at() throws and the test fails here.
    token = DataOf(answer).at("accessToken");
    return DataOf(answer).at("isNew");
  }

  Answer AsGuest(const std::string& device) const { return Auth("loginIncognito/", {{"deviceId", device}}); }
  Answer WithCode(const std::string& email, const std::string& code) const {
    return Auth("loginWithEmail", {{"email", email}, {"otp", code}});
  }

  int AskForCode(const std::string& email) const {
    return Send(server->Settings().accountDomain + "/api/auth/requestOtp/" + email + "?serverUrl=x").status;
  }
  std::string MailedCode(const std::string& email) const {
    const std::string mail = ReadFile(server->OutboxFolder() / (email + ".txt")).value();
    // The code is the first line of the mail. Without a line break, the whole text would be taken.
    return mail.substr(0, mail.find('\n'));
  }
  std::string NewCode(const std::string& email) const {
    EXPECT_EQ(AskForCode(email), 200);
    return MailedCode(email);
  }
};

TEST_F(AccountsTest, ADeviceHasOnePlayerOnEachServer) {
  EXPECT_TRUE(Enter(AsGuest("device")));
  // A player's id is what the test goes by: the same device must meet the same id again, and
  // another server must give a different one.
  const Json first = User()["id"];
  EXPECT_FALSE(Enter(AsGuest("device")));
  EXPECT_EQ(User()["id"], first);

  serverId = 2;
  // A token belongs to one server. The one from server 1 is refused here until changeServer trades
  // it for a token of server 2.
  EXPECT_EQ(Send(GameUrl("/api/users/heros")).status, 401);
  EXPECT_EQ(Auth("changeServer", {{"accessToken", "forged"}}).status, 401);
  EXPECT_TRUE(Enter(Auth("changeServer", {{"accessToken", token}})));
  EXPECT_NE(User()["id"], first);

  serverId = 1;
  // Going back finds the first player again instead of opening a third.
  EXPECT_FALSE(Enter(Auth("changeServer", {{"accessToken", token}})));
  EXPECT_EQ(User()["id"], first);
  EXPECT_TRUE(Enter(AsGuest("another device")));
}

TEST_F(AccountsTest, AnAccountIsOpenedInTheLanguageSetForNewOnesAndKeepsItsOwn) {
  EXPECT_TRUE(Enter(AsGuest("english device")));
  EXPECT_EQ(User()["lang"], "en");
  // Changes only accounts opened from now on; the English player signs in again and keeps "en".
  server->OpenAccountsIn("es");
  EXPECT_FALSE(Enter(AsGuest("english device")));
  EXPECT_EQ(User()["lang"], "en");
  EXPECT_TRUE(Enter(AsGuest("spanish device")));
  EXPECT_EQ(User()["lang"], "es");
}

TEST_F(AccountsTest, ACodeOpensItsOwnAddressOnce) {
  // The profile has to exist before the sign-in, so that the address leads to a player who is not
  // new.
  server->WriteProfile("veteran");
  const std::string email = LocalServer::ProfileEmail("veteran");
  const std::string code = NewCode(email);
  // Neither the foreign address nor the wrong code uses the real code up, for it still works
  // below.
  EXPECT_EQ(WithCode("other@example.com", code).status, 400);
  EXPECT_EQ(WithCode(email, "wrong").status, 400);

  // Capital letters in an address make no difference.
  EXPECT_FALSE(Enter(WithCode("Veteran@Example.com", code)));
  EXPECT_EQ(User()["nextChapter"], 4);
  EXPECT_EQ(WithCode(email, code).status, 400);
}

TEST_F(AccountsTest, ACodeExpiresAndHasFiveTries) {
  const std::string email = "ann@example.com";
  const auto afterWrongTries = [&](int tries) {
    const std::string code = NewCode(email);
    for (int i = 0; i < tries; ++i) WithCode(email, "wrong");
    return WithCode(email, code).status;
  };
  // After four wrong tries the right code is the fifth and still passes. After five wrong ones
  // even the right code is refused. Each call asks for a new code, and the tries are counted
  // afresh for it.
  EXPECT_EQ(afterWrongTries(4), 200);
  EXPECT_EQ(afterWrongTries(5), 400);

  const std::string code = NewCode(email);
  // The code is already expired at exactly 600 seconds.
  now += 600;
  EXPECT_EQ(WithCode(email, code).status, 400);
}

TEST_F(AccountsTest, AnAddressCannotLeaveTheOutbox) {
  // An address becomes the name of a mail file, so it must not carry a path. The cases are an
  // encoded slash, an encoded zero byte, a text without @ and a percent sign with only one digit
  // after it.
  for (const char* email : {"..%2Fann@example.com", "ann%00@example.com", "ann", "ann@example.com%2"}) {
    EXPECT_EQ(AskForCode(email), 400) << email;
  }
  EXPECT_TRUE(std::filesystem::is_empty(server->OutboxFolder()));
}

TEST_F(AccountsTest, BindingPaysOnceAndMovesTheGuestToTheAddress) {
  server->WriteProfile("new");
  Enter(AsGuest("device"));
  const Json guest = User();
  // This address already belongs to a player, so a guest may not bind to it. The next line shows
  // that even a valid code does not change that.
  ExpectRefused("/api/users/requestSyncGuestAccount/new@example.com");
  ExpectRefused("/api/users/syncGuestAccount", Json{{"email", "new@example.com"}, {"otp", NewCode("new@example.com")}});

  const std::string email = "ann@example.com";
  Get("/api/users/requestSyncGuestAccount/" + email);
  ExpectRefused("/api/users/syncGuestAccount", Json{{"email", email}, {"otp", "wrong"}});
  const Json bound = Post("/api/users/syncGuestAccount", {{"email", email}, {"otp", MailedCode(email)}});
  EXPECT_EQ(bound["email"], email);
  // The bonus is added once to the gems the guest had before; the player is otherwise carried
  // over.
  EXPECT_EQ(bound["gem"], guest["gem"].get<int>() + Load()["config"]["bonusSyncData"].get<int>());
  // A bound player can't be bound again, even with a fresh and valid code for another address.
  ExpectRefused("/api/users/syncGuestAccount", Json{{"email", "bo@example.com"}, {"otp", NewCode("bo@example.com")}});

  EXPECT_FALSE(Enter(WithCode(email, NewCode(email))));
  EXPECT_EQ(User(), bound);
  // The device is free again after the binding, so signing in with it opens a new player.
  EXPECT_TRUE(Enter(AsGuest("device")));
}

TEST_F(AccountsTest, OnlyALinkCodeLinks) {
  Become("new");
  // The encoded slash belongs to the code and must not split the path. The second text decodes to
  // a path and not to a link code, so it is refused in the body of the answer.
  EXPECT_EQ(Send(GameUrl("/api/users/linkAccount/quillmoor%3Alink%3Aa%2Fb")).body["success"], true);
  EXPECT_EQ(Send(GameUrl("/api/users/linkAccount/..%2Fheros")).body["success"], false);
}

TEST_F(AccountsTest, NoSecretIsStoredInTheClearOrOpenToOthers) {
  Enter(AsGuest("secret-device"));
  // Leaves a mail in the outbox, so that the walk below covers that file too.
  NewCode("ann@example.com");
  using std::filesystem::perms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    // Folders are checked as well as files, but only regular files are read for the token and the
    // device's name.
    EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
    const std::string contents = entry.is_regular_file() ? ReadFile(entry).value() : "";
    EXPECT_EQ(contents.find(token), std::string::npos) << entry;
    EXPECT_EQ(contents.find("secret-device"), std::string::npos) << entry;
  }
}

TEST_F(AccountsTest, TrackingAndTheShortenerCheckTheirOwnCredentials) {
  const ClientSettings& settings = server->Settings();
  const std::string event = R"({"name": "1_1", "value": "start"})";
  Become("new");
  // The game's token means nothing to the tracking service, which accepts only one from its own
  // login.
  EXPECT_EQ(Send(settings.trackingDomain + "/api/user/event", event).status, 401);
  token = Send(settings.trackingDomain + "/api/auth/login", R"({"deviceId": "device"})").body.at("accessToken");
  EXPECT_EQ(Send(settings.trackingDomain + "/api/user/event", event).status, 200);

  const std::string shorten = settings.shortenerDomain + "/v1/shortLinks?key=";
  const std::string link = R"({"longDynamicLink": "https://example.com/?link=long"})";
  // The shortener looks at the key in the address, so a wrong key is refused however good the link
  // is.
  EXPECT_EQ(Send(shorten + "wrong", link).status, 401);
  EXPECT_THAT(Send(shorten + settings.shortenerKey, link).body.value("shortLink", ""),
              testing::StartsWith(settings.shortenerDomain));
}

}  // namespace
}  // namespace qm::localserver
