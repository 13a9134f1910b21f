#pragma once

#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "tests/support/game_test.h"

namespace qm {

/// The long-lived services and the local server, without the splash or any screen.
class ServicesTest : public GameTest {
 protected:
  /// Starts the services, after the steps that prepare them, and lets them settle.
  void Launch(std::string_view preparation = "");
  /// What the loader does before the first menu.
  void LoadStartData() { Finish(StartDataStep()); }
  static Task<> StartDataStep();

  /// Runs frames until the task has ended; gives its result or throws its error.
  template <class T>
  T Finish(const Task<T>& task) {
    if (!session.WaitUntil([&] { return task.Done(); }, 30)) throw std::runtime_error("The task never ended");
    return task.await_resume();
  }

  /// Answers the next request for this path with an envelope around that JSON.
  void AnswerData(std::string path, std::string_view data);
  /// The game server's paths that were asked for since the last call, in order.
  std::vector<std::string> NewRequests();
  /// How often the text stands in the analytics file.
  static int Logged(std::string_view text);

 private:
  size_t requestsSeen = 0;
};

}  // namespace qm
