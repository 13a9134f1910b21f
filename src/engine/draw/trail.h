#pragma once

#include <deque>

#include "engine/base/time.h"
#include "engine/draw/drawable.h"

namespace qm {

/// A ribbon along the way that its node has come, which narrows and fades as it ages. It starts afresh whenever it is
/// enabled, so a pooled bullet draws no line from its last flight.
class Trail final : public Drawable {
 public:
  static void Describe(Schema<Trail>& schema);

  /// Forgets the way so far.
  void Clear() { points.clear(); }

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnEnable() override { Clear(); }
  void LateUpdate() override;
  void Draw(DrawList& list) override;

  /// Stretched along the ribbon, its right edge at the head. Without one the ribbon is plain colour.
  Picture picture;
  /// Seconds that a point lasts.
  float lifetime = 0.25f;
  /// In pixels, at the head and at the tail.
  float width = 20, endWidth = 0;
  /// Multiplies the colour at the tail.
  Color endColor = kClear;
  Clock clock = Clock::Game;

  /// In the world, oldest first.
  std::deque<Point> points;
};

}  // namespace qm
