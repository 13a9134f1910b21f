#include "tools/driver/gestures.h"

#include "engine/ui/input.h"
#include "engine/ui/inspect.h"
#include "tools/driver/targets.h"

namespace qm::driver {
namespace {

using enum PointerInput::Kind;

constexpr double kPatienceSeconds = 5;
/// How long a target that is sliding into place may take before it is caught on the move.
constexpr double kSettleSeconds = 1;
constexpr float kStillPixels = 0.5f;
constexpr double kDragSeconds = 0.3;
/// A drag ends at rest, so that it moves a list by its own length and flings nothing.
constexpr double kDragRestSeconds = 0.3;

constexpr int kMonkeyTapsPerDrag = 5;
/// Now and then it taps wherever it likes: the field, a backdrop, the space around a popup.
constexpr int kMonkeyAimedPerBlind = 9;
constexpr float kMonkeyLongestPause = 0.7f;
/// Now and then it types into whatever field has the focus, and sometimes ends with a key: numbers, words and what a
/// field may not expect.
constexpr int kMonkeyGesturesPerTyping = 12;
constexpr std::string_view kMonkeyTyping[] = {"7",      "100", "99999999999999999999", "-5",          "0.5",  "sprout",
                                              "a@b.co", " ",   "\u00e9\u6f22\u5b57",   "<b>%s{}</b>", "'; --"};
constexpr KeyInput kMonkeyKeys[] = {KeyInput::Enter, KeyInput::Backspace, KeyInput::Escape};

void Point(Session& session, PointerInput::Kind kind, Vec2 point) {
  Input::Feed(PointerInput{kind, point});
  session.Frame();
}

Vec2 Aim(Session& session, const Word& target) {
  Reach reach;
  const auto inReach = [&] { return (reach = Locate(target)).point.has_value(); };
  const auto awaitReach = [&] {
    if (!session.WaitUntil(inReach, kPatienceSeconds)) throw StepFailure("{}", reach.obstacle);
  };
  awaitReach();
  if (reach.inInterface) {
    std::optional<Vec2> before;
    session.WaitUntil(
        [&] {
          const std::optional<Vec2> previous = std::exchange(before, Locate(target).point);
          return previous && before && glm::distance(*previous, *before) < kStillPixels;
        },
        kSettleSeconds);
    awaitReach();
  }
  return *reach.point;
}

void HoldAt(Session& session, Vec2 point, double seconds) {
  Point(session, Press, point);
  session.Wait(seconds);
  Point(session, Release, point);
}

/// Carries the pressed pointer in a straight line.
void Glide(Session& session, Vec2 from, Vec2 to) {
  const double start = Time::Now(Clock::Real);
  for (float share = 0; share < 1;) {
    share = static_cast<float>((Time::Now(Clock::Real) - start) / kDragSeconds);
    Point(session, Move, Lerp(from, to, share));
  }
}

Vec2 RandomSpot(Session& session) {
  RandomSource& dice = session.Dice();
  const std::vector<Sighting> spots = dice.Int(0, kMonkeyAimedPerBlind + 1) > 0 ? Tappables() : std::vector<Sighting>{};
  if (!spots.empty()) return spots[dice.Int(0, static_cast<int>(spots.size()))].rect.Center();
  return {dice.Float(0, session.WindowSize().x), dice.Float(0, session.WindowSize().y)};
}

}  // namespace

void Hold(Session& session, const Word& target, double seconds) { HoldAt(session, Aim(session, target), seconds); }

void Tap(Session& session, const Word& target) { Hold(session, target, 0); }

void TapAt(Session& session, Vec2 point) { HoldAt(session, point, 0); }

void Drag(Session& session, const Word& from, const Word& to) {
  const Vec2 start = Aim(session, from);
  // Where it ends is settled first, if it can be: the drag may move it, and what is carried may cover it.
  std::optional<Vec2> end = Locate(to).point;
  Point(session, Press, start);
  if (!end) end = Aim(session, to);
  Glide(session, start, *end);
  session.Wait(kDragRestSeconds);
  Point(session, Release, *end);
}

void Scroll(Session& session, const Word& target, float notches) {
  Point(session, Move, Aim(session, target));
  Input::Feed(WheelInput{{0, notches}});
  session.Frame();
}

void Monkey(Session& session, int gestures) {
  RandomSource& dice = session.Dice();
  for (int i = 0; i < gestures; ++i) {
    if (dice.Int(0, kMonkeyGesturesPerTyping) == 0) {
      Input::Feed(TextInput{std::string(kMonkeyTyping[dice.Int(0, std::ssize(kMonkeyTyping))])});
      if (dice.Int(0, 2) == 0) Input::Feed(kMonkeyKeys[dice.Int(0, std::ssize(kMonkeyKeys))]);
      session.Frame();
    }
    const Vec2 spot = RandomSpot(session);
    if (dice.Int(0, kMonkeyTapsPerDrag + 1) > 0) {
      HoldAt(session, spot, 0);
    } else {
      const Vec2 end = RandomSpot(session);
      Point(session, Press, spot);
      Glide(session, spot, end);
      Point(session, Release, end);
    }
    session.Wait(dice.Float(0, kMonkeyLongestPause));
  }
}

}  // namespace qm::driver
