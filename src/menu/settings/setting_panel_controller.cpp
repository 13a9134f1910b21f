/*
 * Fills the account panel from the user data and routes its buttons to popups, links, the
 * clipboard and logout. InitPanel prepares one showing, while the signal connections are made in
 * OnCreate and keep avatar and name current when the other popups book a change. Closing is a
 * coroutine that plays an animation, waits and returns the panel to the pool; the closing flag
 * holds from the first close until the next InitPanel.
 */
#include "menu/settings/setting_panel_controller.h"

#include "core/constants_data.h"
#include "core/smart_pool.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/records/pictures.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/settings/avatar_popup_controller.h"
#include "menu/settings/rename_popup_controller.h"
#include "menu/settings/share_link.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 200;
constexpr float kDespawnSeconds = 0.2f;
constexpr Vec3 kCopiedMarkOffset{0, 40, 0};
constexpr float kCopiedMarkSeconds = 1;
constexpr char kUnknownFlag[] = "unknow";

// Only the value is escaped, so the color tag works while markup inside the value shows as text.
std::string Highlighted(std::string_view value) {
  return fmt::format("<color=#57A3C0>{}</color>", EscapeMarkup(value));
}

}  // namespace

QM_COMPONENT(SettingPanelController);

void SettingPanelController::Describe(Schema<SettingPanelController>& schema) {
  using Self = SettingPanelController;
  schema.Field("nameTxt", &Self::nameTxt).Field("userIdTxt", &Self::userIdTxt).Field("mailText", &Self::mailText);
  schema.Field("walletAddressTxt", &Self::walletAddressTxt).Field("refCodeTxt", &Self::refCodeTxt);
  schema.Field("versionTxt", &Self::versionTxt).Field("iconImg", &Self::iconImg).Field("flagImg", &Self::flagImg);
  schema.Field("syncAccBtn", &Self::syncAccBtn).Field("mailRow", &Self::mailRow).Field("walletRow", &Self::walletRow);
  schema.Field("renamePopup", &Self::renamePopup).Field("avatarPopup", &Self::avatarPopup);
  schema.Field("rewardLogsPopup", &Self::rewardLogsPopup).Field("reviewPopup", &Self::reviewPopup);
  schema.Field("languagePopup", &Self::languagePopup);
  schema.Field("qrCodePanel", &Self::qrCodePanel).Field("copyboardText", &Self::copyboardText);

  // The strings are the registered names and need not match the methods: three of them lead to
  // OnClickComingSoon, and OnClickScanQrcode leads to OnClickQrCode.
  schema.Handler("OnClickRename", &Self::OnClickRename)
      .Handler("OnClickChooseAvatar", &Self::OnClickChooseAvatar)
      .Handler("OnClickRewardLogs", &Self::OnClickRewardLogs)
      .Handler("OnClickLanguagePanel", &Self::OnClickLanguagePanel)
      .Handler("OnClickReviewUsPanel", &Self::OnClickReviewUsPanel)
      .Handler("OnClickContactUsPanel", &Self::OnClickContactUsPanel)
      .Handler("OnClickLogin", &Self::OnClickComingSoon)
      .Handler("OnClickGiftCodePanel", &Self::OnClickComingSoon)
      .Handler("OnClickNewVersionPanel", &Self::OnClickComingSoon)
      .Handler("OnClickScanQrcode", &Self::OnClickQrCode)  // A desktop has no camera permission to ask for first.
      .Handler("OnClickSyncAccount", &Self::OnClickSyncAccount)
      .Handler("OnClickLogout", &Self::OnClickLogout)
      .Handler("OnClickClosePanel", &Self::OnClickClosePanel)
      .Handler("OnClickCopyUserId", &Self::OnClickCopyUserId)
      .Handler("OnClickCopyWalletAddress", &Self::OnClickCopyWalletAddress)
      .Handler("OnClickCopyText", &Self::OnClickCopyText)
      .Handler("OnCopyRefCode", &Self::OnCopyRefCode);
}

void SettingPanelController::OnCreate() {
  // Connected here and not in InitPanel, which can run again on the same pooled object and would
  // connect it again.
  AvatarPopupController::onChangeAvatarIcon.Connect(this, &SettingPanelController::OnChangeAvatar);
  RenamePopupController::onClickRename.Connect(this, &SettingPanelController::RenameCallback);
}

