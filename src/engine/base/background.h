#pragma once

#include <functional>
#include <future>

namespace qm {

/// Runs the job on one of a few threads that serve the whole process, as many as the machine has cores, in the order
/// in which jobs were given. The job must be safe to run beside the game's thread and beside other jobs.
void InBackground(std::function<void()> job);

/// The result of `make`, made by `InBackground`.
template <class T>
std::shared_future<T> MadeInBackground(std::function<T()> make) {
  auto task = std::make_shared<std::packaged_task<T()>>(std::move(make));
  std::shared_future<T> result = task->get_future().share();
  InBackground([task] { (*task)(); });
  return result;
}

}  // namespace qm
