#pragma once

// Pieces of play that the sturdiness tests share, as driver steps.
namespace qm::plays {

/// From the menu: a chest of grade D crafted from the storage's seeds, and its outcome waited out.
inline constexpr char kCraftChest[] = R"(
  tap #leftBar/storage
  wait-for #orbs/action
  wait 0.6
  tap #farmTab
  wait-for #farm_card_00
  tap #farm_card_00
  wait-for #farm/action
  tap #farm/action
  wait-for "80%"
  tap #gradeD
  wait-for "80%"
  tap #chest/craft
  wait 4)";

/// On the farm: bog-cotton planted in its empty first bed.
inline constexpr char kPlantFirstBed[] = R"(
  tap #slot0/active
  wait-for "Bed 1"
  tap "Bog-cotton"
  tap #summary/confirm
  wait 2)";

}  // namespace qm::plays
