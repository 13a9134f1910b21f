#pragma once

#include "localserver/router.h"

namespace qm::localserver {

/// A router with every group below. Each group has a file of its own.
Router MakeRouter();

void AddAccountRoutes(Router& router);
void AddArenaRoutes(Router& router);
void AddArenaMatchRoutes(Router& router);
void AddAdvertRoutes(Router& router);
void AddBattleRoutes(Router& router);
void AddBonusCardRoutes(Router& router);
void AddCraftingRoutes(Router& router);
void AddHatchingRoutes(Router& router);
void AddCalendarRoutes(Router& router);
void AddEquipmentRoutes(Router& router);
void AddEvolutionRoutes(Router& router);
void AddFarmRoutes(Router& router);
void AddFarmMarketRoutes(Router& router);
void AddIdentityRoutes(Router& router);
void AddItemRoutes(Router& router);
void AddLabRoutes(Router& router);
void AddLevelRoutes(Router& router);
void AddMailRoutes(Router& router);
void AddMissionRoutes(Router& router);
void AddOpeningRoutes(Router& router);
void AddOutsideRoutes(Router& router);
void AddPlantRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddStartRoutes(Router& router);
void AddStorageRoutes(Router& router);
void AddWheelRoutes(Router& router);

struct Farm;
/// The player's farm, filled from the table on the first visit and brought up to the present.
Farm& FarmOf(PlayerCall& call);

/// The farm's reward for a watched video: a slot's growth cut short.
Json CutGrowthByAdvert(PlayerCall& call);

struct ItemKind;
/// Counts the use of an item in the open arena match.
void UseInArena(PlayerCall& call, const ItemKind& item);

/// Checks a lineup that the client sent and keeps it for "pve" or an arena mode.
void StoreLineup(PlayerCall& call, const Json& sent, const std::string& type);

}  // namespace qm::localserver
