#pragma once

#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class Image;
class OptimizedScrollRect;
class Toggle;

/// One avatar to choose. A locked one can be chosen too: the server decides whether it may be worn.
class AvatarIconController : public Component {
 public:
  struct Status {
    bool hasUnlock = false;
    bool isCurrentAvatar = false;
  };
  using OnSelect = std::function<void(const std::string& avatarId)>;

  static void Describe(Schema<AvatarIconController>& schema);

  void InitData(std::string id, Status status, OnSelect onSelect);

 private:
  void OnClickAvatar(bool state);

  Ref<Image> iconImg;
  Ref<Node> tickGo, lockGo;
  Ref<Toggle> toggle;

  std::string avatarId;
  OnSelect onSelectAvatar;
};

/// Lets the player wear the portrait of a plant's skin. Nothing is sent until it is confirmed, and it stays open then.
class AvatarPopupController : public Popup {
 public:
  static void Describe(Schema<AvatarPopupController>& schema);

  /// After a new avatar has been booked.
  static inline Signal<> onChangeAvatarIcon;

  /// Brings the unlocked ids to the front, in their order. The others may lose theirs.
  static std::vector<std::string> SortIcon(std::vector<std::string> ids,
                                           const std::function<bool(const std::string&)>& hasUnlock);

  void InitPopup();

 private:
  void OnSelectAvatar(const std::string& id);
  Task<> OnChangeAvatar();

  Ref<OptimizedScrollRect> scrollRect;
  Template avatarTemplate;
  Ref<Image> avatarImg;
  /// The skin ids on offer.
  std::vector<std::string> icons;

  std::string avatarId;
};

}  // namespace qm
