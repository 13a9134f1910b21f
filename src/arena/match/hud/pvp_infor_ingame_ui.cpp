/*
 * Shows a side's name and its health, as a whole percentage and as a bar whose lost part a mask
 * hides.
 */
#include "arena/match/hud/pvp_infor_ingame_ui.h"

#include "engine/scene/component_registry.h"
#include "engine/text/rich_text.h"

namespace qm {
namespace {

constexpr int kMirroredSide = 2;
constexpr float kWhole = 100;

}  // namespace

QM_COMPONENT(PvpInforIngameUI);

void PvpInforIngameUI::Describe(Schema<PvpInforIngameUI>& schema) {
  schema.Field("healWidth", &PvpInforIngameUI::healWidth)
      .Field("playerId", &PvpInforIngameUI::playerId)
      .Field("playerNameTxt", &PvpInforIngameUI::playerNameTxt)
      .Field("currHealTxt", &PvpInforIngameUI::currHealTxt)
      .Field("healMask", &PvpInforIngameUI::healMask);
}

void PvpInforIngameUI::InitData(const std::string& playerName, const std::string& /*avatarId*/) {
  // The name is free text, so its markup is escaped before it is shown.
  if (playerNameTxt) playerNameTxt->SetText(EscapeMarkup(playerName));
  UpdatePlayerHeal(kWhole);
}

void PvpInforIngameUI::UpdatePlayerHeal(float currHeal) {
  // The cast cuts the fraction off: 0.9 shows as 0%.
  if (currHealTxt) currHealTxt->SetText(fmt::format("{}%", static_cast<int>(currHeal)));
  if (!healMask) return;
  // The width to hide: 75 percent of a bar 244 wide hides (1 - 0.75) * 244 = 61.
  const float hidden = (1 - currHeal / kWhole) * static_cast<float>(healWidth);
  healMask->SetInsets(playerId == kMirroredSide ? Insets{.left = hidden} : Insets{.right = hidden});
}

}  // namespace qm
