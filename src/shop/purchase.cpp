/*
 * Sends a purchase to the server and reduces the answer to a yes or no, which IsPurchaseAccepted
 * reads from the envelope.
 */
#include "shop/purchase.h"

#include "data/records/player/user_data.h"
#include "network/api_controller.h"

namespace qm {
namespace {

struct BuyItemRequest {
  static void Describe(Schema<BuyItemRequest>& schema) {
    schema.Field("itemId", &BuyItemRequest::itemId).Field("quantity", &BuyItemRequest::quantity);
  }

  std::string itemId;
  int quantity = 1;
};

}  // namespace

bool IsPurchaseAccepted(std::string_view answer) {
  // A missing envelope counts as a refusal, and so does a refusing one that carries player data.
  const auto envelope = ReadAnswer<UserData>(answer);
  return envelope && !envelope->Refused() && (envelope->Succeeded() || envelope->data);
}

Task<bool> BuyItem(std::string itemId) {
  // Stays false if the callback never runs.
  bool accepted = false;
  co_await Api().PostDataToServer(Subdirectory::BuyItem, ToJson(BuyItemRequest{.itemId = std::move(itemId)}),
                                  [&](const std::string& answer) { accepted = IsPurchaseAccepted(answer); });
  co_return accepted;
}

}  // namespace qm
