#include "core/constants_data.h"
#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "engine/services/services.h"
#include "menu/shell/mng_menu.h"
#include "menu/shell/top_menu.h"

namespace qm {
namespace {

void TrackSpending(std::string currency, int amount, std::string_view source) {
  if (Database().userData->IsTester()) return;
  Platform().analytics.LogEvent(
      "spend_virtual_currency",
      {{"virtual_currency_name", std::move(currency)}, {"value", amount}, {"item_name", std::string(source)}});
}

}  // namespace

int MngMenu::GemsForShortfall(int cost, int gold) {
  return gold >= cost ? 0 : ToolHelper::RoundInt(static_cast<float>(cost - gold) / ConstantsData::GEM_TO_GOLD_RATE);
}

void MngMenu::SpentGolds(int cost, std::string_view source) {
  UserData& user = *Database().userData;
  const int gold = std::min(cost, user.Gold());
  const int gems = GemsForShortfall(cost, user.Gold());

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

void MngMenu::TrackingSpendGold(int gold, std::string_view source) { TrackSpending("gold", gold, source); }
void MngMenu::TrackingSpendGem(int gem, std::string_view source) { TrackSpending("gem", gem, source); }

}  // namespace qm
