#pragma once

#include "localserver/router.h"

namespace qm::localserver {

/// A router with every group below. Each group has a file of its own.
Router MakeRouter();

void AddAccountRoutes(Router& router);
void AddArenaRoutes(Router& router);
void AddAdvertRoutes(Router& router);
void AddBattleRoutes(Router& router);
void AddBonusCardRoutes(Router& router);
void AddCraftingRoutes(Router& router);
void AddHatchingRoutes(Router& router);
void AddIdentityRoutes(Router& router);
void AddItemRoutes(Router& router);
void AddLevelRoutes(Router& router);
void AddOpeningRoutes(Router& router);
void AddOutsideRoutes(Router& router);
void AddPlantRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddStartRoutes(Router& router);
void AddStorageRoutes(Router& router);

}  // namespace qm::localserver
