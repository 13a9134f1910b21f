#include "engine/services/audio.h"

#include "engine/base/math.h"
#include "engine/services/services.h"

namespace qm {
namespace {

constexpr size_t kRememberedSounds = 256;

class SilentLoop : public Voice {
  void SetVolume(float) override {}
  void SetPaused(bool) override {}
  bool Finished() const override { return false; }
};

}  // namespace

std::unique_ptr<Voice> SilentMixer::Start(Sound sound, Playback playback, float volume) {
  if (volume > 0) heard.push_back(sound);
  if (heard.size() > kRememberedSounds) heard.pop_front();
  return playback == Playback::Loop ? std::make_unique<SilentLoop>() : nullptr;
}

void AudioSource::SetClip(Sound sound, Playback playback) {
  clipVoice.reset();
  clip = sound;
  this->playback = playback;
}

void AudioSource::Play() {
  clipVoice.reset();
  paused = false;
  if (clip) clipVoice = Platform().mixer->Start(clip, playback, AudibleVolume());
}

void AudioSource::PlayOneShot(Sound sound) {
  if (!sound) return;
  std::erase_if(effects, [](const auto& voice) { return voice->Finished(); });
  if (auto voice = Platform().mixer->Start(sound, Playback::Once, AudibleVolume())) effects.push_back(std::move(voice));
}

void AudioSource::Stop() {
  clipVoice.reset();
  effects.clear();
}

void AudioSource::SetPaused(bool value) {
  paused = value;
  if (clipVoice) clipVoice->SetPaused(paused);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  ApplyVolume();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (clipVoice) clipVoice->SetVolume(AudibleVolume());
  for (const auto& voice : effects) voice->SetVolume(AudibleVolume());
}

}  // namespace qm
