#pragma once

#include "engine/animation/keyframes.h"
#include "engine/scene/component.h"

namespace qm {

/// Plays the clips that its scene file gives it, one at a time, by state name. When a clip ends its nodes keep its last
/// values. docs/scenes.md shows how clips are written.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  bool Has(std::string_view state) const { return Find(state) != nullptr; }
  /// Starts the state, `from` 0 to 1 of its way. While the animator is inactive this waits for it to appear.
  void Play(std::string_view state, float from = 0);
  /// Shows that moment of the state and stays there.
  void Hold(std::string_view state, float at);

 private:
  struct Track {
    static void Describe(Schema<Track>& schema);
    float Duration() const;

    Ref<Node> node;
    Keyframes move, scale, rotation, size, alpha, color, active;
  };
  struct Clip {
    static void Describe(Schema<Clip>& schema);
    void Measure();

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
  };
  /// Where a moved node would be without the animator, and where the animator last put it.
  struct Displaced {
    Ref<Node> node;
    Vec2 rest, written;
  };

  void CheckFirstState();
  void OnEnable() override;
  void Animate() override;
  const Clip* Find(std::string_view state) const;
  void Show();
  void Show(const Track& track);
  void Displace(Node& target, Vec2 offset);

  std::vector<Clip> clips;
  std::string firstState;
  Clock clock = Clock::Game;
  float speed = 1;

  const Clip* clip = nullptr;
  float time = 0;
  bool playing = false;
  bool askedWhileInactive = false;
  std::vector<Displaced> displaced;
};

}  // namespace qm
