#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "tests/support/expected_errors.h"
#include "tools/driver/session.h"

namespace qm {

/// The whole game with its local server, on a virtual clock and a temporary data folder. A test plays it with the
/// driver's steps (see docs/driver.md) and looks at its state in between:
///
///     Play(R"(profile veteran
///             wait-scene Menu
///             tap "Shop")");
///     EXPECT_THAT(Sent("/api/shop/list"), SizeIs(1));
class GameTest : public testing::Test {
 protected:
  /// A step that fails ends the test.
  void Play(std::string_view steps);

  /// The requests made so far for this path, or for one below it.
  std::vector<HttpRequest> Sent(std::string_view path) { return session.Network().SentTo(path); }
  /// Answers the next request for this path in the server's place.
  void Answer(std::string path, std::string body, int status = 200);

  /// Sounds and opened addresses, oldest first.
  static std::vector<std::string_view> HeardSounds();
  static const std::vector<std::string>& OpenedUrls();

  driver::Session session{{}};
};

}  // namespace qm
