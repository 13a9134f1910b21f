#pragma once

#include <string>
#include <vector>

#include "engine/services/remote_config.h"

namespace qm {

/// One game server of the configured list.
struct ServerConfig {
  int id = 0;
  /// The key of its display name in the text table "LoginScene".
  std::string name;
  /// The scheme and host that every path is appended to.
  std::string domain;
};

/// What differs from one deployment to the next. The keys of the settings file are these names.
struct Settings {
  /// Never empty once the game runs: without servers of its own it starts the local one, which then also gives the
  /// other domains and the keys.
  std::vector<ServerConfig> servers;
  std::string accountDomain;
  std::string cipherKey;
  std::string cipherIv;
  /// Where the local server puts one-time codes; empty for servers that mail them.
  std::string outboxFolder;

  std::string versionName = "1.0.0";
  int versionCode = 1;
  /// The address that logs in as this device's guest; none when empty.
  std::string testAccount;
  std::string pushToken;
  std::string advertAppKey;
  RemoteValues remoteConfig;

  /// Sends tracking to `trackingTestDomain`.
  bool isTester = false;
  std::string trackingDomain;
  std::string trackingTestDomain;
  std::string trackingAppId = "000000000000000000000000";
  /// The names under which the tracking service expects its two further ids.
  std::string trackingSocialIdKey = "socialId";
  std::string trackingAnalyticsIdKey = "analyticsId";

  std::string shortenerDomain;
  std::string shortenerKey;
  std::string shareLinkDomain = "https://share.quillmoor.example";
  std::string sharePictureUrl = "https://quillmoor.example/share.png";
  std::string applicationId = "example.quillmoor";

  std::string storeUrl = "https://quillmoor.example/store";
  std::string privacyPolicyUrl = "https://quillmoor.example/privacy";
  std::string feedbackUrl = "https://quillmoor.example/feedback";
  std::string socialUrl = "https://quillmoor.example/community";
};

/// The settings of this run.
const Settings& GameSettings();
void SetGameSettings(Settings settings);

}  // namespace qm
