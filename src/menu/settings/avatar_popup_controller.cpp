/*
 * Lets the player pick one portrait from a scrolling list and send the choice to the server. A
 * chosen cell reports its id through a callback, the popup keeps that id and previews the
 * portrait, and confirming posts it. The local user data, the stored preference and the signal
 * follow only after the server has answered with true.
 */
#include "menu/settings/avatar_popup_controller.h"

#include "core/constants_data.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "network/api_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

struct AvatarRequest {
  static void Describe(Schema<AvatarRequest>& schema) { schema.Field("avatarId", &AvatarRequest::avatarId); }

  std::string avatarId;
};

bool HasUnlock(const std::string& id) { return Database().HasUnlockSkin(id); }
bool IsCurrentAvatar(const std::string& id) { return User().Avatar() == id; }

void BookAvatar(const std::string& id) {
  User().SetAvatar(id);
  Platform().preferences.SetString(ConstantsData::AVATAR_ID, id);
  // The signal comes last because listeners such as the settings panel read User().Avatar() again
  // when it fires.
  AvatarPopupController::onChangeAvatarIcon.Emit();
}

}  // namespace

QM_COMPONENT(AvatarIconController);
QM_COMPONENT(AvatarPopupController);

void AvatarIconController::Describe(Schema<AvatarIconController>& schema) {
  schema.Field("iconImg", &AvatarIconController::iconImg).Field("toggle", &AvatarIconController::toggle);
  schema.Field("tickGo", &AvatarIconController::tickGo).Field("lockGo", &AvatarIconController::lockGo);
  schema.Handler("OnClickAvatar", &AvatarIconController::OnClickAvatar);
}

void AvatarIconController::InitData(std::string id, Status status, OnSelect onSelect) {
  avatarId = std::move(id);
  onSelectAvatar = std::move(onSelect);
  iconImg->SetPicture(Portrait(avatarId));
  iconImg->SetGrey(!status.hasUnlock);
  lockGo->SetActive(!status.hasUnlock);
  tickGo->SetActive(status.isCurrentAvatar);
  toggle->SetIsOn(status.isCurrentAvatar);
  toggle->SetGroup(GetNode().GetInParents<ToggleGroup>());
}

void AvatarIconController::OnClickAvatar(bool state) {
  tickGo->SetActive(state);
  if (state) onSelectAvatar(avatarId);
}

void AvatarPopupController::Describe(Schema<AvatarPopupController>& schema) {
  using Self = AvatarPopupController;
  schema.Base<Popup>().Field("scrollRect", &Self::scrollRect).Field("avatarTemplate", &Self::avatarTemplate);
  schema.Field("avatarImg", &Self::avatarImg).Field("icons", &Self::icons);
  schema.Handler("OnChangeAvatar", &Self::OnChangeAvatar);
}

std::vector<std::string> AvatarPopupController::SortIcon(std::vector<std::string> ids,
                                                         const std::function<bool(const std::string&)>& hasUnlock) {
  size_t position = 0;
  // Each unlocked id is swapped into the next front place, and whatever stood there moves back.
  // With a and c locked, the list a, b, c, d becomes b, a, c, d and then b, d, c, a: b and d keep
  // their order, a and c do not.
  for (std::string& id : ids) {
    if (hasUnlock(id)) id.swap(ids[position++]);
  }
  return ids;
}

void AvatarPopupController::InitPopup() {
  // The cells look their ids up in icons by index, so the list is sorted before it is bound.
  icons = SortIcon(std::move(icons), HasUnlock);
  scrollRect->Bind<AvatarIconController>(avatarTemplate, icons.size(), [this](AvatarIconController& cell, int index) {
    const std::string& id = icons[index];
    cell.InitData(id, {.hasUnlock = HasUnlock(id), .isCurrentAvatar = IsCurrentAvatar(id)},
                  [popup = Ref(this)](const std::string& chosen) { popup->OnSelectAvatar(chosen); });
  });
  // Starts from the worn avatar, so confirming without a choice sends that id again.
  OnSelectAvatar(User().Avatar());
}

void AvatarPopupController::OnSelectAvatar(const std::string& id) {
  avatarId = id;
  if (const Picture portrait = Portrait(id)) avatarImg->SetPicture(portrait);
}

Task<> AvatarPopupController::OnChangeAvatar() {
  // A copy of the id is sent and booked, so a choice made while the request is under way does not
  // change what gets booked.
  const AvatarRequest request{avatarId};
  co_await Api().PostDataToServer(Subdirectory::ChangeAvatar, ToJson(request), [&](const std::string& text) {
    const auto answer = ReadAnswer<bool>(text);
    if (answer && !answer->Refused() && answer->data && *answer->data) BookAvatar(request.avatarId);
  });
}

}  // namespace qm
