/*
 * Registers a mail and the answer to opening a linked one, both as plain data.
 */
#include "data/records/recurring/mail_data.h"

#include "engine/serial/schema.h"

namespace qm {

void MailData::Describe(Schema<MailData>& schema) {
  // `type` and `updatedAt` are registered as text: the first is to be matched against the names of
  // `MailBoxType`, the second is parsed by `ReceiveTime`.
  schema.Field("userId", &MailData::userId)
      .Field("title", &MailData::title)
      .Field("content", &MailData::content)
      .Field("type", &MailData::type)
      .Field("read", &MailData::read)
      .Field("claimed", &MailData::claimed)
      .Field("pushNotification", &MailData::pushNotification)
      .Field("rewardData", &MailData::rewardData)
      .Field("updatedAt", &MailData::updatedAt)
      .Field("id", &MailData::id);
}

void OpenLinkResponse::Describe(Schema<OpenLinkResponse>& schema) { schema.Field("link", &OpenLinkResponse::link); }

}  // namespace qm
