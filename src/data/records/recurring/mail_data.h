#pragma once

#include "data/records/items/rewards.h"
#include "data/records/server_date.h"

namespace qm {

/// The names are the texts of a mail's `type`.
enum class MailBoxType { normal, reward, openlink };

struct MailData {
  static void Describe(Schema<MailData>& schema);

  DateTime ReceiveTime() const { return ServerDate(updatedAt); }

  std::string userId;
  std::string title;
  std::string content;
  std::string type;
  bool read = false;
  bool claimed = false;
  bool pushNotification = false;
  std::vector<TypeAmountData> rewardData;
  std::string updatedAt;
  std::string id;
};

/// The answer of opening a mail that carries a link.
struct OpenLinkResponse {
  static void Describe(Schema<OpenLinkResponse>& schema);

  std::string link;
};

}  // namespace qm
