/*
 * Passes events and user properties to the platform's analytics unless the player is a tester.
 * Both currency calls go through `LogCurrency`, which builds the same three parameters for either
 * event and hands them to `LogEvent`, so the tester check applies to them as well.
 */
#include "data/player_analytics.h"

#include "data/game_client_database.h"
#include "engine/services/services.h"

namespace qm::PlayerAnalytics {
namespace {

void LogCurrency(std::string_view event, std::string_view currency, int value, std::string_view itemName) {
  LogEvent(event,
           {{"virtual_currency_name", std::string(currency)}, {"value", value}, {"item_name", std::string(itemName)}});
}

}  // namespace

// The instance is tested first; without a database nobody counts as a tester and events are sent.
bool IsTester() { return GameClientDatabase::Instance() && User().IsTester(); }

void LogEvent(std::string_view name, const Analytics::Parameters& parameters) {
  if (!IsTester()) Platform().analytics.LogEvent(name, parameters);
}

void SetUserProperty(std::string_view name, std::string_view value) {
  if (!IsTester()) Platform().analytics.SetUserProperty(name, value);
}

void EarnCurrency(std::string_view currency, int value, std::string_view itemName) {
  LogCurrency("earn_virtual_currency", currency, value, itemName);
}

void SpendCurrency(std::string_view currency, int value, std::string_view itemName) {
  LogCurrency("spend_virtual_currency", currency, value, itemName);
}

}  // namespace qm::PlayerAnalytics
