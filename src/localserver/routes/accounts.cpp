// Logging in, switching servers, binding a guest to an address and linking by QR code.

#include <fmt/format.h>

#include <cctype>

#include "localserver/database.h"
#include "localserver/game/profiles.h"
#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr std::size_t kCodeLength = 6;
constexpr int kCodeMinutes = 10;
constexpr int kCodeTries = 5;
constexpr std::size_t kMaxEmailLength = 200;
constexpr std::string_view kLinkPrefix = "quillmoor:link:";

/// In lower case. An address names a file of the outbox, so it may hold nothing that means something in a path.
std::string CheckedEmail(std::string email) {
  // Takes an unsigned char because isalnum is undefined for negative values. Bytes from 0x80 up
  // pass, so letters in UTF-8 are accepted.
  const auto isAllowed = [](unsigned char c) {
    return std::isalnum(c) || c >= 0x80 || std::string_view("@._-").find(static_cast<char>(c)) != std::string::npos;
  };
  // The order matters for an empty address: the count of "@" is 0 and ends the test before front()
  // and back(), which are undefined on an empty string.
  Require(email.size() <= kMaxEmailLength && std::ranges::all_of(email, isAllowed) &&
              std::ranges::count(email, '@') == 1 && email.front() != '@' && email.back() != '@',
          "This is not an e-mail address.");
  for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return email;
}

void SendCode(Call& call, const std::string& email) {
  const std::string code = RandomText(kCodeLength, kDigits);
  // The code expires 60 * 10 = 600 seconds from now. It is stored before the file is written, so
  // if storing throws, the outbox does not offer a code that cannot be redeemed.
  call.database.PutCode(email, code, call.now + 60 * kCodeMinutes, kCodeTries);
  WritePrivateFile(call.outbox / (email + ".txt"),
                   fmt::format("{}\n\nThis is your Quillmoor code. Use it within {} minutes.\n", code, kCodeMinutes));
}

/// The address of the body, once its code has been shown to be right.
std::string ProvenEmail(Call& call) {
  std::string email = CheckedEmail(call.Field<std::string>("email"));
  if (!call.database.RedeemCode(email, call.Field<std::string>("otp"), call.now)) {
    throw CountedRefusal("This code is wrong or has expired.");
  }
  return email;
}

// Every way of logging in ends here, once the account is known. An account has a separate player
// on each server, so the first login on a server creates one and answers with isNew, even for an
// old account.
Json LogIn(Call& call, AccountId account) {
  // The client sends back a domain from its settings file, and it must equal one of the servers'
  // domains exactly.
  const auto server =
      std::ranges::find(call.settings.servers, call.Field<std::string>("serverUrl"), &GameServer::domain);
  Require(server != call.settings.servers.end(), "There is no such server.", Status::NotFound);
  const std::optional<PlayerId> known = call.database.FindPlayer(account, server->id);
  // A lambda, so that a player is made and stored only when none is known; the new one starts in
  // the language kept for the account.
  const auto opened = [&] {
    Player player = MakePlayer(call.tables, kGuestProfile, call.now);
    player.language = call.accountLanguage;
    return call.database.PutPlayer(account, server->id, player);
  };
  const PlayerId player = known ? *known : opened();
  return Envelope({{"isNew", !known}, {"accessToken", call.database.IssueToken(player)}});
}

Json LogInAsGuest(Call& call) {
  const auto deviceId = call.Field<std::string>("deviceId");
  // Clients that sent an empty id would all be looked up as the same device.
  Require(!deviceId.empty(), kMalformed);
  return LogIn(call, call.database.AccountOfDevice(deviceId));
}

Json RequestLoginCode(Call& call) {
  SendCode(call, CheckedEmail(call.Param("email")));
  return Envelope(true);
}

Json LogInWithEmail(Call& call) { return LogIn(call, call.database.AccountOfEmail(ProvenEmail(call))); }

// The token comes from the body and serves only to find the account. LogIn then reads "serverUrl"
// from the same body and issues a token for the player on that server.
Json ChangeServer(Call& call) {
  const auto login = call.database.FindLogin(call.Field<std::string>("accessToken"));
  Require(login.has_value(), kNotLoggedIn, Status::Unauthorized);
  return LogIn(call, login->account);
}

void RequireBindable(PlayerCall& call, const std::string& email) {
  Require(call.player.email.empty(), "This account already has an e-mail address.");
  Require(!call.database.IsEmailTaken(email), "This e-mail address belongs to another account.");
}

Json RequestBindingCode(PlayerCall& call) {
  const std::string email = CheckedEmail(call.Param("email"));
  RequireBindable(call, email);
  SendCode(call, email);
  return true;
}

Json Bind(PlayerCall& call) {
  const std::string email = ProvenEmail(call);
  // Checked again although RequestBindingCode did so: the address may have been bound elsewhere
  // between the two requests.
  RequireBindable(call, email);
  call.database.BindEmail(call.player.accountId, email);
  // The player was loaded before BindEmail ran, so the loaded copy needs the address too.
  // RequireBindable reads it there, and that check is what stands in the way of a second bonus.
  call.player.email = email;
  Grant(call, {"gem", call.tables.config.bonusSyncData});
  return UserView(call);
}

/// No other device talks to this server, so any code of the right form is taken as one.
Json Link(PlayerCall& call) {
  const std::string& code = call.Param("code");
  // The prefix alone is not enough: "quillmoor:link:" fails and "quillmoor:link:7" passes. A
  // failure goes out as success = false with the data "unknown", not as a refusal.
  call.success = code.starts_with(kLinkPrefix) && code.size() > kLinkPrefix.size();
  if (!call.success) return "unknown";
  call.player.linkedDevice = Digest(code);
  return "linked";
}

}  // namespace

// The first four are open routes, since their callers have no token yet or send it in the body.
// The last three act on a logged-in player and so lie under a game server's root.
void AddAccountRoutes(Router& router) {
  const std::string auth = std::string(kAccountRoot) + "/api/auth";
  router.Open("POST", auth + "/loginIncognito", LogInAsGuest);
  router.Open("GET", auth + "/requestOtp/{email}", RequestLoginCode);
  router.Open("POST", auth + "/loginWithEmail", LogInWithEmail);
  router.Open("POST", auth + "/changeServer", ChangeServer);
  router.Get("/api/users/requestSyncGuestAccount/{email}", RequestBindingCode);
  router.Post("/api/users/syncGuestAccount", Bind);
  router.Get("/api/users/linkAccount/{code}", Link);
}

}  // namespace qm::localserver
