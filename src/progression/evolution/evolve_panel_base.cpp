/*
 * Carries out the steps that the evolution panels have in common: drawing the cost, taking
 * payment, sending the request and playing the result. The Show methods return whether the player
 * has enough, and a panel combines their results to set its evolve button. A tap leads through
 * PayThenEvolve to the panel's own action, which calls RequestEvolution; that hands the answer to
 * the panel's reader, starts the matching effect and books the cost. The flag isEvolving keeps a
 * second request from starting meanwhile.
 */
#include "progression/evolution/evolve_panel_base.h"

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/serial/schema.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/evolution/evolve_rules.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr int kCardAfterMilliseconds = 1700;
// Counted from the card's appearance, so the button shows 1700 + 200 = 1900 ms after the animation
// starts.
constexpr int kOkAfterMilliseconds = 200;
constexpr int kShopGoldTab = 3;
// The highest star count that may still evolve: 3 passes and 4 is refused.
constexpr int kMostEquipmentStarsToEvolve = 3;

}  // namespace

void EvolvePanelBase::Describe(Schema<EvolvePanelBase>& schema) {
  using Self = EvolvePanelBase;
  schema.Base<Popup>().Field("loadingCover", &Self::loadingCover).Field("goldTxt", &Self::goldTxt);
  schema.Field("successRateTxt", &Self::successRateTxt).Field("evolBtn", &Self::evolBtn);
  schema.Field("shardTxt", &Self::shardTxt).Field("crystalTxt", &Self::crystalTxt);
  schema.Field("shardImg", &Self::shardImg).Field("crystalImg", &Self::crystalImg);
  schema.Field("resultSkeleton", &Self::resultSkeleton).Field("okBtn", &Self::okBtn);
  schema.Field("guidePanel", &Self::guidePanel);
  schema.Handler("OnClickEvolve", &Self::OnClickEvolve).Handler("OnClickGuideBtn", &Self::OnClickGuideBtn);
}

void EvolvePanelBase::OnClickGuideBtn() {
  if (guidePanel) guidePanel.Instantiate(GetNode());
}

void EvolvePanelBase::ShowCover(bool on) { loadingCover->SetActive(on); }

void EvolvePanelBase::ShowSuccessRate(int rate) { successRateTxt->SetText(SuccessRateText(rate)); }

bool EvolvePanelBase::ShowGold(int cost) {
  const bool enough = GoldIsEnough(cost, User().Gold());
  goldTxt->SetText(GoldText(cost, enough));
  return enough;
}

bool EvolvePanelBase::ShowMaterial(Image& image, Text& text, const CrystalData& needed, int held) {
  // The picture's parent node is taken as the whole row, so hiding it hides what else lies in it.
  // The picture must have a parent.
  Node& row = *image.GetNode().Parent();
  if (needed.quantity <= 0) {
    row.SetActive(false);
    // A need of nothing is met by any holding, so a hidden row never holds the button back.
    return true;
  }
  image.SetPicture(CrystalIcon(needed.color, needed.type));
  text.SetText(MaterialText(held, needed.quantity));
  row.SetActive(true);
  return MaterialIsEnough(held, needed.quantity);
}

Task<bool> EvolvePanelBase::ShowMaterials(RecordList<CrystalData> material) {
  bool enough = true;
  for (const auto& needed : material) {
    const auto held = co_await Database().GetCrystal(needed->type, needed->color);
    if (needed->type == "shard") {
      enough &= ShowMaterial(*shardImg, *shardTxt, *needed, held->quantity);
    } else if (needed->type == "crystal") {
      enough &= ShowMaterial(*crystalImg, *crystalTxt, *needed, held->quantity);
    } else {
      // This kind has no row to draw, yet a lack of it still makes the result false.
      enough &= MaterialIsEnough(held->quantity, needed->quantity);
    }
  }
  co_return enough;
}

void EvolvePanelBase::SpentCrystal(const RecordList<CrystalData>& material) {
  for (const auto& entry : material) Database().SpentCrystal(*entry);
}

void EvolvePanelBase::DisableEvolve() { evolBtn->SetInteractable(false); }

void EvolvePanelBase::PayThenEvolve(int cost, Shortfall shortfall, std::function<void()> evolve) {
  const int gems = MngMenu::GemsForShortfall(cost, User().Gold());
  // No gems to pay means that the gold covers the cost, so the action runs at once.
  if (gems == 0) return evolve();
  // With 12 gems needed and 10 held, the player is sent to the shop and the action is dropped;
  // with 12 held, the conversion panel gets the action.
  if (User().gem < gems) {
    Ui().ShowTooltip(Localize("Common", shortfall.tooltipKey));
    Menu().OnClickShop(kShopGoldTab);
    if (shortfall.closes) OnClickClose();
    return;
  }
  Menu().ShowGemConversionPanel(User().Gold(), gems, std::move(evolve));
}

void EvolvePanelBase::OnClickEvolveEquipment(int star, int cost, std::function<void()> evolve) {
  // Tested before the tap guard, so a refused tap does not use the guard up.
  if (star > kMostEquipmentStarsToEvolve) return Ui().ShowError("er_evol_orb_dapp");
  if (!clickStampTime.Accept() || isEvolving) return;
  PayThenEvolve(cost, {.tooltipKey = "common_no_gem"}, std::move(evolve));
}

Task<> EvolvePanelBase::RequestEvolution(ServerPath path, int cost, RecordList<CrystalData> material,
                                         std::string source,
                                         std::function<std::optional<bool>(const std::string&)> book) {
  // Tested again after the tap, because the action may arrive late through the conversion panel,
  // when another request is already under way.
  if (isEvolving) co_return;
  const BusyScope busy(isEvolving);
  // The panel may close before the answer comes. The effects and the closing test this Ref, while
  // the booking goes on without the panel.
  const Ref<EvolvePanelBase> self = this;
  Audio().PlayEvolStartAudio();
  co_await Api().GetDataFromServer(
      path,
      [&](const std::string& text) {
        const std::optional<bool> won = book(text);
        if (!won) return;
        if (self && *won) self->OnEvolSuccessFx();
        if (self && !*won) self->OnEvolFailFx();
        // The cost and the materials are the coroutine's own parameters, so the amounts stay those
        // of the moment of the request.
        Menu().SpentGolds(cost, source);
        SpentCrystal(material);
      },
      [self] {
        if (self) self->OnClickClose();
      });
}

Task<> EvolvePanelBase::PlayResult(bool success, Ref<Node> card) {
  // The card must sit directly in the result node, and that node in the content: both are reached
  // by walking up from the card.
  Node& result = *card->Parent();
  result.SetActive(true);
  // The result's veil takes the whole window, so the content that holds it rises above the dialog's title and close
  // button, which would otherwise offer a second way out. The dialog closes after its one evolution.
  result.Parent()->SetAsLastSibling();
  // Card and button are hidden before the animation starts, since they may be visible already and
  // would give the result away.
  card->SetActive(false);
  okBtn->SetActive(false);
  resultSkeleton->Play(success ? "success" : "fail", {.loop = false});
  co_await Delay(kCardAfterMilliseconds);
  // The sound waits for the card, so it does not reveal the outcome at the start of the animation.
  if (success) {
    Audio().PlayFusionSuccessAudio();
  } else {
    Audio().PlayFusionFailAudio();
  }
  card->SetActive(true);
  co_await Delay(kOkAfterMilliseconds);
  okBtn->SetActive(true);
}

}  // namespace qm
