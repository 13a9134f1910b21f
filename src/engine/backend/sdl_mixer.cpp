#include "engine/backend/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/base/background.h"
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

/// The open device, which lasts as long as the mixer or any of its voices. A sound's file is read beside the game's
/// thread when it is first played: what is asked for until then starts once it is read.
struct SoundDevice {
  ~SoundDevice() {
    Mix_HaltChannel(-1);
    for (const auto& [id, clip] : clips) Mix_FreeChunk(clip.samples.get());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  struct Clip {
    std::shared_future<Mix_Chunk*> samples;
    Uint64 restsUntil = 0;
  };
  std::map<std::string_view, Clip> clips;
  /// Guards the channels' owners, whom a loop that starts when its file is read looks at.
  std::mutex mutex;
  /// The voice that each channel last started, by its serial; 0 for none.
  std::array<int, kChannels> owners{};
  /// The channels that are kept for sounds whose files are still being read, and whether each is to start paused.
  std::array<bool, kChannels> waiting{}, held{};
  int serials = 0;
};

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class ChannelVoice : public Voice {
 public:
  ChannelVoice(std::shared_ptr<SoundDevice> device, int channel) : device(std::move(device)), channel(channel) {
    this->device->owners[channel] = serial = ++this->device->serials;
  }
  ~ChannelVoice() override {
    const std::scoped_lock lock(device->mutex);
    if (OwnsChannel()) {
      Mix_HaltChannel(channel);
      device->owners[channel] = 0;
      device->waiting[channel] = false;
    }
  }

  void SetVolume(float volume) override {
    const std::scoped_lock lock(device->mutex);
    if (OwnsChannel()) Mix_Volume(channel, MixerVolume(volume));
  }
  void SetPaused(bool paused) override {
    const std::scoped_lock lock(device->mutex);
    if (!OwnsChannel()) return;
    device->held[channel] = paused;
    (paused ? Mix_Pause : Mix_Resume)(channel);
  }
  bool Finished() const override {
    const std::scoped_lock lock(device->mutex);
    return !OwnsChannel() || (!device->waiting[channel] && !Mix_Playing(channel));
  }

  /// Starts the sound that this voice waits for, unless it has been stopped meanwhile. On a helper thread.
  static void StartWhenRead(std::shared_ptr<SoundDevice> device, int channel, int serial, bool loops,
                            std::shared_future<Mix_Chunk*> samples) {
    InBackground([device = std::move(device), channel, serial, loops, samples = std::move(samples)] {
      Mix_Chunk* const read = samples.get();
      const std::scoped_lock lock(device->mutex);
      if (device->owners[channel] != serial) return;
      device->waiting[channel] = false;
      // The channel already holds the volume; a pause must wait until it plays.
      if (read && Mix_PlayChannel(channel, read, loops ? -1 : 0) >= 0 && device->held[channel]) Mix_Pause(channel);
    });
  }

  int Serial() const { return serial; }

 private:
  bool OwnsChannel() const { return device->owners[channel] == serial; }

  std::shared_ptr<SoundDevice> device;
  int channel;
  int serial = 0;
};

class SdlMixer : public Mixer {
 public:
  std::unique_ptr<Voice> Start(Sound sound, Playback playback, float volume) override {
    const bool loops = playback == Playback::Loop;
    SoundDevice::Clip& clip = Load(sound);
    const bool read = clip.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if ((read && !clip.samples.get()) || (!loops && SDL_GetTicks64() < clip.restsUntil)) return nullptr;
    // A voice stops its channel as it ends, which takes the lock: the voice is handed out only once the lock is left.
    std::unique_ptr<ChannelVoice> voice;
    const std::scoped_lock lock(device->mutex);
    for (int channel = loops ? 0 : kLoopChannels; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) || device->waiting[channel]) continue;
      Mix_Volume(channel, MixerVolume(volume));
      device->held[channel] = false;
      if (read && Mix_PlayChannel(channel, clip.samples.get(), loops ? -1 : 0) < 0) break;
      voice = std::make_unique<ChannelVoice>(device, channel);
      if (!read) {
        device->waiting[channel] = true;
        ChannelVoice::StartWhenRead(device, channel, voice->Serial(), loops, clip.samples);
      }
      clip.restsUntil = SDL_GetTicks64() + kRepeatMilliseconds;
      break;
    }
    return voice;
  }

 private:
  SoundDevice::Clip& Load(Sound sound) {
    const auto [entry, added] = device->clips.try_emplace(sound.Id());
    if (added) {
      entry->second.samples = MadeInBackground<Mix_Chunk*>([file = sound.BakedFile(), id = sound.Id()] {
        Mix_Chunk* const samples = Mix_LoadWAV(file.c_str());
        if (!samples) Log::Error("Cannot load the sound {}: {}", id, Mix_GetError());
        return samples;
      });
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
