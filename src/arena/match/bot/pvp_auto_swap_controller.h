#pragma once

#include "core/message_manager.h"

namespace qm {

class PlantSwapperController;

/// Swaps side 2's weak plant with its healthiest one, when the difficulty swaps at all. Each plot asks once.
class PvpAutoSwapController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<PvpAutoSwapController>& schema);

  void Handle(const Message& message) override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Ref<PlantSwapperController> swapper;
  int swapCount = 4;
};

}  // namespace qm
