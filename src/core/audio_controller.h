#pragma once

#include "core/singleton.h"
#include "engine/async/task.h"
#include "engine/services/audio.h"

namespace qm {

/// Plays the music and the effects of every scene, and keeps the player's sound settings. The first one survives scene
/// loads.
class AudioController : public PersistentSingleton<AudioController> {
 public:
  static void Describe(Schema<AudioController>& schema);

  /// Whether the stored volume is above 0.
  static bool Music();
  static bool SFX();
  /// These switch for this run only; the volumes below are what is stored.
  void SetMusic(bool on);
  void SetSFX(bool on) { isSfxMute = !on; }
  void SetBGMVolume(float value);
  void SetSFXVolume(float value);

  /// Sets the music, and starts it unless music is off.
  void PlayMusic(Sound clip, Playback playback = Playback::Loop);
  void PauseMusic() { musicSource.Pause(); }
  void UnPauseMusic() { musicSource.UnPause(); }
  /// Plays over any effect that is playing, unless effects are off.
  void PlaySfx(Sound clip);
  /// Plays the effect several times in quick succession, as coins that are counted.
  Task<> PlayCoins(Sound clip);
  void StopSfx() { sfxSource.Stop(); }

  // Silence that leaves the settings alone, as during an advert.
  void MuteMusic() { musicSource.SetMuted(true); }
  void MuteSFX() { sfxSource.SetMuted(true); }
  void UnMuteMusic();
  void UnmuteSFX();

  void PlaySpawnEnemyAudio();
  void PlayWinAudio() { PlaySfx(winAudio); }
  void PlayLoseAudio() { PlaySfx(loseAudio); }
  void PlayUseSkillAudio() { PlaySfx(useskillAudio); }
  void PlayUseItemAudio() { PlaySfx(useItemAudio); }
  void PlayHitAudio() { PlaySfx(hitAudio); }
  void PlayDropAudio() { PlaySfx(dropAudio); }
  void PlayBtnAudio() { PlaySfx(btnAudio); }
  void PlaySelectLevelAudio() { PlaySfx(selectLevelAudio); }
  void PlaySelectPlantAudio() { PlaySfx(selectPlantAudio); }
  void PlayExptAudio() { PlaySfx(expAudio); }
  void PlayPopupAudio() { PlaySfx(popupAudio); }
  void PlayPickBrainAudio() { PlaySfx(pickBrain); }
  void PlayOpenRewardAudio() { PlaySfx(openReward); }
  void PlayOpenChestAudio() { PlaySfx(openChest); }
  void PlayFusionSuccessAudio() { PlaySfx(fusionSuccess); }
  void PlayFusionStartAudio() { PlaySfx(fusionStart); }
  void PlayEvolStartAudio() { PlaySfx(evolStart); }
  void PlayFusionFailAudio() { PlaySfx(fusionFail); }
  void PlaySpinAudio() { PlaySfx(spinAudio); }

 private:
  void OnCreate() override;

  AudioSource musicSource, sfxSource;
  bool isMusicMute = false;
  bool isSfxMute = false;

  std::vector<Sound> zbAudios;
  Sound winAudio, loseAudio, useskillAudio, useItemAudio, hitAudio, dropAudio, btnAudio, selectLevelAudio,
      selectPlantAudio, expAudio, popupAudio, pickBrain, openReward, openChest, fusionSuccess, fusionStart, evolStart,
      fusionFail, spinAudio;
};

inline AudioController& Audio() { return *AudioController::Instance(); }

}  // namespace qm
