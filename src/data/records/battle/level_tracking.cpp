/*
 * Turns level events into JSON for tracking, with both codecs sharing one helper that puts the
 * common fields first.
 */
#include "data/records/battle/level_tracking.h"

#include "network/tracking_client.h"

namespace qm {
namespace {

Json TrackingEvent(const Json::Members& fields) {
  Json::Members all = OrlaTrackingData();
  // The event's fields are appended in the order given, without a check for names already present.
  all.insert(all.end(), fields.begin(), fields.end());
  return {std::move(all)};
}

}  // namespace

Json JsonCodec<LevelTracking>::Write(const LevelTracking& event) {
  return TrackingEvent({{"name", {event.name}}, {"value", {event.value}}});
}

Json JsonCodec<FirstWinTracking>::Write(const FirstWinTracking& event) {
  return TrackingEvent({{"name", {event.name}}, {"value", {event.value}}, {"numstr", {event.numstr}}});
}

}  // namespace qm
