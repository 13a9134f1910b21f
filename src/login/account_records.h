#pragma once

#include "engine/serial/record.h"

// What the account server is sent and answers. `serverUrl` is the domain of the game server that the account is on.
namespace qm {

struct LoginGuestRequestData {
  static void Describe(Schema<LoginGuestRequestData>& schema);

  std::string deviceId;
  std::string serverUrl;
};

/// Also the body that binds a guest to an address.
struct LoginWithEmailData {
  static void Describe(Schema<LoginWithEmailData>& schema);

  std::string email;
  std::string otp;
  /// The referral code of the player who invited this one.
  std::string refFrom;
  std::string serverUrl;
};

struct ChangeServerRequestData {
  static void Describe(Schema<ChangeServerRequestData>& schema);

  std::string accessToken;
  std::string serverUrl;
};

/// The answer to every login and to a switch of server.
struct LoginWithEmailResponseData {
  static void Describe(Schema<LoginWithEmailResponseData>& schema);

  /// The account had no player on that server until now.
  bool isNew = false;
  std::string accessToken;
};

/// Tells the game server where to send push messages.
struct FcmTokenData {
  static void Describe(Schema<FcmTokenData>& schema);

  /// 1 on Android, 2 elsewhere.
  int os = 0;
  std::string token;
};

}  // namespace qm
