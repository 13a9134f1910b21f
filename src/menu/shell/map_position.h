#pragma once

namespace qm {

/// A level of the campaign. Level 0 is a chapter as a whole.
struct MapPosition {
  bool operator==(const MapPosition&) const = default;

  int chapter = 0;
  int level = 0;
};

/// The first level that has not been won, as the player's record last came from the server.
MapPosition Frontier();

// Both give the level after the one played, held back by the frontier: the first level that has not been won.
// `levelCount` is that of the played chapter.

/// Where the map opens after a battle. From the end of a finished chapter it moves on to the next.
MapPosition LandingPosition(MapPosition played, MapPosition frontier, int levelCount);
/// The same without ever leaving the chapter.
MapPosition NextPositionInChapter(MapPosition played, MapPosition frontier, int levelCount);

}  // namespace qm
