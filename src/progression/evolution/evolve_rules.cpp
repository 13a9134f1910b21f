/*
 * Turns costs and holdings into verdicts and coloured text. The material and seed texts call the
 * same comparison that callers use for the button, so colour and verdict agree; the gold text
 * takes the verdict from its caller.
 */
#include "progression/evolution/evolve_rules.h"

#include <fmt/format.h>

#include "engine/text/format.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

constexpr std::string_view kEnough = "<color=#A2FF00>";
constexpr std::string_view kShort = "<color=red>";
constexpr std::string_view kRate = "<color=#A4FF00>";

}  // namespace

std::string_view EnoughTag(bool enough) { return enough ? kEnough : kShort; }

// A cost of 500 is short with 500 gold and enough with 501.
bool GoldIsEnough(int cost, int gold) { return cost < gold; }

std::string GoldText(int cost, bool enough) { return fmt::format("{} {}", EnoughTag(enough), FormatN0(cost)); }

bool MaterialIsEnough(int held, int needed) { return held >= needed; }

// Holding 3 of 5 gives a red 3 followed by a plain "/5"; holding 5 turns the first number green.
std::string MaterialText(int held, int needed) {
  return fmt::format("{}{}</color>/{}", EnoughTag(MaterialIsEnough(held, needed)), held, needed);
}

bool SeedIsEnough(int needed, int held) { return needed < held; }

std::string SeedText(int needed, int held) {
  return fmt::format("{} {}</color>/{}", EnoughTag(SeedIsEnough(needed, held)), FormatN0(needed), held);
}

std::string SuccessRateText(int rate) {
  return fmt::format("{}{}{}%", Localize("Menu", "menu_success_rate"), kRate, rate);
}

}  // namespace qm
