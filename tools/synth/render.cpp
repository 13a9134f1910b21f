/*
 * Renders a recipe by adding each voice's notes into one shared mix, then applying effects and
 * level to the whole. Notes are built from sines and noise, optionally filtered, and shaped by an
 * envelope. The order in Render matters: reverb lengthens the mix, so a loop is folded only
 * afterwards, and loudness is measured once both have added their energy.
 */
#include "render.h"

#include <numbers>
#include <random>

namespace qm::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half of kSampleRate, so partials don't alias, and keeps the tangent in BandPass
// finite.
constexpr double kHighestFrequency = 16000;
/// Peaks above the knee are bent so that they never reach the ceiling, 1 dB below full scale.
constexpr double kKnee = 0.6;
constexpr double kCeiling = 0.89;
constexpr double kInaudible = 0.0005;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
double Interval(double semitones) { return std::exp2(semitones / 12); }

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  double Filter(double input, double centre, double resonance) {
    const double gain = std::tan(std::numbers::pi * std::min(centre, kHighestFrequency) / kSampleRate);
    const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + 1 / resonance));
    bandState = 2 * band - bandState;
    lowState += 2 * gain * band;
    // The band output peaks at the resonance, so this division brings the gain at the centre back
    // to 1.
    return band / resonance;
  }

 private:
  double bandState = 0;
  double lowState = 0;
};

// Attack and release are divisors and must be above zero. Squaring the fall softens its end:
// halfway through the release, the factor is 0.25.
double Envelope(const Instrument& instrument, double time, double length) {
  const double rise = std::min(time / instrument.attack, 1.0);
  const double body = instrument.decay > 0 ? std::exp(-time / instrument.decay) : 1;
  const double fall = std::clamp(1 - (time - length) / instrument.release, 0.0, 1.0);
  return rise * body * fall * fall;
}

Samples RenderNote(const Instrument& instrument, const Note& note) {
  constexpr int kConcertA = 69;
  constexpr double kVibratoOnset = 0.25;
  const double slideTime = instrument.slideTime > 0 ? instrument.slideTime : note.length;
  Samples samples(SampleCount(note.length + instrument.release));
  // Seeding from the pitch makes the noise repeat exactly from one render to the next.
  std::minstd_rand random(note.pitch);
  BandPass filter;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double slid = std::min(time / slideTime, 1.0);
    const double wobble = std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * instrument.vibratoRate * time);
    const double frequency =
        440 * Interval(note.pitch - kConcertA + instrument.slide * slid + instrument.vibrato * wobble);
    // Summing the steps keeps the wave continuous while the frequency moves. The phase isn't
    // wrapped, since a partial with a fractional ratio would jump at each wrap.
    phase += kTurn * frequency / kSampleRate;

    double value = instrument.noise * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1);
    for (const auto [ratio, level] : instrument.partials) {
      if (frequency * ratio > kHighestFrequency) continue;
      // Higher partials die away sooner: with damping 2, ratio 3 fades as exp(-4 * time), while
      // ratio 1 isn't damped.
      value += level * std::sin(phase * ratio) * std::exp(-time * instrument.damping * std::max(ratio - 1, 0.0));
    }
    if (instrument.band > 0) {
      value = filter.Filter(value, instrument.band * Interval(instrument.bandSlide * slid), instrument.resonance);
    }
    samples[i] = value * Envelope(instrument, time, note.length);
  }
  return samples;
}

void MixVoice(const Voice& voice, Samples& mix) {
  // A tune plays the same few notes many times.
  std::map<std::pair<int, double>, Samples> played;
  for (const Note& note : voice.notes) {
    // Within a voice, pitch and length alone decide the samples, so the start is left out of the
    // key. A new entry is empty, which marks it as not yet rendered.
    Samples& samples = played[{note.pitch, note.length}];
    if (samples.empty()) samples = RenderNote(voice.instrument, note);
    const size_t start = SampleCount(note.start);
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += voice.gain * samples[i];
  }
}

/// Parallel echoes that dull as they repeat, smeared by all-pass filters.
void AddReverb(Samples& mix, double amount) {
  constexpr double kTailSeconds = 2.5;
  constexpr double kFeedback = 0.8;
  constexpr double kBrightness = 0.6;
  constexpr std::array<size_t, 6> kEchoDelays{1213, 1361, 1499, 1667, 1823, 1987};
  constexpr std::array<size_t, 3> kSmearDelays{557, 347, 127};
  // Room for the echoes to fade: 110250 samples allow about 55 trips round the longest delay, each
  // scaled by 0.8.
  mix.resize(mix.size() + SampleCount(kTailSeconds));
  Samples wet(mix.size());
  for (const size_t delay : kEchoDelays) {
    Samples line(delay);
    double dulled = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The slot still holds what was written one delay ago, so it must be read before it is
      // overwritten below.
      dulled = std::lerp(dulled, line[i % delay], kBrightness);
      wet[i] += dulled / kEchoDelays.size();
      line[i % delay] = mix[i] + kFeedback * dulled;
    }
  }
  for (const size_t delay : kSmearDelays) {
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const double delayed = line[i % delay];
      line[i % delay] = wet[i] + delayed / 2;
      wet[i] = delayed - line[i % delay] / 2;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += amount * wet[i];
}

/// What rings on past the end sounds over the beginning, as it would if the band played the tune again.
void WrapTail(Samples& mix, size_t length) {
  // A tail longer than the loop wraps round repeatedly. A mix shorter than the loop is padded with
  // silence by the resize.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

/// The root mean square of the loudest stretch of the given length.
double LoudestLevel(const Samples& mix, size_t window) {
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    // A running sum, which spares adding up the whole window again for each sample.
    energy += mix[i] * mix[i];
    if (i >= window) energy -= mix[i - window] * mix[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

double Limit(double sample) {
  constexpr double kRoom = kCeiling - kKnee;
  const double excess = std::abs(sample) - kKnee;
  // The curve leaves the knee with slope 1, so there is no corner. An input of 1 comes out at
  // about 0.855.
  return excess > 0 ? std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample) : sample;
}

}  // namespace

Samples Render(const Recipe& recipe) {
  constexpr double kEffectWindowSeconds = 0.1;
  const bool loops = recipe.loopLength > 0;
  Samples mix;
  for (const Voice& voice : recipe.voices) MixVoice(voice, mix);
  if (recipe.reverb > 0) AddReverb(mix, recipe.reverb);
  if (loops) WrapTail(mix, SampleCount(recipe.loopLength));

  // A loop is measured over its whole length, a single sound over its loudest 0.1 seconds, so
  // trailing quiet doesn't raise its gain.
  const double level = LoudestLevel(mix, loops ? mix.size() : SampleCount(kEffectWindowSeconds));
  if (!std::isnormal(level)) throw std::runtime_error("the sound is silent");
  // A loudness of -20 aims for a level of 0.1.
  const double gain = std::pow(10, recipe.loudness / 20) / level;
  for (double& sample : mix) sample = Limit(sample * gain);
  while (!loops && !mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
  return mix;
}

}  // namespace qm::synth
