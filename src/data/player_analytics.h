#pragma once

#include <string_view>

#include "engine/services/analytics.h"

/// Analytics about the player. Nothing is sent for a tester.
namespace qm::PlayerAnalytics {

bool IsTester();

/// `LogEvent("item_used", {{"source", "pve"}})`
void LogEvent(std::string_view name, const Analytics::Parameters& parameters = {});
void SetUserProperty(std::string_view name, std::string_view value);

/// `EarnCurrency("gold", 120, "win_level")`: the item name says where it came from, or what it went on.
void EarnCurrency(std::string_view currency, int value, std::string_view itemName);
void SpendCurrency(std::string_view currency, int value, std::string_view itemName);

}  // namespace qm::PlayerAnalytics
