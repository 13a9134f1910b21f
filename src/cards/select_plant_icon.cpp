/*
 * Moves a single marker among the cells of a list and remembers the selected index.
 */
#include "cards/select_plant_icon.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(SelectPlantIcon);

void SelectPlantIcon::OnSelect(const NodeRef& parent, int index) {
  // Must come first, because SetPosition ignores every index but the current one.
  currentndex = index;
  SetPosition(parent, index);
  GetNode().SetScale(1);
}

void SelectPlantIcon::SetPosition(const NodeRef& parent, int index) {
  if (index != currentndex) return;
  Node& rect = GetNode();
  rect.SetParent(parent, Keep::Local);
  rect.SetLocalPosition(Vec2(0));
  rect.SetAsFirstSibling();
  rect.SetActive(true);
}

}  // namespace qm
