/*
 * One queue, guarded by a mutex, feeds a fixed set of threads, which start with the first call of
 * `InBackground` and end when the process destroys its statics.
 */
#include "engine/base/background.h"

#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {
namespace {

constexpr int kNiceness = 10;

class Workers {
 public:
  Workers() {
    // The count is 0 where the system cannot tell it.
    const unsigned count = std::max(std::thread::hardware_concurrency(), 1u);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }

  ~Workers() {
    for (std::jthread& thread : threads) thread.request_stop();
    added.notify_all();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Add(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    added.notify_one();
  }

 private:
  void Serve(const std::stop_token& stop) {
    // Below the game's thread, which must not wait for a processor while pictures are made for a scene that loads.
    setpriority(PRIO_PROCESS, 0, kNiceness);
    while (true) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        added.wait(lock, stop, [&] { return !jobs.empty(); });
        // Stopping comes before the queue: jobs still waiting are dropped, while one that runs is
        // finished, since a jthread joins when destroyed.
        if (stop.stop_requested()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      // Run with the mutex released, so that other threads can take and add jobs meanwhile. An
      // exception that left the job would end the process.
      job();
    }
  }

  std::mutex mutex;
  std::condition_variable_any added;
  std::deque<std::function<void()>> jobs;
  /// Last, so that they end first.
  std::vector<std::jthread> threads;
};

}  // namespace

void InBackground(std::function<void()> job) {
  static Workers workers;
  workers.Add(std::move(job));
}

}  // namespace qm
