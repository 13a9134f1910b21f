#pragma once

#include "tests/shop/shop_fixture.h"

namespace qm {

/// The menu of a prepared player, for the screens of the daily round. Each test logs in whom it needs.
class RewardsFixture : public ShopFixture {
 protected:
  void SetUp() override {}
};

}  // namespace qm
