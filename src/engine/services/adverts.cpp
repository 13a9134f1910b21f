#include "engine/services/adverts.h"

#include "engine/services/notify.h"

namespace qm {
namespace {
constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;
}  // namespace

void Adverts::Show(AdvertKind kind) {
  if (current || ready.erase(kind) == 0) {
    events.emplace_back(kind, AdvertEvent::ShowFailed);
    return;
  }
  const float duration = kind == AdvertKind::Rewarded ? kVideoSeconds : kInterstitialSeconds;
  current = {kind, duration, duration};
  events.emplace_back(kind, AdvertEvent::Shown);
  if (kind == AdvertKind::Rewarded) Load(kind);
}

void Adverts::SetAvailable(bool value) {
  available = value;
  if (!available && ready.contains(AdvertKind::Rewarded)) Load(AdvertKind::Rewarded);
  if (!available) ready.clear();
}

void Adverts::Close() {
  if (!current) return;
  if (current->kind == AdvertKind::Rewarded && current->secondsLeft <= 0) {
    events.emplace_back(current->kind, AdvertEvent::Rewarded);
  }
  events.emplace_back(current->kind, AdvertEvent::Closed);
  current.reset();
  endTime.reset();
}

void Adverts::FinishLoads() {
  for (const AdvertKind kind : std::exchange(loading, {})) {
    if (available) {
      ready.insert(kind);
      events.emplace_back(kind, AdvertEvent::Ready);
    } else if (kind == AdvertKind::Rewarded) {
      Load(kind);  // Videos keep trying by themselves.
    } else {
      events.emplace_back(kind, AdvertEvent::LoadFailed);
    }
  }
}

void Adverts::SetPaused(bool value) {
  paused = value;
  endTime.reset();
}

void Adverts::Update(double realTime) {
  FinishLoads();
  if (current && !paused) {
    if (!endTime) endTime = realTime + current->secondsLeft;
    current->secondsLeft = static_cast<float>(*endTime - realTime);
    if (current->secondsLeft <= 0) Close();
  }
  for (const auto& [kind, event] : std::exchange(events, {})) Notify(onEvent, kind, event);
}

}  // namespace qm
