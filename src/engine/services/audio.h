#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/services/sound.h"

namespace qm {

enum class Playback { Once, Loop };

/// One playing of a sound. Destroying it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool Finished() const = 0;
};

/// The sound device. The game plays through an `AudioSource`.
class Mixer {
 public:
  virtual ~Mixer() = default;
  /// Nothing when the sound cannot be played just now.
  virtual std::unique_ptr<Voice> Start(Sound sound, Playback playback, float volume) = 0;
};

/// The mixer of tests, and of a machine without a sound device. A loop plays until it is stopped; anything else ends
/// at once.
class SilentMixer : public Mixer {
 public:
  std::unique_ptr<Voice> Start(Sound sound, Playback playback, float volume) override;

  /// The latest sounds that were started at an audible volume, oldest first.
  const std::deque<Sound>& Heard() const { return heard; }

 private:
  std::deque<Sound> heard;
};

/// Plays one clip that can loop, pause and restart, and any number of effects over it, all at one volume. Its sounds
/// end with it.
class AudioSource {
 public:
  Sound Clip() const { return clip; }
  /// Stops the clip that was playing.
  void SetClip(Sound sound, Playback playback = Playback::Once);

  /// Starts the clip from its beginning.
  void Play();
  void PlayOneShot(Sound sound);
  /// Stops the clip and the effects.
  void Stop();
  /// Holds the clip where it is.
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  bool IsPlaying() const { return clipVoice && !paused && !clipVoice->Finished(); }

  /// From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value);
  /// A muted source plays on unheard.
  bool Muted() const { return muted; }
  void SetMuted(bool value);

 private:
  float AudibleVolume() const { return muted ? 0 : volume; }
  void SetPaused(bool value);
  void ApplyVolume();

  Sound clip;
  Playback playback = Playback::Once;
  float volume = 1;
  bool muted = false;
  bool paused = false;
  std::unique_ptr<Voice> clipVoice;
  std::vector<std::unique_ptr<Voice>> effects;
};

}  // namespace qm
