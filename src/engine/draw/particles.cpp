/*
 * Simulates and draws short-lived pictures around a node. Play seeds the dice and sets what is
 * owed, Animate ages and moves the living particles and then emits new ones, and Draw only reads
 * the result. `emitting` says whether new particles are due, `playing` whether Animate has
 * anything to do; the second outlasts the first until the last particle is gone.
 */
#include "engine/draw/particles.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"

namespace qm {
namespace {

constexpr int kMostParticles = 500;

/// Gives each play another seed, and the same ones in every run.
struct Seeds final : System {
  std::uint64_t last = 0;
};

}  // namespace

QM_COMPONENT(Particles);

void ReadField(const FieldSource& source, Spread& value) {
  Vec2 bounds;
  ReadField(source, bounds);
  value = {bounds.x, bounds.y};
}

void Particles::Describe(Schema<Particles>& schema) {
  schema.Base<Drawable>()
      .Field("picture", &Particles::picture)
      .Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("duration", &Particles::duration)
      .Field("loop", &Particles::loop)
      .Field("playOnEnable", &Particles::playOnEnable)
      .Field("follow", &Particles::follow)
      .Field("area", &Particles::area)
      .Field("lifetime", &Particles::lifetime)
      .Field("speed", &Particles::speed)
      .Field("direction", &Particles::direction)
      .Field("size", &Particles::size)
      .Field("rotation", &Particles::rotation)
      .Field("spin", &Particles::spin)
      .Field("gravity", &Particles::gravity)
      .Field("drag", &Particles::drag)
      .Field("colors", &Particles::colors)
      .Field("sizeOverLife", &Particles::sizeOverLife)
      .Field("opacityOverLife", &Particles::opacityOverLife)
      .Field("clock", &Particles::clock)
      .Field("onStopped", &Particles::onStopped);
}

// Sets the debt rather than adding to it, so two calls before one animation step give one burst.
void Particles::Play() {
  dice = RandomSource(++Engine::Get<Seeds>().last);
  playing = emitting = true;
  elapsed = 0;
  // The burst waits for the frame's animation step, by when a pooled effect has been put in its place.
  owed = static_cast<float>(burst);
}

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

// Drops living particles at once and without onStopped, which only Animate emits.
void Particles::OnDisable() {
  particles.clear();
  playing = emitting = false;
}

void Particles::Animate() {
  if (!playing) return;
  const float seconds = Time::Delta(clock);
  // Exponential, so that the loss of speed does not depend on the frame rate: with a drag of 2,
  // two steps of 0.1 s slow by the same factor as one of 0.2 s.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + gravity * seconds;
    particle.offset += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (emitting) {
    // Counts only the part of the step that lies within the duration: at rate 10, with 0.05 s left
    // of it, a step of 0.1 s adds 0.5 and not 1.
    owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
    elapsed += seconds;
    emitting = loop || elapsed < duration;
    Emit(static_cast<int>(owed));
    // The fraction waits for the next step: 2.75 owed emits 2 and keeps 0.75. Particles refused at
    // the limit are forgotten, not owed.
    owed -= std::floor(owed);
  }
  if (!emitting && particles.empty()) {
    // Cleared before the signal, so that a listener may call Play and have it last.
    playing = false;
    onStopped.Emit();
  }
}

void Particles::Emit(int count) {
  for (; count > 0 && Count() < kMostParticles; --count) {
    const Vec2 place{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vec2 heading = DirectionOf(Roll(direction));
    particles.push_back({.birthplace = Position(),
                         .offset = place * area,
                         .velocity = heading * Roll(speed),
                         .degrees = Roll(rotation),
                         .spin = Roll(spin),
                         .size = Roll(size),
                         .lifetime = Roll(lifetime),
                         .color = colors.empty() ? kWhite : colors[dice.Int(0, static_cast<int>(colors.size()))]});
  }
}

void Particles::Draw(DrawList& list) {
  const Affine toWindow = list.state.transform;
  const Affine toLocal = GetNode().LocalToWorld().Inverse();
  const TextureRegion region = picture.Region();
  const float pixel = PixelSize();
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // The list's transform already holds the node's present place. For particles that stay behind,
    // the birthplace is taken back through that place, which cancels the node's movement since.
    const Vec2 position = particle.offset * pixel + (follow ? Vec2(0) : toLocal * particle.birthplace);
    const Vec2 scale = Vec2(sizeOverLife.At(life)) * particle.size * pixel;
    list.state.transform = toWindow * Affine::From(position, particle.degrees, scale);
    list.Quad(region, picture.Bounds(), particle.color * Color(1, 1, 1, opacityOverLife.At(life).x));
  }
}

}  // namespace qm
