/*
 * Runs the form for logging in by e-mail: consent to the policy, the referral code, and the
 * one-time code with its countdown. Consent is stored on the device and decides whether the login
 * button works. The referral code comes from the link that opened the app or, failing that, from a
 * field the player fills in, and refCodeType remembers which. Submit gathers it all into the login
 * request.
 */
#include "login/email_form.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "data/app_services_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "login/account.h"
#include "login/form_rules.h"

namespace qm {
namespace {

using namespace ConstantsData;

// Acts on the parent, so the frame around the content goes with it. The content's own active flag
// is left alone and must be set separately.
void ShowFrameOf(const Component& content, bool shown) { content.GetNode().Parent()->SetActive(shown); }

}  // namespace

void EmailForm::Describe(Schema<EmailForm>& schema) {
  schema.Base<Popup>().Field("email_Ipf", &EmailForm::email_Ipf).Field("otp_Ipf", &EmailForm::otp_Ipf);
  schema.Field("ref_Ipf", &EmailForm::ref_Ipf).Field("refCodeTxt", &EmailForm::refCodeTxt);
  schema.Field("otpBtn", &EmailForm::otpBtn).Field("otpTimeTxt", &EmailForm::otpTimeTxt);
  schema.Field("loginWithEmailBtn", &EmailForm::loginWithEmailBtn).Field("toggle", &EmailForm::toggle);
  schema.Handler("OnAcceptPolicy", &EmailForm::OnAcceptPolicy).Handler("OnClickPolicy", &EmailForm::OnClickPolicy);
  schema.Handler("SendOTP", &EmailForm::SendOTP).Handler("OnEndEditOtpString", &EmailForm::OnEndEditOtpString);
}

void EmailForm::OnStart() {
  CheckAcceptPolicy();
  // Submit sets this mark, so once a login has been submitted on the device the form no longer
  // sets up the referral part.
  if (Platform().preferences.GetInt(REF_CODE_MARK) == 1) return;
  const auto& services = AppServicesController::Instance();
  ShowReferrerInfo(services ? services->GetDynamicLink() : "");
}

void EmailForm::CheckAcceptPolicy() {
  const bool accepted = Platform().preferences.GetInt(ACCEPT_POLICY) != 0;
  toggle->SetIsOn(accepted);
  loginWithEmailBtn->SetInteractable(accepted);
}

void EmailForm::OnAcceptPolicy(bool state) {
  loginWithEmailBtn->SetInteractable(state);
  Platform().preferences.SetInt(ACCEPT_POLICY, state ? 1 : 0);
}

void EmailForm::OnClickPolicy() { Platform().device.OpenUrl(GameSettings().privacyPolicyUrl); }

void EmailForm::ShowRefCodeInputField() {
  refCodeType = RefCodeType::Typed;
  // Both the field and its frame are switched on, since ShowReferrerInfo hides the field by
  // itself.
  ref_Ipf->SetActive(true);
  ShowFrameOf(*ref_Ipf, true);
  ShowFrameOf(*refCodeTxt, false);
}

void EmailForm::ShowReferrerInfo(std::string_view dynamicLink) {
  // The link is decoded first, because the code may sit in an escaped part of it. A link without a
  // code leads to the typed field.
  refCode = FormRules::GetRefCode(PercentDecode(dynamicLink));
  if (refCode.empty()) return ShowRefCodeInputField();
  refCodeType = RefCodeType::FromLink;
  ref_Ipf->SetActive(false);
  ShowFrameOf(*ref_Ipf, true);
  ShowFrameOf(*refCodeTxt, true);
  // The code comes from outside and the label reads markup, so it is escaped to appear as plain
  // characters.
  refCodeTxt->SetText(EscapeMarkup(refCode));
}

void EmailForm::SendOTP() {
  if (!FormRules::IsValid(Email())) return Ui().ShowError(ER_ENTER_EMAIL);
  // Ends a countdown that is still running, or two of them would write to the same label.
  StopAllRoutines();
  RequestOTP();
}

void EmailForm::OnEndEditOtpString() {
  ShowSendButton(true);
  ShowFrameOf(*otpTimeTxt, false);
}

void EmailForm::StartCountdown() {
  ShowSendButton(false);
  StartRoutine(CalculateResendOtpTime());
}

Routine EmailForm::CalculateResendOtpTime() {
  const DateTime start = Time::UtcNow();
  ShowFrameOf(*otpTimeTxt, true);
  for (double elapsed = 0; elapsed <= OTP_TIME; co_await Seconds(1)) {
    // Measured from the clock and not by counting the waits, so a late wake-up doesn't stretch the
    // countdown. If OTP_TIME were 60, 12.4 seconds would show "47s". The last pass can overshoot,
    // and max keeps it at zero.
    elapsed = TotalSeconds(Time::UtcNow() - start);
    otpTimeTxt->SetText(fmt::format("{}s", std::max(0, static_cast<int>(OTP_TIME - elapsed))));
  }
  ShowFrameOf(*otpTimeTxt, false);
  ShowSendButton(true);
}

void EmailForm::ShowSendButton(bool shown) {
  otpBtn->SetInteractable(shown);
  otpBtn->SetActive(shown);
}

std::string EmailForm::Email() const { return email_Ipf->GetText(); }

bool EmailForm::HasCode() const { return !otp_Ipf->GetText().empty(); }

LoginWithEmailData EmailForm::Submit() {
  // A typed code is read only now, so the player can edit it until the end; one from the link was
  // stored by ShowReferrerInfo. The mark is set before the server has answered.
  if (refCodeType == RefCodeType::Typed) refCode = ref_Ipf->GetText();
  Platform().preferences.SetInt(REF_CODE_MARK, 1);
  return {.email = Email(), .otp = otp_Ipf->GetText(), .refFrom = refCode, .serverUrl = Account::ChosenServer().domain};
}

}  // namespace qm
