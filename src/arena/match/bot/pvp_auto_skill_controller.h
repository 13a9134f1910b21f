#pragma once

#include "core/message_manager.h"
#include "core/singleton.h"
#include "data/records/modes/bot_pvp_data.h"

namespace qm {

class BrainItemController;
class ItemBoxController;
class PetSkillButtonController;
class PetSkillController;
class PlantController;
class PvpPlayerController;
class SkillButtonController;
class SkillController;

/// Plays side 2 of an arena match: it casts the plants' and pets' skills and drinks the items; its swaps are
/// `PvpAutoSwapController`'s. It does not watch the match: side 2's units and the clock tell it their condition by
/// calling `Handle`, and each message is met at once with a fixed rule, shaped by the difficulty and its tuning.
class PvpAutoSkillController : public Singleton<PvpAutoSkillController>, public IMessageHandle {
 public:
  static void Describe(Schema<PvpAutoSkillController>& schema);

  /// The pet skills by the key that their ids reduce to.
  static int KeyOf(int petSkillId) { return petSkillId % 10 + petSkillId / 100 * 10; }

  void Handle(const Message& message) override;
  void AddPlantSkill(SkillButtonController& skill);
  void AddPetSkill(PetSkillButtonController& skill);

  void ActivePetUntouchSkill();
  /// At the end of each throwing run.
  void ActiveBuffBrainSkill();
  /// Null when no registered button has that key.
  Ref<PetSkillController> GetPetSkill(int key) const;

  // The rules ----------------------------------------------------------------------------------------------------

  /// A single heal first, else one for all.
  bool AutoUseHealSkill();
  bool AutoUseAllHealSkill();
  /// Half a second later, every health item on the weakest plant.
  Task<> AutoUseHealItem();
  void AutoUseManaItem(const Ref<PlantController>& plant);
  Task<> AutoUseRevivalItem(Ref<PlantController> plant);
  void AutoUseDpsAoeSkill(Vec3 position);
  void AutoUseFarmAoeSkill(Vec3 position);
  void AutoUseDpsSingleSkill(Vec3 position);
  void AutoUseFarmSingleSkill(Vec3 position);
  void AutoUseTankHpSkill(const PlantController& plant);
  void AutoUseTankDefSkill(const PlantController& plant);
  void ActivePetSkillOverTime(float secondsLeft);

  bool CanBuffBrain() const { return canBuffBrain; }

 private:
  struct PetSkillFlags {
    bool hasStun = false, hasBuffAtk = false, hasBuffDef = false, hasDebuffHp = false, hasBuffAs = false,
         HasBuffHp = false, hasDebuffDef = false, hasCounter = false, hasBuffBrain = false, hasIgnoreDmg = false,
         hasUntouch = false;
  };

  using Offer = std::function<Ref<SkillController>(const SkillButtonController&)>;

  void OnStart() override;
  bool IsPlaying() const;
  PvpBotHardMode Difficulty() const;
  /// The first skill that one of the buttons offers.
  Ref<SkillController> FirstSkill(const Offer& offer) const;
  bool CastAt(const Offer& offer, Vec3 position);
  bool Invoke(const Offer& offer);
  /// Whether the pet skill of that key exists, could be used and was.
  bool UsePetSkill(int key);
  static void UseItem(const Ref<ItemBoxController>& box, const Ref<PlantController>& plant);
  int EnemiesIn(const PvpPlayerController* side) const;
  int RangedEnemiesIn(const PvpPlayerController* side) const;
  float OwnHealth() const;

  Ref<PvpPlayerController> player, opponent;
  Ref<BrainItemController> brainItem;
  Ref<ItemBoxController> revivalItem, bigHealth, medHealth, smallHealth, bigMana, medMana, smallMana;
  std::vector<Ref<SkillButtonController>> plantSkills;
  std::vector<Ref<PetSkillButtonController>> petSkills;
  BotMode* botSmartData = nullptr;
  bool canBuffBrain = false;
  double tmpPetSkillTime = 0;
  PetSkillFlags flags;
};

/// Hands a message to the automatic opponent, if the match has one.
void TellOpponent(const Message& message);

}  // namespace qm
