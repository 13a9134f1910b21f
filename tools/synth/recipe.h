#pragma once

#include <filesystem>
#include <vector>

namespace qm::synth {

/// A sine at a multiple of the note's frequency.
struct Partial {
  double ratio = 1;
  double level = 1;
};

/// How a note sounds. Times are in seconds; docs/assets.md explains each member.
struct Instrument {
  std::vector<Partial> partials;
  double noise = 0;
  double attack = 0;
  double decay = 0;
  double damping = 0;
  double release = 0;
  double slide = 0;
  double slideTime = 0;
  double vibrato = 0;
  double vibratoRate = 0;
  double band = 0;
  double bandSlide = 0;
  double resonance = 0;
};

struct Note {
  double start = 0;
  double length = 0;
  /// In semitones, with middle C at 60.
  int pitch = 0;
};

struct Voice {
  Instrument instrument;
  double gain = 1;
  std::vector<Note> notes;
};

struct Recipe {
  std::vector<Voice> voices;
  /// In seconds; 0 for a sound that plays once.
  double loopLength = 0;
  /// In decibels below full scale.
  double loudness = 0;
  double reverb = 0;
};

/// Throws a std::runtime_error that says what is wrong with either file.
Recipe ReadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& instrumentFile);

}  // namespace qm::synth
