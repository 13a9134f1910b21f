/*
 * Starts the services without a menu, fakes data answers, and reports which requests and analytics
 * lines came of it.
 */
#include "tests/support/services_test.h"

#include "core/scene_controller.h"
#include "engine/base/text.h"
#include "engine/services/services.h"

namespace qm {

void ServicesTest::Launch(std::string_view preparation) {
  Play(preparation);
  Play("services\n scene Empty\n wait 0.3");
}

Task<> ServicesTest::StartDataStep() { return Scenes::Survivors().GetInChildren<SceneDataSteps>()->LoadStartData(); }

void ServicesTest::AnswerData(std::string path, std::string_view data) {
  // Doubled braces are fmt's escape for single ones. The data goes in unquoted, so it must already
  // be JSON.
  Answer(std::move(path), fmt::format(R"({{"success": true, "data": {}}})", data));
}

std::vector<std::string> ServicesTest::NewRequests() {
  std::vector<std::string> paths;
  // The counter also moves past the skipped requests, so a later call starts after all of these.
  for (const auto& sent = session.Network().Sent(); requestsSeen < sent.size(); ++requestsSeen) {
    const std::string& url = sent[requestsSeen].url;
    if (url.find("/game") == std::string::npos) continue;
    const size_t start = url.find("/api/");
    // Without a query, find gives npos and substr simply runs to the end of the address.
    paths.push_back(url.substr(start, url.find('?') - start));
  }
  return paths;
}

int ServicesTest::Logged(std::string_view text) {
  const std::vector<std::string> lines = Split(Platform().files.Read(Analytics::kFile).value_or(""), '\n');
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace qm
