/*
 * Gives the storage's tabs their common info panel and a single selection frame that moves from
 * card to card. A tab calls FrameCard for a new selection and FollowSelection when a cell is bound
 * to a row.
 */
#include "progression/storage/storage_list_tab.h"

#include "cards/reward_item.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

void StorageListTab::Describe(Schema<StorageListTab>& schema) {
  schema.Field("itemIcon", &StorageListTab::itemIcon)
      .Field("scrollRect", &StorageListTab::scrollRect)
      .Field("nameTxt", &StorageListTab::nameTxt)
      .Field("descriptionTxt", &StorageListTab::descriptionTxt)
      .Field("selectedFrame", &StorageListTab::selectedFrame)
      .Field("buttonState", &StorageListTab::buttonState);
}

// Leaves the quantity text alone, as that label belongs to the calling tab, which has to set it to
// 0 itself.
void StorageListTab::ShowEmpty() const {
  buttonState->SetActive(false);
  nameTxt->SetText("");
  descriptionTxt->SetText(Localize("Menu", "menu_shop_noitem"));
  itemIcon->SetActive(false);
}

std::string StorageListTab::QuantityText(int quantity) {
  return Localize("Menu", "menu_shop_quantity") + std::to_string(quantity);
}

void StorageListTab::FrameCard(Node& card) const {
  selectedFrame->SetActive(true);
  // The frame stretches over its parent, so it keeps its own placement and takes the card's rectangle.
  selectedFrame->SetParent(Ref(&card), Keep::Local);
  selectedFrame->SetScale(1);
}

// A cell that is not selected hides the frame only while carrying it. Without that check, binding
// row 5 would hide the frame that sits on row 2.
void StorageListTab::FollowSelection(Node& card, bool isSelected) const {
  if (isSelected) {
    FrameCard(card);
  } else if (selectedFrame->Parent() == &card) {
    selectedFrame->SetActive(false);
  }
}

}  // namespace qm
