/*
 * Gathers three small components: a delayed activation in real time, a picture chosen by rarity,
 * and a steady turn.
 */
#include "ui/small_widgets.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kFullTurn = 360;

}  // namespace

QM_COMPONENT(DelayActivation);
QM_COMPONENT(DistributeImage);
QM_COMPONENT(Rotate);

void DelayActivation::Describe(Schema<DelayActivation>& schema) {
  schema.Field("delay", &DelayActivation::delay).Field("obj", &DelayActivation::obj);
}

Routine DelayActivation::ActivateLater() {
  co_await RealSeconds(delay);
  // The reference may be unset, and then the wait ends without effect.
  if (obj) obj->SetActive(true);
}

void DistributeImage::Describe(Schema<DistributeImage>& schema) { schema.Field("sprites", &DistributeImage::sprites); }

void DistributeImage::SetSpriteWithRare(int rarity) {
  // With three sprites, rarity 3 takes sprites[2], while 0 and 4 change nothing.
  if (rarity >= 1 && rarity <= std::ssize(sprites)) Get<Image>()->SetPicture(sprites[rarity - 1]);
}

void Rotate::Update() {
  GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() - kDegreesPerSecond * Time::Delta(), kFullTurn));
}

}  // namespace qm