void SettingPanelController::InitPanel() {
  SetActive(true);
  // A panel back from the pool still has the flag set from its last close; without this reset its
  // close button would do nothing.
  closing = false;
  OnChangeAvatar();
  RenameCallback();
  ShowVersion();

  const UserData& user = User();
  userIdTxt->SetText("ID: " + Highlighted(user.id));
  refCodeTxt->SetText("Ref: " + Highlighted(user.refCode));
  mailText->SetText(Highlighted(user.email));
  walletAddressTxt->SetText(Highlighted(user.walletAddress));
  mailRow->SetActive(!user.email.empty());
  walletRow->SetActive(!user.walletAddress.empty());
  syncAccBtn->SetActive(user.email.empty());

  const Picture flag = FlagIcon(user.country);
  // A country without a flag picture gets the one found under kUnknownFlag, whose spelling is the
  // lookup key.
  flagImg->SetPicture(flag ? flag : FlagIcon(kUnknownFlag));
}

void SettingPanelController::OnChangeAvatar() {
  std::string skin = User().Avatar();
  // A player without an avatar is shown with the first plant's skin; with no plants either, the id
  // stays empty. An id without a portrait leaves the icon as it was.
  if (const auto& plants = *Database().heros; skin.empty() && !plants.empty()) skin = plants.front()->Skin();
  if (const Picture avatar = Portrait(skin)) iconImg->SetPicture(avatar);
}

void SettingPanelController::RenameCallback() { nameTxt->SetText(EscapeMarkup(User().name)); }

void SettingPanelController::ShowVersion() {
  versionTxt->SetText(fmt::format("Version {}.{}", Platform().device.VersionName(), User().userType));
}

void SettingPanelController::OnClickRename() {
  Menu().ShowPopup(renamePopup)->Get<RenamePopupController>()->InitData();
}

void SettingPanelController::OnClickChooseAvatar() {
  Menu().ShowPopup(avatarPopup)->Get<AvatarPopupController>()->InitPopup();
}

void SettingPanelController::OnClickRewardLogs() { Menu().ShowPopup(rewardLogsPopup); }
void SettingPanelController::OnClickLanguagePanel() { Menu().ShowPopup(languagePopup); }
void SettingPanelController::OnClickContactUsPanel() { Platform().device.OpenUrl(GameSettings().socialUrl); }
void SettingPanelController::OnClickComingSoon() { ShowComingSoon(); }

void SettingPanelController::OnClickReviewUsPanel() {
  if (IsOffered(reviewPopup)) reviewPopup.Instantiate(this);
}

void SettingPanelController::OnClickQrCode() {
  if (Menu().ShowPopup(qrCodePanel)) OnClickClosePanel();
}

void SettingPanelController::OnClickSyncAccount() {
  OnClickClosePanel();
  Menu().ShowSaveDataPanel();
}

void SettingPanelController::OnClickLogout() {
  Loader().LoadScene(ConstantsData::LOGIN_SCENE);
  // These stores are reached through global accessors and are not part of the panel, so each one
  // is reset by hand when the account is left.
  Data().ClearCacheData();
  Database().ReInitTutorials();
  Api().SetToken("");
  Levels().ClearCacheData();
}

Task<> SettingPanelController::OnClickClosePanel() {
  // The exchange sets the flag and returns its old value, so the first click goes on and later
  // ones stop here, and the panel is despawned once.
  if (std::exchange(closing, true)) co_return;
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  Pools().Despawn(this, kDespawnSeconds);
}

void SettingPanelController::OnClickCopyUserId() { Copy(User().id, *userIdTxt); }
void SettingPanelController::OnClickCopyWalletAddress() { Copy(User().walletAddress, *walletAddressTxt); }
void SettingPanelController::OnClickCopyText(const Ref<Text>& text) { Copy(text->GetText(), *text); }

Task<> SettingPanelController::OnCopyRefCode() {
  const std::string longLink = LongShareLink(User().refCode);
  const std::optional<std::string> link = co_await ShortenLink(longLink);
  // The wait may outlast the panel. The mark is shown only for a link that came while the panel is
  // still active; in the other cases the clipboard still gets a link, the long one if the request
  // failed.
  if (link && IsActive() && !IsDestroyed()) {
    Copy(*link, *refCodeTxt);
  } else {
    ToolHelper::SetClipboard(link.value_or(longLink));
  }
}

void SettingPanelController::Copy(const std::string& value, const Text& shownIn) const {
  ToolHelper::SetClipboard(value);
  // The mark is spawned and at once booked to leave a second later, so nothing has to keep track
  // of it. A text at y 200 gets its mark at y 240.
  Pools().Despawn(Pools().Spawn(copyboardText, shownIn.Position() + kCopiedMarkOffset, 0, this), kCopiedMarkSeconds);
}

}  // namespace qm
