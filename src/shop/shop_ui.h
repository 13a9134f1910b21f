#pragma once

#include "engine/draw/picture.h"
#include "menu/shell/menu_screens.h"
#include "ui/tab_state_machine.h"

namespace qm {

/// The shop's bar of tabs, whose children are the buttons.
class ShopLabelTab : public TabStateMachine {
 public:
  static void Describe(Schema<ShopLabelTab>& schema);

  void Exit() override;

 private:
  void Enter(const Ref<Node>& state) override;

  /// For the selected button, then for the others.
  std::vector<Picture> tabBtnSprites;
};

/// The menu's shop. Its cards are bound to the catalogue when it is first shown, and stay so for the scene's life.
class ShopUI : public ShopScreen {
 public:
  static void Describe(Schema<ShopUI>& schema);

  /// An index that names no tab leaves the one that was shown before; at first, the items.
  void InitShop(int tabIndex) override;
  void OnClickItemsTab() { InitShop(kShopItems); }
  void OnClickChestTab() { InitShop(kShopChests); }
  void OnClickCoinTab() { InitShop(kShopGold); }
  void OnClickTicketsTab() { InitShop(kShopTickets); }

 private:
  struct Tab {
    static void Describe(Schema<Tab>& schema);

    int index = 0;
    Ref<Node> button, view, label;
  };

  void OnEnable() override;
  void BindCards() const;

  std::vector<Tab> tabs;
  Ref<ShopLabelTab> labelTab;
  bool hasInit = false;
};

}  // namespace qm
