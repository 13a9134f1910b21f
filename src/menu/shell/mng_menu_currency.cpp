/*
 * Books spending on the player's stored balances and passes changes of currency to the top bar.
 * SpentGolds does the whole job, while the other change methods only forward to topMenu.
 */
#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "menu/shell/mng_menu.h"
#include "menu/shell/top_menu.h"

namespace qm {

int MngMenu::GemsForShortfall(int cost, int gold) { return ToolHelper::GemsForShortfall(cost, gold); }

// With a cost of 100 and 70 gold, 70 gold is taken and the missing 30 is converted to gems by
// GemsForShortfall.
void MngMenu::SpentGolds(int cost, std::string_view source) {
  UserData& user = User();
  const int gold = std::min(cost, user.Gold());
  const int gems = GemsForShortfall(cost, user.Gold());

  // The gold bar is skipped when gems pay for everything. It runs before SetGold because its
  // animation starts from the stored balance.
  if (gold > 0 || gems == 0) topMenu->SpentGolds(gold);
  user.SetGold(user.Gold() - gold);
  TrackingSpendGold(gold, source);
  if (gems == 0) return;

  topMenu->SpentGems(gems);
  user.gem -= gems;
  TrackingSpendGem(gems, source);
}

void MngMenu::SpentGems(int value) { topMenu->SpentGems(value); }
void MngMenu::IncreaseGold(int value) { topMenu->IncreaseGold(value); }
void MngMenu::IncreaseGem(int value) { topMenu->IncreaseGem(value); }
void MngMenu::IncreaseEnergy(int value) { topMenu->IncreaseEnergy(value); }
void MngMenu::IncreaseGMoxa(float value) { topMenu->IncreaseGMoxa(value); }
void MngMenu::DecreaseGMoxa(float value) { topMenu->DecreaseGMoxa(value); }

void MngMenu::TrackingSpendGold(int gold, std::string_view source) {
  PlayerAnalytics::SpendCurrency("gold", gold, source);
}
void MngMenu::TrackingSpendGem(int gem, std::string_view source) { PlayerAnalytics::SpendCurrency("gem", gem, source); }

}  // namespace qm
