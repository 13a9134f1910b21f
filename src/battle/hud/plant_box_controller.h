#pragma once

#include "battle/hud/plant_box_icon_controller.h"
#include "core/message_manager.h"
#include "data/records/items/item_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace qm {

class PetSkillButtonController;
class SkillButtonController;
class VideoAdsBtnController;

/// One plant's place in the hud: its portrait, health, mana and skills. In a lane battle it offers, once, to revive its
/// plant for a video.
class PlantBoxController : public Component, public IMessageHandle {
 public:
  /// Uses an item on the plant, and tells whether it had its effect.
  using ItemEffect = std::function<bool(const Ref<PlantController>& plant)>;

  static void Describe(Schema<PlantBoxController>& schema);

  /// Binds the box to that plant for the battle; null leaves it empty.
  void SetupData(Ref<PlantController> boundPlant);
  const Ref<PlantController>& GetPlant() const { return plant; }
  bool IsEmpty() const { return isEmpty; }
  bool HasLivePlant() const;
  const Ref<SkillButtonController>& SkillBtn() const { return skillBtn; }

  void Handle(const Message& message) override;
  void UpdateHp();
  void UpdateMana();

  void Blur();
  void Clarity();
  void ActiveBlur() { blurGo->SetActive(true); }
  /// A dead plant's box stays covered.
  void DisableBlur();

  void SetRevivalBtnActive(bool status);
  /// Pauses the battle for a video. Neither this nor the reward does anything once the battle has stopped playing.
  void OnRevivalByAds();
  void OnEarnAdsReward(const std::string& response);
  static void OnAdClosed();

  void CancelSkill();
  /// Show and hide the markers of a box that an item may be used on.
  void EnableSelectableIcon() { ShowItemMarkers(true); }
  void DisableSelectedIcon() { ShowItemMarkers(false); }
  /// Becomes a target for an item: a tap on the box uses it.
  void AddEvent(ItemEffect callback, ItemType item);
  /// Does nothing without a network. A use that had its effect is reported, and counts whatever the server answers.
  void UseItem(const ItemEffect& callback, ItemType itemType, const std::string& plantId);
  /// Stops being a target for an item.
  void RemoveEvent();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OfferRevival();
  void ShowItemMarkers(bool shown);

  Ref<PlantBoxIconController> plantBoxIcon;
  Ref<Mask> healMask, manaMask;
  float healMaskWidth = 268, manaMaskWidth = 268;
  Ref<Text> healTxt, manaTxt;
  Ref<Node> blurGo;
  Ref<SkillButtonController> skillBtn;
  /// Active only in the arena.
  Ref<PetSkillButtonController> petButton;
  /// Optional.
  Ref<VideoAdsBtnController> revivalBtn;
  Ref<Node> selectItemSkeleton, selectItemImg;
  Ref<Button> iconButton;

  Ref<PlantController> plant;
  bool isEmpty = false;
  /// Whether the revival has yet to be offered.
  bool isCheckAds = true;
};

}  // namespace qm
