#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;

/// The buttons for music and effects, in the settings and on the pause panel. One that is off is grey, and a switch
/// stores no volume or the full one.
class SoundSwitches : public Component {
 public:
  static void Describe(Schema<SoundSwitches>& schema);

 private:
  void OnEnable() override { InitSoundBtn(); }
  void InitSoundBtn();
  void OnclickBgmBtn();
  void OnClickSfxBtn();

  Ref<Image> musicBtnImg, soundBtnImg;
};

}  // namespace qm
