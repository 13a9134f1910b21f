#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace qm {

enum class AdvertKind { Rewarded, Interstitial };

enum class AdvertEvent { Ready, LoadFailed, Shown, ShowFailed, Rewarded, Closed };

/// The advert service. On the desktop an advert is a card over the whole screen with a countdown in real time. Every
/// advert that was shown reports `Closed`; a rewarded one that was watched to its end reports `Rewarded` first.
class Adverts {
 public:
  /// Hears every event, in a later frame than the call that caused it.
  std::function<void(AdvertKind, AdvertEvent)> onEvent;

  /// From here on rewarded videos load by themselves; each interstitial has to be asked for.
  void Initialize() { Load(AdvertKind::Rewarded); }
  /// Reports `Ready` or `LoadFailed`.
  void Load(AdvertKind kind) { loading.insert(kind); }
  bool IsReady(AdvertKind kind) const { return ready.contains(kind); }
  /// Reports `Shown`, or `ShowFailed` when none is ready or another is showing.
  void Show(AdvertKind kind);

  /// While there is nothing to offer, loads fail.
  void SetAvailable(bool value);
  /// While the application is away, the advert that is showing holds its countdown.
  void SetPaused(bool value);

  // For the card.
  struct Showing {
    AdvertKind kind;
    float duration;
    float secondsLeft;
  };
  const std::optional<Showing>& Current() const { return current; }
  /// Ends the advert, as the end of its countdown does. Closing a video early forfeits its reward.
  void Close();

  void Update(double realTime);

 private:
  void FinishLoads();

  bool available = true;
  bool paused = false;
  std::set<AdvertKind> loading, ready;
  std::optional<Showing> current;
  std::optional<double> endTime;
  std::vector<std::pair<AdvertKind, AdvertEvent>> events;
};

}  // namespace qm
