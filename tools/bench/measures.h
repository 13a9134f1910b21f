#pragma once

#include <filesystem>

#include "tools/bench/figures.h"

namespace qm::bench {

// Each plays the real game on the driver's virtual clock and measures it on the wall's.

/// From the program's start to the splash on the screen: it must come first.
Figure MeasureLaunch(const Stopwatch& sinceStart);
/// A battle that nothing ends, undrawn with 60 and with 600 enemies.
std::vector<Figure> MeasureBattle();
/// The same battle with 60 enemies, drawn.
std::vector<Figure> MeasureDrawing();
/// Gliding through the plants tab with 10,000 plants, against the same with 50.
Figure MeasureScrolling();
/// An arena match of two sides with 60 enemies each, undrawn and drawn.
std::vector<Figure> MeasureArena();
/// The farm with its six slots growing and a zombie at each, undrawn and drawn.
std::vector<Figure> MeasureFarm();
/// The slowest frame of the journeys, drawn, apart from the slowest of those in which a scene loads. `where` ends the
/// figures' names.
std::vector<Figure> MeasureLongestFrames(const std::vector<std::filesystem::path>& journeys, std::string_view where);
/// After the first trip from the menu into a battle and back, and its growth over the next ones.
std::vector<Figure> MeasureMemory();
/// The growth over trips from the menu into an arena match, back, onto the farm and back.
std::vector<Figure> MeasureModesMemory();
/// The same, drawn: at the login, and after a tour of the menu's screens and a battle.
std::vector<Figure> MeasureDrawnMemory();

}  // namespace qm::bench
