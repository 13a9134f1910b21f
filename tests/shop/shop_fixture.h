#pragma once

#include "engine/ui/button.h"
#include "tests/menu/shell_test.h"

namespace qm {

inline constexpr char kBuyPath[] = "/api/users/buyitem";

/// The menu of a new player: 1,000 gold, 100 gems and 500 tokens.
class ShopFixture : public ShellTest {
 protected:
  void SetUp() override { LogIn("new"); }

  void OpenShop(int tab) {
    OpenMenu();
    Menu().OnShowShop(tab);
    Play("wait 0.6");
  }

  /// All that a purchase can change.
  static std::map<std::string, double> Holdings() {
    std::map<std::string, double> held{{"gold", User().Gold()},
                                       {"gem", User().gem},
                                       {"gmoxa", User().gmoxa},
                                       {"energy", Database().energyData->Energy()}};
    for (const auto& item : *Database().storageItems) held[item->type] = item->quantity;
    for (const auto& chest : *Database().chestDatas) held[chest->type] = chest->quantity;
    return held;
  }

  void ExpectInStepWithTheServer() {
    const auto booked = Holdings();
    Finish(Database().LoadAllData());
    Finish(Database().GetStorageItemsTask());
    if (!Database().chestDatas->empty()) Finish(Database().GetChestDataTask());
    EXPECT_EQ(booked, Holdings());
  }

  /// The first active button on a node of that name.
  static Button& ButtonNamed(std::string_view name) {
    for (const auto& button : FindAll<Button>()) {
      if (button->GetNode().Name() == name) return *button;
    }
    throw std::runtime_error(fmt::format("No button is called {}", name));
  }
};

}  // namespace qm
