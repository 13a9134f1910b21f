#pragma once

#include "login/account_records.h"
#include "network/api_controller.h"

/// The steps that the ways into an account share: as a guest, by e-mail, and from another server.
namespace qm::Account {

using OnLogin = std::function<void(const LoginWithEmailResponseData& login, const ServerConfig& server)>;

/// The player's stored choice, which may name no server of the list.
int ChosenServerId();
/// The first server when the choice names none.
const ServerConfig& ChosenServer();

// A login on the chosen server. The pipeline reports a failure; an answer without an account ends it silently.
Task<> LogInAsGuest(OnLogin onLogin);
Task<> LogInWithEmail(const LoginWithEmailData& request, OnLogin onLogin);

/// Sends all further requests to that server, with that token.
void Adopt(const LoginWithEmailResponseData& login, const ServerConfig& server);
/// Adopts the account and gives the scene it begins in. For a new one, all that the device holds of earlier play goes.
[[nodiscard]] std::string Enter(const LoginWithEmailResponseData& login, const ServerConfig& server);

/// Registers the device's push token, if it has one yet. Fails silently.
void UpdateFcmToken();

/// For requests that bypass the pipeline: shows the server's message if the status is one that explains itself.
void ShowRefusal(const HttpResponse& response, Action onDismissed = {});

/// Sets the analytics property that names the chosen server.
void TrackServer();
void TrackLoginButton(std::string source);

}  // namespace qm::Account
