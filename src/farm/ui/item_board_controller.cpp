/*
 * Keeps the farm's traps, shields and harvest bonus on two interchangeable faces, a wide one and a
 * compact one. The board passes each change to both faces, and each face keeps its own copy of the
 * counts and redraws from it, so a switch of face needs no refresh. InitData sets the starting
 * counts on both, and later changes are added to or taken from them. Positions are asked of the
 * face that was last opened, so that effects can aim at its icons.
 */
#include "farm/ui/item_board_controller.h"

#include <fmt/format.h>

#include "data/records/modes/farming_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kShownShields = 3;
constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.3f;

// Limits what is drawn, not what is held: 5 gives 3 and -1 gives 0. With five shields held, using
// one leaves four, and three are still shown.
int Shown(int shield) { return std::clamp(shield, 0, kShownShields); }
std::string Count(int value) { return fmt::format("x{}", value); }
std::string PerSlot(int bonus) { return Localize("Farming", "fm_per_slot", bonus); }

}  // namespace

// The second tween starts from the first one's end, so a pop lasts 0.3 + 0.3 = 0.6 s. It finishes
// at scale 1 whatever the icon's scale was before. The callback holds its own copy of the
// reference, because the caller's may be gone by then.
void PopIcon(const Ref<Node>& icon) {
  Tween::Scale(icon, {kPopScale, kPopScale}, kPopSeconds,
               {.onEnd = [icon] { Tween::Scale(icon, {1, 1}, kPopSeconds); }});
}

// The open board
// -------------------------------------------------------------------------------------------------------

QM_COMPONENT(ItemBoardOpenController);

void ItemBoardOpenController::Describe(Schema<ItemBoardOpenController>& schema) {
  using Self = ItemBoardOpenController;
  schema.Field("trapNumtxt", &Self::trapNumtxt).Field("bonusResourceNumtxt", &Self::bonusResourceNumtxt);
  schema.Field("trapGroup", &Self::trapGroup).Field("shieldIcons", &Self::shieldIcons);
}

// Replaces the counts without popping an icon. The fields are set first because ShowTrap and
// LightShields read them.
void ItemBoardOpenController::InitData(int trapNum, int shieldNum, int bonusResourceNum) {
  trap = trapNum;
  shield = shieldNum;
  ShowTrap();
  UpdateBonusResource(bonusResourceNum);
  LightShields();
}

void ItemBoardOpenController::AddTrap(int value) {
  PopIcon(trapGroup);
  trap += value;
  ShowTrap();
}

void ItemBoardOpenController::UseTrap(int value) {
  trap -= value;
  ShowTrap();
}

void ItemBoardOpenController::AddShield(int value) {
  shield += value;
  LightShields();
  // The icon to pop is the last one lit: going from one shield to two pops index 1, and with five
  // held it is still index 2. A count of zero gives -1 and pops nothing. The upper check covers a
  // scene that lists fewer than three icons.
  const int last = Shown(shield) - 1;
  if (last >= 0 && last < std::ssize(shieldIcons)) PopIcon(shieldIcons[static_cast<size_t>(last)]);
}

void ItemBoardOpenController::UseShield() {
  // The caller must know that a shield is held, as the count is lowered unchecked.
  --shield;
  LightShields();
}

void ItemBoardOpenController::UpdateBonusResource(int bonusResourceNum) {
  bonusResource = bonusResourceNum;
  bonusResourceNumtxt->SetText(PerSlot(bonusResource));
}

Vec3 ItemBoardOpenController::GetShieldIconPosition() const {
  if (shieldIcons.empty()) return Position();
  // Two shields give index 1, the second icon. The count is compared with the number of icons, so
  // the index stays inside the list.
  const bool lit = shield > 0 && shield <= std::ssize(shieldIcons);
  return shieldIcons[lit ? static_cast<size_t>(shield - 1) : 0]->Position();
}

void ItemBoardOpenController::LightShields() const {
  // Sets every icon on or off, so the same loop serves gains and losses: with two held, indices 0
  // and 1 are on and index 2 is off.
  for (int i = 0; i < std::ssize(shieldIcons); ++i) shieldIcons[static_cast<size_t>(i)]->SetActive(i < Shown(shield));
}

void ItemBoardOpenController::ShowTrap() const { trapNumtxt->SetText(Count(trap)); }

// The closed board
// -----------------------------------------------------------------------------------------------------

QM_COMPONENT(ItemBoardCloseController);

