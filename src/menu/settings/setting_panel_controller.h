#pragma once

#include "engine/scene/template.h"

namespace qm {

class Image;
class Text;

/// Shows who the player is and leads to everything else about the account. The top bar takes it from the pool, to
/// which it returns when it is closed.
class SettingPanelController : public Component {
 public:
  static void Describe(Schema<SettingPanelController>& schema);

  void InitPanel();

 private:
  void OnCreate() override;
  void OnChangeAvatar();
  void RenameCallback();
  void ShowVersion();

  void OnClickRename();
  void OnClickChooseAvatar();
  void OnClickRewardLogs();
  void OnClickLanguagePanel();
  void OnClickReviewUsPanel();
  void OnClickContactUsPanel();
  void OnClickComingSoon();
  void OnClickQrCode();
  void OnClickSyncAccount();
  void OnClickLogout();
  Task<> OnClickClosePanel();

  void OnClickCopyUserId();
  void OnClickCopyWalletAddress();
  void OnClickCopyText(const Ref<Text>& text);
  Task<> OnCopyRefCode();
  /// Puts the value on the clipboard, and says so above the text.
  void Copy(const std::string& value, const Text& shownIn) const;

  Ref<Text> nameTxt, userIdTxt, walletAddressTxt, mailText, refCodeTxt, versionTxt;
  Ref<Image> iconImg, flagImg;
  Ref<Node> syncAccBtn, mailRow, walletRow;
  Template renamePopup, avatarPopup, rewardLogsPopup, reviewPopup, languagePopup, qrCodePanel;
  Template copyboardText;

  bool closing = false;
};

}  // namespace qm
