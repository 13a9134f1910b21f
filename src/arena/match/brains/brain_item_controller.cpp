/*
 * Keeps a side's count of brains and spends it on monsters thrown at the other side. Collected
 * drops call AddBrain, and the buttons call UseBrain through the callback that OnEnable gives
 * them. Both finish in UpdateBrain, which brings buttons and greying in line with the count. The
 * automatic variant has its own AddBrain, which starts a routine that throws until no kind is
 * affordable.
 */
#include "arena/match/brains/brain_item_controller.h"

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/brains/brain_drop_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "core/smart_pool.h"
#include "data/pvp_level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kReportingSide = 2;
/// A plain counter of side 2 throws its third kind in a burst once it holds this many.
constexpr int kBurstAt = 16;
// Counted from 0 among the buttons that have an entry, so a burst needs at least three of them.
constexpr size_t kBurstButton = 2;
constexpr double kTapGuardSeconds = 0.3;
constexpr double kThrowStepSeconds = 0.5;
constexpr Vec3 kDropOffset{0, 0.5f, 0};

}  // namespace

QM_COMPONENT(BrainItemController);
QM_COMPONENT(PvpAutoThrowBrainController);

void BrainItemController::Describe(Schema<BrainItemController>& schema) {
  using Self = BrainItemController;
  schema.Field("playerId", &Self::playerId)
      .Field("brainDropTemplate", &Self::brainDropTemplate)
      .Field("animator", &Self::animator)
      .Field("bgImg", &Self::bgImg)
      .Field("iconImg", &Self::iconImg)
      .Field("throwEnemyBtns", &Self::throwEnemyBtns)
      .Field("brainQuantityTxt", &Self::brainQuantityTxt)
      .Handler("OnClickShowThrowEnemy", &Self::OnClickShowThrowEnemy);
}

void BrainItemController::OnEnable() {
  const std::shared_ptr<PvpLevelData> level = PvpLevels().GetLevelData();
  if (!level) return;
  // A button that the match has no entry for stays hidden, and out of every count.
  for (size_t i = 0; i < throwEnemyBtns.size(); ++i) {
    const bool has = i < level->braindata.size();
    throwEnemyBtns[i]->SetActive(has);
    if (has) {
      const Ref<BrainItemController> self = this;
      throwEnemyBtns[i]->InitData(level->braindata[i], [self](const PvpBrainData& data) { self->UseBrain(data); });
    }
  }
  UpdateBrain();
}

// Keeps the order of throwEnemyBtns, which the burst and the automatic run index into.
std::vector<Ref<ThrowEnemyIcon>> BrainItemController::Buttons() const {
  std::vector<Ref<ThrowEnemyIcon>> buttons;
  for (const Ref<ThrowEnemyIcon>& button : throwEnemyBtns) {
    if (button->HasEntry()) buttons.push_back(button);
  }
  return buttons;
}

void BrainItemController::ShowCount(std::string text) {
  if (brainQuantityTxt) brainQuantityTxt->SetText(std::move(text));
}

void BrainItemController::AddBrain(int quantity) {
  // Brains beyond kMostBrains are lost, and a negative quantity cannot take the count below 0.
  brainQuantity = std::clamp(brainQuantity + quantity, 0, kMostBrains);
  ShowCount(fmt::format("x{}", brainQuantity));
  const std::vector<Ref<ThrowEnemyIcon>> buttons = Buttons();
  if (playerId == kReportingSide && brainQuantity >= kBurstAt && buttons.size() > kBurstButton) {
    const Ref<ThrowEnemyIcon>& burst = buttons[kBurstButton];
    const int price = burst->GetBrainRequire();
    // The number of throws comes from 16, not from the count held: at a price of 5 it is 3, with
    // 16 brains or with 20. The price test also prevents a division by zero.
    for (int i = 0, times = price > 0 ? kBurstAt / price : 0; i < times; ++i) burst->BotAutoThrow();
  }
  UpdateBrain();
}

