#pragma once

#include "login/account_records.h"
#include "ui/guards.h"
#include "ui/popup.h"

namespace qm {

class Button;
class InputField;
class Text;
class Toggle;

/// What the login panel and the binding panel share: an address, its one-time code with the countdown to the next, a
/// referral code until one has been sent from this device, and the privacy policy, which must be accepted first.
class EmailForm : public Popup {
 public:
  /// The seconds until another code may be asked for.
  static constexpr int OTP_TIME = 120;

  static void Describe(Schema<EmailForm>& schema);

 protected:
  void OnStart() override;

  /// Asks for a code for the address, which is well formed.
  virtual Task<> RequestOTP() = 0;
  /// Puts the countdown in the place of the send button.
  void StartCountdown();
  void ShowSendButton(bool shown);

  std::string Email() const;
  bool HasCode() const;
  /// The request for what the form holds. From now on no form asks for a referral code.
  LoginWithEmailData Submit();

  TapGuard tapGuard;

 private:
  enum class RefCodeType { None, Typed, FromLink };

  void CheckAcceptPolicy();
  void OnAcceptPolicy(bool state);
  void OnClickPolicy();
  void ShowRefCodeInputField();
  void ShowReferrerInfo(std::string_view dynamicLink);
  void SendOTP();
  void OnEndEditOtpString();
  Routine CalculateResendOtpTime();

  Ref<InputField> email_Ipf, otp_Ipf;
  Ref<Button> otpBtn, loginWithEmailBtn;
  Ref<Toggle> toggle;
  // Each of these three is shown and hidden with its parent, its frame.
  Ref<InputField> ref_Ipf;
  Ref<Text> refCodeTxt, otpTimeTxt;

  std::string refCode;
  RefCodeType refCodeType = RefCodeType::None;
};

}  // namespace qm
