#include "tests/support/game_test.h"

#include "engine/base/text.h"
#include "tools/driver/player.h"
#include "tools/driver/script.h"

namespace qm {

void GameTest::Play(std::string_view steps) {
  for (const std::string& line : Split(steps, '\n')) {
    try {
      driver::PlayLine(session, line);
    } catch (const driver::StepFailure& failure) {
      // Puts the failing step before the message, since a script may hold many; other exceptions
      // pass through unchanged.
      throw driver::StepFailure("{}: {}", Trim(line), failure.what());
    }
  }
}

void GameTest::Answer(std::string path, std::string body, int status) {
  session.Network().AddAnswer(std::move(path), HttpResponse{status, std::move(body)});
}

std::vector<std::string_view> GameTest::HeardSounds() {
  std::vector<std::string_view> ids;
  // Casting to a reference throws std::bad_cast if another mixer is installed, rather than giving
  // a null pointer.
  for (const Sound sound : dynamic_cast<SilentMixer&>(*Platform().mixer).Heard()) ids.push_back(sound.Id());
  return ids;
}

const std::vector<std::string>& GameTest::OpenedUrls() {
  return dynamic_cast<MemoryShell&>(Platform().device.GetShell()).opened;
}

}  // namespace qm
