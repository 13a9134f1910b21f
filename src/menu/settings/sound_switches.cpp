/*
 * Switches music and effects on or off and keeps both buttons in step. Each click flips the
 * switch, sets the matching volume to 1 or 0, and redraws from what AudioController then reports;
 * enabling the component redraws too.
 */
#include "menu/settings/sound_switches.h"

#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {

QM_COMPONENT(SoundSwitches);

void SoundSwitches::Describe(Schema<SoundSwitches>& schema) {
  schema.Field("musicBtnImg", &SoundSwitches::musicBtnImg).Field("soundBtnImg", &SoundSwitches::soundBtnImg);
  schema.Handler("OnclickBgmBtn", &SoundSwitches::OnclickBgmBtn)
      .Handler("OnClickSfxBtn", &SoundSwitches::OnClickSfxBtn);
}

void SoundSwitches::InitSoundBtn() {
  musicBtnImg->SetGrey(!AudioController::Music());
  soundBtnImg->SetGrey(!AudioController::SFX());
}

void SoundSwitches::OnclickBgmBtn() {
  const bool on = !AudioController::Music();
  Audio().SetMusic(on);
  Audio().SetBGMVolume(on ? 1 : 0);
  InitSoundBtn();
}

void SoundSwitches::OnClickSfxBtn() {
  const bool on = !AudioController::SFX();
  Audio().SetSFX(on);
  Audio().SetSFXVolume(on ? 1 : 0);
  InitSoundBtn();
}

}  // namespace qm
