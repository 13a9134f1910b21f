#include "tools/driver/way_out.h"

#include <map>

#include "core/constants_data.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "tools/driver/gestures.h"
#include "tools/driver/targets.h"

namespace qm::driver {
namespace {

/// The names and labels of what leads out, the likeliest first. A pause leads to the way out of a battle; a screen's
/// home button, last, out of one whose closes only open and shut its own panels.
constexpr std::string_view kWaysOut[] = {"close",           "back",  "leave",  "exit",        "cancel",  "no",
                                         "later",           "skip",  "ok",     "closeadvert", "wayhome", "continue",
                                         "tap to continue", "pause", "resume", "home"};
/// How long a screen may take to settle after a tap, and to offer anything at all.
constexpr double kSettleSeconds = 0.5;
constexpr double kIdleSeconds = 1;
/// With no way out in sight, every so many rounds a player tries whatever there is.
constexpr int kRoundsBeforeAnything = 4;

bool Loaded(std::string_view scene) { return std::ranges::count(Scenes::Loaded(), scene) > 0; }

/// Where it stands among the ways out; none is past the end.
size_t RankOf(const Sighting& sighting) {
  const std::string name = ToLower(sighting.node->Name()), label = ToLower(std::string(Trim(sighting.text)));
  const auto way = std::ranges::find_if(kWaysOut, [&](std::string_view word) { return name == word || label == word; });
  return static_cast<size_t>(way - std::begin(kWaysOut));
}

}  // namespace

bool AtHome() {
  if (Loaded(ConstantsData::LOADING_SCENE)) return false;
  if (Loaded(ConstantsData::MENU_SCENE)) return Locate({.text = "#leftBar/battle"}).point.has_value();
  return Loaded(ConstantsData::LOGIN_SCENE) && !Tappables().empty();
}

void Leave(Session& session, double seconds) {
  const double deadline = Time::Now(Clock::Real) + seconds;
  // A way out that was taken and led back here is tried again only once the others have been.
  std::map<std::string, int> taken;
  for (int round = 1; !AtHome(); ++round) {
    if (Time::Now(Clock::Real) > deadline) throw StepFailure("there is no way out of this screen");
    const std::vector<Sighting> tappables = Tappables();
    const Sighting* best = nullptr;
    std::pair<int, size_t> bestScore{0, std::size(kWaysOut)};
    for (const Sighting& tappable : tappables) {
      const std::pair score{taken[tappable.node->Path()], RankOf(tappable)};
      if (score.second < std::size(kWaysOut) && (!best || score < bestScore)) {
        best = &tappable;
        bestScore = score;
      }
    }
    if (!best && !tappables.empty() && round % kRoundsBeforeAnything == 0) {
      best = &tappables[session.Dice().Int(0, static_cast<int>(tappables.size()))];
    }
    if (!best) {
      session.Wait(kIdleSeconds);
      continue;
    }
    ++taken[best->node->Path()];
    TapAt(session, best->rect.Center());
    session.Wait(kSettleSeconds);
  }
}

}  // namespace qm::driver
