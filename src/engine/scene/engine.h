#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace qm {

class ClockSource;
class RandomSource;

/// The steps of a frame, in order. Drawing follows, and nothing here depends on it.
enum class Phase { Input, Requests, Delays, Contacts, Starts, Update, Routines, Animate, LateUpdate, Layout, Destroy };

/// Something that exists once in an engine, is made when it is first asked for, and may take part in the frame.
class System {
 public:
  virtual ~System() = default;
  virtual void Step(Phase) {}
};

/// The running world: its clocks, its dice and its systems. There is one at a time, and it uses one thread. When it
/// ends, every scene is destroyed and every task cancelled.
class Engine {
 public:
  Engine(const ClockSource& clock, RandomSource& random);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame, as long as the clock says that the last one took.
  void Step();

  static bool Running() { return current != nullptr; }

  template <std::derived_from<System> T>
  static T& Get() {
    static const size_t slot = slotCount++;
    if (System* system = Current().Find(slot)) return static_cast<T&>(*system);
    return static_cast<T&>(current->Install(slot, std::make_unique<T>()));
  }

 private:
  static Engine& Current();
  System* Find(size_t slot) const { return slot < slots.size() ? slots[slot] : nullptr; }
  System& Install(size_t slot, std::unique_ptr<System> system);

  static inline Engine* current = nullptr;
  static inline size_t slotCount = 0;

  std::vector<std::unique_ptr<System>> systems;  ///< In the order in which they were made, and are stepped.
  std::vector<System*> slots;
};

}  // namespace qm
