#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/serial/json.h"
#include "network/server_path.h"

namespace qm {

/// What identifies this device: the login request, and the start of every event. Two of its keys are settings, so it
/// cannot be a record with a fixed list of fields.
Json::Members OrlaTrackingData();

/// Reports play events to the tracking service, which has a login and a token of its own. It lives in `APIController`,
/// only logs its failures, and minds neither maintenance nor reachability.
class TrackingClient {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// One attempt, of at most three in a run.
  void Login();
  static bool IsLoggedIn();
  static const std::string& DomainOrla();

  /// Starts the post. For a tester nothing is sent and no callback runs.
  void PostDataToOrla(std::string request, Endpoint url, Callback successCallback = {}, Callback errorCallback = {});

  /// Set by whoever holds the player's record.
  std::function<bool()> isPlayerTester;

 private:
  Task<> IEPostDataToOrla(std::string jsonRequest, Endpoint apiUrl, Callback successCallback, Callback errorCallback);

  int retryCount = 3;
};

}  // namespace qm
