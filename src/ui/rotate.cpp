/*
 * Lowers its node's angle by 100 degrees for each second of game time, and fmod keeps the result
 * within one turn.
 */
#include "ui/rotate.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kFullTurn = 360;

}  // namespace

QM_COMPONENT(Rotate);

void Rotate::Update() {
  GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() - kDegreesPerSecond * Time::Delta(), kFullTurn));
}

}  // namespace qm
