#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The home screen's way into the arena. Its file gives it the locked look.
class ArenaBtnController : public Component {
 public:
  static void Describe(Schema<ArenaBtnController>& schema);

  void SetUnlock(bool unlocked);
  void OnClickArenaBtn();

 private:
  /// What is shown only while it is locked.
  std::vector<Ref<Node>> lockMarks;
  bool hasUnlock = false;
};

}  // namespace qm
