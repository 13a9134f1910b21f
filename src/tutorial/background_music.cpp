#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Changes the music whenever its node appears, for a scene whose parts each have their own.
class BackgroundMusic final : public Component {
 public:
  static void Describe(Schema<BackgroundMusic>& schema) { schema.Field("music", &BackgroundMusic::music); }

 private:
  void OnEnable() override { Audio().PlayMusic(music); }

  Sound music;
};

QM_COMPONENT(BackgroundMusic);

}  // namespace qm