void ItemBoardCloseController::Describe(Schema<ItemBoardCloseController>& schema) {
  using Self = ItemBoardCloseController;
  schema.Field("trapNumtxt", &Self::trapNumtxt).Field("shieldNumtxt", &Self::shieldNumtxt);
  schema.Field("bonusResourceNumtxt", &Self::bonusResourceNumtxt).Field("trapGroup", &Self::trapGroup);
  schema.Field("shieldGroup", &Self::shieldGroup).Field("bonusGroup", &Self::bonusGroup);
}

// The shield count is shown as received until it first changes, and the bonus without "/slot" until then.
void ItemBoardCloseController::InitData(int trapNum, int shieldNum, int bonusResourceNum) {
  trap = trapNum;
  shield = shieldNum;
  bonusResource = bonusResourceNum;
  trapNumtxt->SetText(Count(trap));
  // Five shields read x5 here; after one is used, ShowShield limits the remaining four to x3.
  shieldNumtxt->SetText(Count(shield));
  bonusResourceNumtxt->SetText(fmt::format("+{}", bonusResource));
}

void ItemBoardCloseController::AddTrap(int value) {
  PopIcon(trapGroup);
  trap += value;
  trapNumtxt->SetText(Count(trap));
}

void ItemBoardCloseController::UseTrap(int value) {
  trap -= value;
  trapNumtxt->SetText(Count(trap));
}

void ItemBoardCloseController::AddShield(int value) {
  PopIcon(shieldGroup);
  shield += value;
  ShowShield();
}

void ItemBoardCloseController::UseShield() {
  --shield;
  ShowShield();
}

void ItemBoardCloseController::UpdateBonusResource(int bonusResourceNum) {
  // Pops on every call, unlike the wide face, so InitData writes the bonus itself instead of
  // calling this.
  PopIcon(bonusGroup);
  bonusResource = bonusResourceNum;
  bonusResourceNumtxt->SetText(PerSlot(bonusResource));
}

void ItemBoardCloseController::ShowShield() const { shieldNumtxt->SetText(Count(Shown(shield))); }

// The board
// ------------------------------------------------------------------------------------------------------------

QM_COMPONENT(ItemBoardController);

void ItemBoardController::Describe(Schema<ItemBoardController>& schema) {
  using Self = ItemBoardController;
  schema.Base<StateMachine>()
      .Field("closeItemBoard", &Self::closeItemBoard)
      .Field("openItemBoard", &Self::openItemBoard);
  schema.Handler("OnClickOpenBoard", &Self::OnClickOpenBoard).Handler("OnClickCloseBoard", &Self::OnClickCloseBoard);
}

void ItemBoardController::InitData(const FarmingData& farmingData, int bonusResource) {
  // Both faces start from the same numbers. They must, since later calls carry only differences.
  openItemBoard->InitData(farmingData.trap, farmingData.shield, bonusResource);
  closeItemBoard->InitData(farmingData.trap, farmingData.shield, bonusResource);
}

void ItemBoardController::OnClickOpenBoard() {
  // Has to change together with the state: the position getters choose the face by this flag. It
  // starts false, which stands for the compact face.
  isOpening = true;
  ChangeState(*openItemBoard);
}

void ItemBoardController::OnClickCloseBoard() {
  isOpening = false;
  ChangeState(*closeItemBoard);
}

void ItemBoardController::AddTrap(int value) {
  // A change given to one face alone would leave the other with a wrong count until the next
  // InitData.
  openItemBoard->AddTrap(value);
  closeItemBoard->AddTrap(value);
}

void ItemBoardController::UseTrap(int value) {
  openItemBoard->UseTrap(value);
  closeItemBoard->UseTrap(value);
}

void ItemBoardController::AddShield(int value) {
  openItemBoard->AddShield(value);
  closeItemBoard->AddShield(value);
}

void ItemBoardController::UseShield() {
  openItemBoard->UseShield();
  closeItemBoard->UseShield();
}

void ItemBoardController::UpdateBonusResource(int bonusResource) {
  openItemBoard->UpdateBonusResource(bonusResource);
  closeItemBoard->UpdateBonusResource(bonusResource);
}

Vec3 ItemBoardController::GetTrapIconPosition() const {
  return isOpening ? openItemBoard->GetTrapIconPosition() : closeItemBoard->GetTrapIconPosition();
}

Vec3 ItemBoardController::GetShieldIconPosition() const {
  return isOpening ? openItemBoard->GetShieldIconPosition() : closeItemBoard->GetShieldIconPosition();
}

}  // namespace qm
