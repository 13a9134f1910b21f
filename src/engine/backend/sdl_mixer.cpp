#include "engine/backend/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/base/log.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
/// Effects leave the first channels to loops, so that a noisy battle cannot keep the music from starting.
constexpr int kLoopChannels = 4;
/// Copies of one effect that start together only add up to a louder one, and soon clip.
constexpr Uint32 kRepeatMilliseconds = 30;

/// The open device, which lasts as long as the mixer or any of its voices.
struct SoundDevice {
  ~SoundDevice() {
    Mix_HaltChannel(-1);
    for (const auto& [id, clip] : clips) Mix_FreeChunk(clip.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  struct Clip {
    Mix_Chunk* samples = nullptr;
    Uint64 restsUntil = 0;
  };
  std::map<std::string_view, Clip> clips;
  /// The voice that each channel last started.
  std::array<const Voice*, kChannels> owners{};
};

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class ChannelVoice : public Voice {
 public:
  ChannelVoice(std::shared_ptr<SoundDevice> device, int channel) : device(std::move(device)), channel(channel) {
    this->device->owners[channel] = this;
  }
  ~ChannelVoice() override {
    if (OwnsChannel()) Mix_HaltChannel(channel);
  }

  void SetVolume(float volume) override {
    if (OwnsChannel()) Mix_Volume(channel, MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    if (OwnsChannel()) (paused ? Mix_Pause : Mix_Resume)(channel);
  }
  bool Finished() const override { return !OwnsChannel() || !Mix_Playing(channel); }

 private:
  bool OwnsChannel() const { return device->owners[channel] == this; }

  std::shared_ptr<SoundDevice> device;
  int channel;
};

class SdlMixer : public Mixer {
 public:
  std::unique_ptr<Voice> Start(Sound sound, Playback playback, float volume) override {
    const bool loops = playback == Playback::Loop;
    SoundDevice::Clip& clip = Load(sound);
    if (!clip.samples || (!loops && SDL_GetTicks64() < clip.restsUntil)) return nullptr;
    for (int channel = loops ? 0 : kLoopChannels; channel < kChannels; ++channel) {
      if (Mix_Playing(channel)) continue;
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_PlayChannel(channel, clip.samples, loops ? -1 : 0) < 0) break;
      clip.restsUntil = SDL_GetTicks64() + kRepeatMilliseconds;
      return std::make_unique<ChannelVoice>(device, channel);
    }
    return nullptr;
  }

 private:
  SoundDevice::Clip& Load(Sound sound) {
    const auto [entry, added] = device->clips.try_emplace(sound.Id());
    if (added) {
      entry->second.samples = Mix_LoadWAV(sound.BakedFile().c_str());
      if (!entry->second.samples) Log::Error("Cannot load the sound {}: {}", sound.Id(), Mix_GetError());
    }
    return entry->second;
  }

  std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>();
};

}  // namespace

std::unique_ptr<Mixer> OpenSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentMixer>();
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlMixer>();
}

}  // namespace qm
