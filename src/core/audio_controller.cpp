/*
 * Plays music through one source and effects through another, each behind its own mute flag.
 * OnCreate derives the flags from the stored volumes, and PlayMusic and PlaySfx test them before
 * they start a sound. Muting a source is a separate switch that leaves the flags alone, and it is
 * lifted only if the stored volume is above 0.
 */
#include "core/audio_controller.h"

#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"

namespace qm {
namespace {

// Players' volumes are stored under these keys; with another string the old setting is no longer
// found and the default of 1 applies.
constexpr char kMusicVolume[] = "music_audio";
constexpr char kEffectsVolume[] = "sfx_audio";

}  // namespace

QM_COMPONENT(AudioController);

void AudioController::Describe(Schema<AudioController>& schema) {
  using Self = AudioController;
  schema.Field("zbAudios", &Self::zbAudios)
      .Field("winAudio", &Self::winAudio)
      .Field("loseAudio", &Self::loseAudio)
      .Field("useskillAudio", &Self::useskillAudio)
      .Field("useItemAudio", &Self::useItemAudio)
      .Field("hitAudio", &Self::hitAudio)
      .Field("dropAudio", &Self::dropAudio)
      .Field("btnAudio", &Self::btnAudio)
      .Field("selectLevelAudio", &Self::selectLevelAudio)
      .Field("selectPlantAudio", &Self::selectPlantAudio)
      .Field("expAudio", &Self::expAudio)
      .Field("popupAudio", &Self::popupAudio)
      .Field("pickBrain", &Self::pickBrain)
      .Field("openReward", &Self::openReward)
      .Field("openChest", &Self::openChest)
      .Field("fusionSuccess", &Self::fusionSuccess)
      .Field("fusionStart", &Self::fusionStart)
      .Field("evolStart", &Self::evolStart)
      .Field("fusionFail", &Self::fusionFail)
      .Field("spinAudio", &Self::spinAudio);
}

void AudioController::OnCreate() {
  PersistentSingleton::OnCreate();
  // After this the flags change only through SetMusic and SetSFX; the volume setters leave them as
  // they are.
  isMusicMute = !Music();
  isSfxMute = !SFX();
}

bool AudioController::Music() { return Platform().preferences.GetFloat(kMusicVolume, 1) > 0; }
bool AudioController::SFX() { return Platform().preferences.GetFloat(kEffectsVolume, 1) > 0; }

void AudioController::SetMusic(bool on) {
  isMusicMute = !on;
  if (on) {
    musicSource.Play();
  } else {
    musicSource.Stop();
  }
}

void AudioController::SetBGMVolume(float value) {
  musicSource.SetVolume(value);
  Platform().preferences.SetFloat(kMusicVolume, value);
}

void AudioController::SetSFXVolume(float value) {
  sfxSource.SetVolume(value);
  Platform().preferences.SetFloat(kEffectsVolume, value);
}

void AudioController::PlayMusic(Sound clip, Playback playback) {
  // The clip is set even while music is off, so that a later SetMusic(true) has it to play.
  musicSource.SetClip(clip, playback);
  if (!isMusicMute) musicSource.Play();
}

void AudioController::PlaySfx(Sound clip) {
  if (!isSfxMute) sfxSource.PlayOneShot(clip);
}

Task<> AudioController::PlayCoins(Sound clip) {
  constexpr int kCoins = 5;
  constexpr int kMillisecondsApart = 60;
  // The effect starts at about 0, 60, 120, 180 and 240 ms, and the task ends after one more wait.
  // The mute flag is tested anew for each coin.
  for (int i = 0; i < kCoins; ++i) {
    PlaySfx(clip);
    co_await Delay(kMillisecondsApart);
  }
}

void AudioController::UnMuteMusic() {
  if (Music()) musicSource.SetMuted(false);
}

void AudioController::UnmuteSFX() {
  if (SFX()) sfxSource.SetMuted(false);
}

void AudioController::PlaySpawnEnemyAudio() {
  // The range starts at 1, so the clip at index 0 is not picked, and a list of one clip plays
  // nothing.
  if (zbAudios.size() > 1) PlaySfx(zbAudios[Random::Range(1, static_cast<int>(zbAudios.size()))]);
}

}  // namespace qm
