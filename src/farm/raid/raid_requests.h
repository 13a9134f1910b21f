#pragma once

#include "engine/serial/schema.h"

namespace qm {

// What a raid sends: the neighbour, and the slot of the board that the player chose.

struct FmAttackRequestData {
  static void Describe(Schema<FmAttackRequestData>& schema);

  std::string userId;
  std::string username;
  int slotIndex = 0;
};

/// The guided first attack.
struct FmAttackTutorialRequestData : FmAttackRequestData {
  static void Describe(Schema<FmAttackTutorialRequestData>& schema);

  bool isTutorial = true;
};

struct FmStealRequestData {
  static void Describe(Schema<FmStealRequestData>& schema);

  std::string stolenUserId;
  std::string stolenUserName;
  int slotIndex = 0;
};

/// The guided first steal.
struct FmStealTutorialRequestData : FmStealRequestData {
  static void Describe(Schema<FmStealTutorialRequestData>& schema);

  bool isTutorial = true;
};

}  // namespace qm
