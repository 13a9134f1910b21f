/*
 * Runs a real server inside the test and speaks to it over HTTP. GameUrl turns a path into a full
 * address, Send makes the request and checks the form of a refusal, and DataOf unwraps a success
 * or throws. ExpectRefused calls Send directly, since a refusal is what it wants, and compares the
 * player before and after. The requests share the server, the token and the server number held by
 * the fixture, so Become has to come before requests that need a player.
 */
#include "tests/localserver/server_fixture.h"

#include <httplib.h>

#include "engine/base/files.h"
#include "localserver/base/secrets.h"

namespace qm::localserver {
namespace {

/// Whether the text is the pattern with something in place of each "{}".
bool Fits(std::string_view text, std::string_view pattern) {
  const std::size_t hole = pattern.find("{}");
  if (hole == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, hole))) return false;
  text.remove_prefix(hole);
  pattern.remove_prefix(hole + 2);
  // Tries the shortest filling first and lets the recursion match the rest. For "3 to 16" and "{}
  // to {}", taking "3" leaves " to 16" against " to {}"; there "1" leaves "6", which fails, and
  // "16" leaves nothing, which fits. Starting at 1 means that an empty filling does not count.
  for (std::size_t taken = 1; taken <= text.size(); ++taken) {
    if (Fits(text.substr(taken), pattern)) return true;
  }
  return false;
}

/// Whether the server's message is one of those that it can say in Spanish, in either language.
bool IsTranslated(const std::string& message) {
  // Parsed once, at the first refusal, and kept for the rest of the run. The keys are the English
  // patterns and the values the Spanish ones.
  static const Json spanish = Json::parse(ReadFile(AssetFolder() / "tables" / "messages.json").value()).at("es");
  return std::ranges::any_of(spanish.items(), [&](const auto& line) {
    return Fits(message, line.key()) || Fits(message, line.value().template get<std::string>());
  });
}

}  // namespace

void ServerTest::Restart() {
  // emplace destroys the running server before it builds the next, so the two never work on the
  // data folder at once. The folder and the token belong to the fixture and stay.
  server.emplace(Options{.dataFolder = folder.Path() / "server",
                         .tablesFolder = AssetFolder() / "tables",
                         .clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                         .seed = 7});
}

Answer ServerTest::Send(const std::string& url, const std::optional<std::string>& body) const {
  const std::size_t pathStart = url.find('/', std::string_view("http://").size());
  const std::string path = url.substr(pathStart);
  httplib::Client client(url.substr(0, pathStart));
  // The path goes out exactly as the test wrote it, without the client encoding it again.
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  const httplib::Headers headers{{"Authorization", "Bearer " + token}};
  const httplib::Result result =
      body ? client.Post(path, headers, *body, "application/json") : client.Get(path, headers);
  // This means that no answer came at all. A refusal is an answer and is returned to the caller.
  if (!result) throw std::runtime_error("No answer from " + url);

  Answer answer{result->status, Json::parse(result->body)};
  if (answer.status != 200) {
    EXPECT_EQ(answer.body["statusCode"], answer.status);
    EXPECT_NE(answer.body.value("message", ""), "");
    EXPECT_TRUE(IsTranslated(answer.body.value("message", ""))) << answer.body.dump();
  }
  return answer;
}

std::string ServerTest::GameUrl(const std::string& path) const {
  // What follows a "?" in the path goes after the standard query, as the client sends it.
  const std::size_t extra = std::min(path.find('?'), path.size());
  std::string query = path.substr(extra);
  // "/api/x?page=2" thus ends in "?version=1.0.0&os=1&appId=1&page=2". A path without a "?" leaves
  // `query` empty, and there is no first character to replace.
  if (!query.empty()) query[0] = '&';
  // Server numbers start at 1 and the list at 0. at() throws for a number outside the list.
  return server->Settings().servers.at(serverId - 1).domain + path.substr(0, extra) + "?version=1.0.0&os=1&appId=1" +
         query;
}

Json ServerTest::DataOf(const Answer& answer) {
  // Throwing ends the test here, before it reads data that a refusal does not have.
  if (answer.status != 200) throw std::runtime_error("Refused: " + answer.body.dump());
  EXPECT_EQ(answer.body.at("success"), true);
  return answer.body.at("data");
}

void ServerTest::ExpectRefused(const std::string& path, const std::optional<Json>& body, int status) const {
  SCOPED_TRACE(path + ' ' + body.value_or(Json()).dump());
  // These two answers are what "as before" means here; a test that cares about other stocks reads
  // them itself. Both need a valid token, as Get throws on a refusal.
  const auto state = [this] { return Json::array({Load(), Get("/api/storage/items")}); };
  const Json before = state();
  EXPECT_EQ(Send(GameUrl(path), body ? std::optional(body->dump()) : std::nullopt).status, status);
  // Comparing the difference as text makes a failure print just the values that changed; equal
  // states give an empty list.
  EXPECT_EQ(Json::diff(before, state()).dump(), "[]");
}

Json ServerTest::Row(const Json& rows, const std::string& key, const Json& value) {
  for (const Json& row : rows) {
    if (row.at(key) == value) return row;
  }
  return {};
}

Json ServerTest::StartRequest(int chapter, int level) const {
  return {{"chapter", chapter}, {"level", level}, {"strategic", Get("/api/pve/currentStrategic")}};
}

Json ServerTest::EndRequest(const Json& started, const std::string& result,
                            const std::map<std::string, double>& health) const {
  const Json plants = ArrayOf(health, [](const auto& line) { return Json{{"id", line.first}, {"HP", line.second}}; });
  const Json plain{{"pveId", started.at("pveId")}, {"result", result}, {"heros", plants}};
  // Uses the running server's own key, so the server can decipher the request.
  const Cipher cipher{server->Settings().cipherKey, server->Settings().cipherIv};
  return {{"encryptData", cipher.Encrypt(plain.dump())}, {"type", ""}};
}

}  // namespace qm::localserver
