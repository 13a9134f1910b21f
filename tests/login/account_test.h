#pragma once

#include <nlohmann/json.hpp>

#include "engine/services/services.h"
#include "network/api_controller.h"
#include "tests/support/services_test.h"

namespace qm {

class AccountTest : public ServicesTest {
 protected:
  static constexpr char kStartData[] = "/api/startgame/loadAll";

  static Preferences& Stored() { return Platform().preferences; }
  static const std::string& DomainOf(int serverId) { return APIController::GetServerConfigWithId(serverId).domain; }

  /// The body of the last request for this path.
  nlohmann::json BodyOf(std::string_view path) {
    const std::vector<HttpRequest> sent = Sent(path);
    return nlohmann::json::parse(sent.at(sent.size() - 1).body.value());
  }

  /// Plays the steps and expects them to set out for the tutorial, which is known by the one thing it loads.
  void ExpectTutorialAfter(std::string_view steps) {
    const std::string plants(Subdirectory::GetHeroList.path);
    session.Network().AddAnswer(plants, std::nullopt);
    NewRequests();
    Play(steps);
    Play("wait-scene Loading\n wait 1");
    EXPECT_THAT(NewRequests(), testing::AllOf(testing::Contains(plants), testing::Not(testing::Contains(kStartData))));
  }
};

}  // namespace qm
