/*
 * Keeps the menu's top bar in step with the cached player record and answers taps on its buttons.
 * Starting the component connects it to avatar and name changes and launches the energy countdown,
 * while the name, avatar and balances wait for SetupTopMenu. The spending and gaining methods hand
 * BalanceFx a starting balance, a signed change and the Update method that writes the label. Flags
 * remember the look of each part, and the left and right groups play an animation just when their
 * flag changes.
 */
#include "menu/shell/top_menu.h"

#include "alerts/local_game_notifications_manager.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "data/records/pictures.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/settings/avatar_popup_controller.h"
#include "menu/settings/rename_popup_controller.h"
#include "menu/settings/setting_panel_controller.h"
#include "menu/shell/mng_menu.h"
#include "ui/balance_fx.h"

namespace qm {
namespace {

constexpr Vec3 kIconRise{0, 4, 0};

constexpr float kCountdownPause = 0.1f;
// Shared by the countdown and the reminder's forecast, so that both reckon with the same refill.
constexpr int kEnergyPerRefill = 2;

int FullEnergyReminderSeconds(const EnergyData& energy) {
  // What is still missing after the refill that the running countdown will bring: a player 10
  // short of the maximum gives 8.
  const int afterNextRefill = EnergyData::MAX_ENERGY - kEnergyPerRefill - energy.Energy();
  return afterNextRefill * (EnergyData::ENERGY_TIME / kEnergyPerRefill) + 2 * energy.recuperateEnergyTime;
}

}  // namespace

QM_COMPONENT(TopMenu);

void TopMenu::Describe(Schema<TopMenu>& schema) {
  schema.Field("animator", &TopMenu::animator).Field("leftGroup", &TopMenu::leftGroup);
  schema.Field("rightGroup", &TopMenu::rightGroup).Field("tabName", &TopMenu::tabName);
  schema.Field("playerNameTxt", &TopMenu::playerNameTxt).Field("iconImg", &TopMenu::iconImg);
  schema.Field("goldText", &TopMenu::goldText).Field("gemText", &TopMenu::gemText);
  schema.Field("moxaText", &TopMenu::moxaText).Field("energyTxt", &TopMenu::energyTxt);
  schema.Field("energyTimeTxt", &TopMenu::energyTimeTxt).Field("freeTicketTxt", &TopMenu::freeTicketTxt);
  schema.Field("ticketTxt", &TopMenu::ticketTxt).Field("rareTicketTxt", &TopMenu::rareTicketTxt);
  schema.Field("mythicTicketTxt", &TopMenu::mythicTicketTxt).Field("legendTicketTxt", &TopMenu::legendTicketTxt);
  schema.Field("goldTransform", &TopMenu::goldTransform).Field("goldTemplate", &TopMenu::goldTemplate);
  schema.Field("gemTransform", &TopMenu::gemTransform).Field("gemTemplate", &TopMenu::gemTemplate);
  schema.Field("moxaIconTransform", &TopMenu::moxaIconTransform).Field("moxaTemplate", &TopMenu::moxaTemplate);
  schema.Field("energyPanel", &TopMenu::energyPanel).Field("settingPanel", &TopMenu::settingPanel);
  schema.Field("increaseGoldAudio", &TopMenu::increaseGoldAudio);

  // The private click handlers are not called from this class; being registered by name is how
  // they are reached.
  schema.Handler("OnClickGoldPlus", &TopMenu::OnClickGoldPlus)
      .Handler("OnClickGemPlus", &TopMenu::OnClickGemPlus)
      .Handler("OnClickRarePvpTicket", &TopMenu::OnClickRarePvpTicket)
      .Handler("OnClickEnergyPlus", &TopMenu::OnClickEnergyPlus)
      .Handler("OnShowSettingPanel", &TopMenu::OnShowSettingPanel);
}

void TopMenu::OnStart() {
  // Both signals lead to methods that read the cached user again, so the record must hold the new
  // avatar or name before the signal is sent.
  AvatarPopupController::onChangeAvatarIcon.Connect(this, &TopMenu::InitAvatar);
  RenamePopupController::onClickRename.Connect(this, &TopMenu::RenameCallback);
  StartRoutine(CountDownEnergy());
}

// Energy is left out because CountDownEnergy writes that label itself.
void TopMenu::SetupTopMenu() {
  RenameCallback();
  UpdateGoldText(User().Gold());
  UpdateGemText(User().gem);
  UpdateMoxaText(User().gmoxa);
  InitAvatar();
}

void TopMenu::InitAvatar() {
  // Without a picture for this avatar the image stays as it was.
  if (const Picture avatar = Portrait(User().Avatar())) iconImg->SetPicture(avatar);
}

// Markup in a name is escaped, so it appears as plain characters and cannot restyle the label.
void TopMenu::RenameCallback() { playerNameTxt->SetText(EscapeMarkup(User().name)); }
void TopMenu::SetTabName(std::string name) { tabName->SetText(std::move(name)); }

// Counters
// -------------------------------------------------------------------------------------------------------------

void TopMenu::SpentGolds(int value) {
  FlyIcons(goldTemplate, *goldTransform);
  // Call this while the old balance is still stored: with 500 gold and 200 spent the roll gets 500
  // and -200, but after storing 300 it would start from 300. Gold alone also passes a callback
  // that shows the stored balance again.
  BalanceFx::Roll(this, User().Gold(), -value, &TopMenu::UpdateGoldText, {}, [this] { UpdateUserGold(); });
  PlayGoldSfx();
}

void TopMenu::SpentGems(int value) {
  FlyIcons(gemTemplate, *gemTransform);
  PlayGoldSfx();
  BalanceFx::Roll(this, User().gem, -value, &TopMenu::UpdateGemText);
}

void TopMenu::IncreaseGold(int value) {
  PlayGoldSfx();
  BalanceFx::Roll(this, User().Gold(), value, &TopMenu::UpdateGoldText);
}

void TopMenu::IncreaseGem(int value) {
  BalanceFx::Roll(this, User().gem, value, &TopMenu::UpdateGemText);
  PlayGoldSfx();
}

// The start comes from the energy record, not from the user, and a roll that passes the maximum
// still reads as the maximum.
void TopMenu::IncreaseEnergy(int value) {
  BalanceFx::Roll(this, Database().energyData->Energy(), value, &TopMenu::UpdateEnergyText);
}

// Moxa sends off icons when gained as well as when spent; gains of gold and gems just roll and
// sound.
void TopMenu::IncreaseGMoxa(float value) {
  FlyIcons(moxaTemplate, *moxaIconTransform);
  BalanceFx::Roll(this, User().gmoxa, value, &TopMenu::UpdateMoxaText);
  PlayGoldSfx();
}

void TopMenu::DecreaseGMoxa(float value) {
  FlyIcons(moxaTemplate, *moxaIconTransform);
  PlayGoldSfx();
  BalanceFx::Roll(this, User().gmoxa, -value, &TopMenu::UpdateMoxaText);
}

void TopMenu::FlyIcons(const Template& icon, const Node& origin) {
  BalanceFx::FlyOff(this, icon, origin, kIconRise, BalanceFx::kCoinPictures);
}

void TopMenu::PlayGoldSfx() { Audio().PlayCoins(increaseGoldAudio); }

void TopMenu::UpdateGoldText(int value) { goldText->SetText(FormatN0(value)); }
void TopMenu::UpdateGemText(int value) { gemText->SetText(FormatN0(value)); }
void TopMenu::UpdateMoxaText(float value) { moxaText->SetText(FormatAmount(value)); }
void TopMenu::UpdateUserGold() { UpdateGoldText(User().Gold()); }

void TopMenu::UpdateEnergyText(int value) {
  // Energy above the maximum is shown as the maximum: if that were 50, a stored 70 would read
  // 50/50.
  energyTxt->SetText(fmt::format("{}/{}", std::min(value, EnergyData::MAX_ENERGY), EnergyData::MAX_ENERGY));
}

// Needs the arena's mode data to be loaded, since the tickets are read through it.
void TopMenu::UpdatePvpTicketData() {
  const PvpTicketData& tickets = PvpLevels().modeData->tickets;
  const auto show = [](const Ref<Text>& text, int count) { text->SetText(fmt::format("x{}", count)); };
  show(freeTicketTxt, tickets.freeTicket);
  show(ticketTxt, tickets.ticket);
  show(rareTicketTxt, tickets.rareTicket);
  show(mythicTicketTxt, tickets.mythicTicket);
  show(legendTicketTxt, tickets.legendTicket);
}

// Each round refreshes the label, counts the remaining seconds down and then grants a refill. The
// routine ends once the energy is full.
Routine TopMenu::CountDownEnergy() {
  // Asked for anew each time, since a load replaces the record.
  const auto energy = [] { return Database().energyData; };
  while (true) {
    co_await Seconds(kCountdownPause);
    UpdateEnergyText(energy()->Energy());
    if (energy()->Energy() >= EnergyData::MAX_ENERGY) break;
    if (energy()->recuperateEnergyTime >= 1) {
      Reminders().SendRefillEnergyNotification(static_cast<float>(FullEnergyReminderSeconds(*energy())));
    }

    while (energy()->recuperateEnergyTime > 0) {
      // The remaining time lives in the record itself, so a load that replaces the record also
      // changes the countdown. It is lowered before it is shown: from 3 the label reads 2, 1 and
      // 0, a second each, and then the refill comes.
      energyTimeTxt->SetText(ToolHelper::FormatMinutesSeconds(static_cast<float>(--energy()->recuperateEnergyTime)));
      co_await RealSeconds(1);
    }
    // From one below the maximum this asks for one above it; the label caps that, and the test for
    // a full bar accepts it.
    energy()->SetEnergy(energy()->Energy() + kEnergyPerRefill);
    // Without this reset the next round would skip its countdown and grant another refill after
    // the short pause alone.
    energy()->recuperateEnergyTime = EnergyData::ENERGY_TIME;
  }
  energyTimeTxt->SetActive(false);
}

// Looks and buttons
// ----------------------------------------------------------------------------------------------------

// A bar on its way out takes no more taps: one could open a screen that expects it back.
void TopMenu::TurnOff() {
  if (std::exchange(isTurnOff, true)) return;
  animator->Play("Off");
  // The canvas group is optional; a bar without one just plays its animation.
  if (const Ref<CanvasGroup> touch = Get<CanvasGroup>()) touch->SetBlocksInput(false);
}

// Unlike TurnOff this does not test the flag, so the animation plays at every call.
void TopMenu::TurnOn() {
  animator->Play("On");
  isTurnOff = false;
  if (const Ref<CanvasGroup> touch = Get<CanvasGroup>()) touch->SetBlocksInput(true);
}

// The flag starts out false, so the profile is the first look and EnableProfile has no effect
// until this has run.
void TopMenu::EnableBackBtn() {
  if (!std::exchange(isBackBtn, true)) leftGroup->Play("LeftTopOff");
}

void TopMenu::EnableProfile() {
  if (std::exchange(isBackBtn, false)) leftGroup->Play("LeftTopOn");
}

void TopMenu::EnableCommonBar() {
  if (!std::exchange(isCommonBar, true)) rightGroup->Play("CommonOn");
}

void TopMenu::EnablePvpTicketBar() {
  if (!std::exchange(isCommonBar, false)) return;
  // Filled in before the bar appears, so it comes in with current counts. A call while the tickets
  // are already showing returns above; after a change of tickets, call UpdatePvpTicketData
  // directly.
  UpdatePvpTicketData();
  rightGroup->Play("PvpOn");
}

void TopMenu::OnClickGoldPlus() { Menu().OnShowShop(kShopGold); }
void TopMenu::OnClickGemPlus() { Menu().OnShowShop(kShopGems); }
void TopMenu::OnClickRarePvpTicket() { Menu().OnShowShop(kShopTickets); }
void TopMenu::OnClickEnergyPlus() { Menu().ShowPopup(energyPanel); }

void TopMenu::OnShowSettingPanel() {
  const Ref<Node> panel = Pools().SpawnUI(settingPanel, Menu().OverlayCanvas());
  // The panel comes from a pool, so its place among its siblings and its contents are set at every
  // opening, not once.
  panel->SetAsLastSibling();
  panel->Get<SettingPanelController>()->InitPanel();
}

}  // namespace qm
