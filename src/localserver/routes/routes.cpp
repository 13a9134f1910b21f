#include "localserver/routes/routes.h"

namespace qm::localserver {

Router MakeRouter() {
  Router router;
  AddAccountRoutes(router);
  AddArenaRoutes(router);
  AddArenaMatchRoutes(router);
  AddAdvertRoutes(router);
  AddBattleRoutes(router);
  AddBonusCardRoutes(router);
  AddCalendarRoutes(router);
  AddEquipmentRoutes(router);
  AddEvolutionRoutes(router);
  AddFarmRoutes(router);
  AddFarmMarketRoutes(router);
  // Before the crafts, whose patterns would take the pets too.
  AddHatchingRoutes(router);
  AddCraftingRoutes(router);
  AddIdentityRoutes(router);
  AddItemRoutes(router);
  AddLabRoutes(router);
  AddLevelRoutes(router);
  AddMailRoutes(router);
  AddMissionRoutes(router);
  AddOpeningRoutes(router);
  AddOutsideRoutes(router);
  AddPlantRoutes(router);
  AddShopRoutes(router);
  AddStartRoutes(router);
  AddStorageRoutes(router);
  AddWheelRoutes(router);
  return router;
}

}  // namespace qm::localserver
