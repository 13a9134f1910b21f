/*
 * Ties the members of the login records to the key names under which they are sent and read.
 * ToJson builds the request bodies from these descriptions, and ReadData fills the login answer
 * from them. The strings are the agreement with the server: a member can be renamed freely, but a
 * key only together with the other side.
 */
#include "login/account_records.h"

namespace qm {

void LoginGuestRequestData::Describe(Schema<LoginGuestRequestData>& schema) {
  schema.Field("deviceId", &LoginGuestRequestData::deviceId).Field("serverUrl", &LoginGuestRequestData::serverUrl);
}

void LoginWithEmailData::Describe(Schema<LoginWithEmailData>& schema) {
  schema.Field("email", &LoginWithEmailData::email).Field("otp", &LoginWithEmailData::otp);
  schema.Field("refFrom", &LoginWithEmailData::refFrom).Field("serverUrl", &LoginWithEmailData::serverUrl);
}

void ChangeServerRequestData::Describe(Schema<ChangeServerRequestData>& schema) {
  schema.Field("accessToken", &ChangeServerRequestData::accessToken)
      .Field("serverUrl", &ChangeServerRequestData::serverUrl);
}

void LoginWithEmailResponseData::Describe(Schema<LoginWithEmailResponseData>& schema) {
  schema.Field("isNew", &LoginWithEmailResponseData::isNew)
      .Field("accessToken", &LoginWithEmailResponseData::accessToken);
}

void FcmTokenData::Describe(Schema<FcmTokenData>& schema) {
  schema.Field("os", &FcmTokenData::os).Field("token", &FcmTokenData::token);
}

}  // namespace qm
