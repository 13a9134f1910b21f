#pragma once

#include "engine/animation/keyframes.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/draw/drawable.h"

namespace qm {

/// The bounds of a random draw, written "min max" or as one number.
struct Spread {
  float min = 0, max = 0;
};
void ReadField(const FieldSource& source, Spread& value);

/// A small emitter of pictures, for the world or a canvas. Lengths are pixels. It plays from the start whenever it is
/// enabled, and has dice of its own, so it changes no outcome of the game.
class Particles final : public Drawable {
 public:
  static void Describe(Schema<Particles>& schema);

  /// The emission has ended and the last particle is gone.
  Signal<> onStopped;

  /// Starts the emission again; particles that are alive go on.
  void Play();
  /// Emits no more.
  void Stop() { emitting = false; }
  bool IsPlaying() const { return playing; }
  int Count() const { return static_cast<int>(particles.size()); }

  void SetPicture(Picture value) { picture = value; }

 private:
  struct Particle {
    /// Where the node stood in the world at its birth.
    Vec2 birthplace;
    Vec2 offset, velocity;
    float degrees, spin, size, lifetime;
    Color color;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Draw(DrawList& list) override;
  void Emit(int count);
  float Roll(Spread spread) { return dice.Float(spread.min, spread.max); }

  Picture picture;
  /// So many at the start, and then `rate` a second for `duration` seconds, or for good when it loops.
  int burst = 0;
  float rate = 0, duration = 0;
  bool loop = false;
  bool playOnEnable = true;
  /// Whether particles move with the node, or stay behind.
  bool follow = true;
  /// The box around the node in which they are born.
  Vec2 area{0};
  Spread lifetime{1, 1}, speed, direction{0, 360}, size{1, 1}, rotation, spin;
  Vec2 gravity{0};
  /// How quickly they lose speed, by the second.
  float drag = 0;
  /// Each takes one of these.
  std::vector<Color> colors;
  /// Keys from 0, the birth, to 1.
  Keyframes sizeOverLife{"0: 1"}, opacityOverLife{"0.6: 1; 1: 0"};
  Clock clock = Clock::Game;

  RandomSource dice;
  std::vector<Particle> particles;
  bool playing = false, emitting = false;
  float elapsed = 0, owed = 0;
};

}  // namespace qm
