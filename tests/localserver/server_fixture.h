#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/temporary_folder.h"
#include "localserver/base/calendar.h"
#include "localserver/base/json.h"
#include "localserver/local_server.h"

namespace qm::localserver {

struct Answer {
  int status = 0;
  Json body;
};

/// A server of its own with a clock that stands still, spoken to over HTTP. Any refusal without a message, or with one
/// that the server cannot also say in Spanish, fails the test.
class ServerTest : public testing::Test {
 protected:
  ServerTest() { Restart(); }

  /// On the same data.
  void Restart();
  void Become(const std::string& profile) { token = server->WriteProfile(profile); }

  /// A POST when there is a body, else a GET.
  Answer Send(const std::string& url, const std::optional<std::string>& body = {}) const;
  std::string GameUrl(const std::string& path) const;

  /// To the game server. These two expect success and give the `data`.
  Json Get(const std::string& path) const { return DataOf(Send(GameUrl(path))); }
  Json Post(const std::string& path, const Json& body) const { return DataOf(Send(GameUrl(path), body.dump())); }
  static Json DataOf(const Answer& answer);

  /// Expects the status, and that the player is as before.
  void ExpectRefused(const std::string& path, const std::optional<Json>& body = {}, int status = 400) const;

  Json Load() const { return Get("/api/startgame/loadAll"); }
  Json User() const { return Load()["userInfo"]; }
  Json PlantOf(const std::string& id) const { return Row(Get("/api/users/heros"), "id", id); }
  int Stock(const std::string& type) const { return Row(Get("/api/storage/items"), "type", type).at("quantity"); }
  /// The first row whose `key` has the value; null when there is none.
  static Json Row(const Json& rows, const std::string& key, const Json& value);

  Json StartRequest(int chapter, int level) const;
  Json Start(int chapter, int level) const { return Post("/api/pve/start", StartRequest(chapter, level)); }
  /// The enciphered result of a started battle, with the health of each plant by id.
  Json EndRequest(const Json& started, const std::string& result,
                  const std::map<std::string, double>& health = {{"plant-101", 100}}) const;
  Json Win(int chapter, int level) const { return Post("/api/pve/end", EndRequest(Start(chapter, level), "win")); }

  TemporaryFolder folder;
  /// Wednesday 2031-01-01, 12:00 UTC.
  std::atomic<Time> now = 1'925'035'200;
  std::optional<LocalServer> server;
  int serverId = 1;
  std::string token;
};

}  // namespace qm::localserver