void BrainItemController::UseBrain(const PvpBrainData& brainData) {
  const std::optional<int> monsterId = brainData.MonsterId();
  // An entry without a monster, or one that costs more than is held, changes nothing.
  if (!monsterId || brainQuantity < brainData.quantity) return;
  brainQuantity -= brainData.quantity;
  ShowCount(fmt::format("x{}", brainQuantity));
  PvpGamePlayController::Instance()->ThrowEnemyToCompetior(playerId, *monsterId);
  UpdateBrain();
}

void BrainItemController::UpdateBrain() {
  bool affordable = false;
  for (const Ref<ThrowEnemyIcon>& button : Buttons()) {
    button->UpdateBrainQuantity(brainQuantity);
    affordable = affordable || button->CanThrowEnemy();
  }
  if (bgImg) bgImg->SetGrey(!affordable);
  if (iconImg) iconImg->SetGrey(!affordable);
  // The order of the tests matters: hasFirstOpen is set only once something is affordable. The
  // panel thus opens by itself at most once, and not if it is already open.
  if (affordable && !std::exchange(hasFirstOpen, true) && !hasShowEnemy) Open(true);
}

void BrainItemController::Open(bool open) {
  if (animator) animator->Play(open ? "show" : "turnoff");
  hasShowEnemy = open;
}

void BrainItemController::OnClickShowThrowEnemy() {
  const double now = Time::Now();
  // A negative stamp means no tap yet. An ignored tap does not move the stamp: after taps at 1.0
  // and 1.2 seconds, one at 1.35 is accepted.
  if (clickTimeStamp >= 0 && Time::Between(clickTimeStamp, now) < kTapGuardSeconds) return;
  clickTimeStamp = now;
  Open(!hasShowEnemy);
  UpdateBrain();
}

void BrainItemController::SpawnDropBrain(int playerID, Vec3 position) {
  DropBrain(playerID, position, /*isTut=*/false);
}

void BrainItemController::DropBrain(int playerID, Vec3 position, bool isTut) {
  const Ref<BrainDropController> brain =
      Pools().Spawn(brainDropTemplate, position + kDropOffset)->Get<BrainDropController>();
  const Ref<BrainItemController> self = this;
  // The brain is credited to this controller when collected; playerID only decides how that
  // happens.
  brain->InitData(playerID, [self](int quantity) { self->AddBrain(quantity); }, isTut);
}

// PvpAutoThrowBrainController -------------------------------------------------------------------------------------

void PvpAutoThrowBrainController::Describe(Schema<PvpAutoThrowBrainController>& schema) {
  schema.Base<BrainItemController>();
}

void PvpAutoThrowBrainController::OnStart() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (match) requireBrainQuantity = match->BotModeOfMatch().activate_zombies;
}

// Nothing of the base version runs here: there is no burst, and the count is shown as "12", not
// "x12".
void PvpAutoThrowBrainController::AddBrain(int quantity) {
  brainQuantity = std::clamp(brainQuantity + quantity, 0, kMostBrains);
  ShowCount(std::to_string(brainQuantity));
  if (CanAutoThrowBrain()) StartRoutine(AutoThrowBrain());
  UpdateBrain();
}

// The index starts at the last button and only moves down. With prices 2, 5 and 9 and 11 brains, a
// draw of the 9 leaves 2; the index then falls to 0, the 2 is thrown, and the next step ends the
// run.
Routine PvpAutoThrowBrainController::AutoThrowBrain() {
  isThrowing = true;
  const std::vector<Ref<ThrowEnemyIcon>> buttons = Buttons();
  int index = static_cast<int>(buttons.size()) - 1;
  while (true) {
    if (index < 0) {
      if (const Ref<PvpAutoSkillController>& opponent = PvpAutoSkillController::Instance())
        opponent->ActiveBuffBrainSkill();
      break;
    }
    if (brainQuantity < buttons[index]->GetBrainRequire()) {
      --index;
    } else {
      // A drawn kind that costs more than is held is skipped by the counter.
      buttons[Random::Range(0, index + 1)]->BotAutoThrow();
    }
    // Moving down a button costs a step of waiting too. Brains collected meanwhile count at the
    // next turn, but the index does not climb back.
    co_await Seconds(kThrowStepSeconds);
  }
  isThrowing = false;
}

}  // namespace qm
