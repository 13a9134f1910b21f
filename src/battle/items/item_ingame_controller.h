#pragma once

#include "battle/items/item_box_controller.h"
#include "core/message_manager.h"

namespace qm {

/// The hud's items: it shows a box for each one that the lineup brought, and keeps at most one of them selected.
class ItemIngameController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<ItemIngameController>& schema);

  void SetCurrentItemBox(const Ref<ItemBoxController>& itembox);
  void OnDeselectBtn();
  void Handle(const Message& message) override;

 private:
  void OnStart() override;

  /// One for each kind of item; a box's button selects it.
  std::vector<Ref<ItemBoxController>> itemBoxs;
  /// It shows the arena's lineup.
  bool isPvp = false;

  /// Those that were set up for this battle.
  std::vector<Ref<ItemBoxController>> useItemBoxs;
};

}  // namespace qm
