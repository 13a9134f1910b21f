/*
 * Gives the fields of the error answer and the enciphered request their JSON names on the wire.
 */
#include "network/envelope.h"

namespace qm {

void ErrorResponse::Describe(Schema<ErrorResponse>& schema) {
  schema.Field("statusCode", &ErrorResponse::statusCode).Field("message", &ErrorResponse::message);
}

void EncryptData::Describe(Schema<EncryptData>& schema) {
  schema.Field("encryptData", &EncryptData::encryptData).Field("type", &EncryptData::type);
}

}  // namespace qm
