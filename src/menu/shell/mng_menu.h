#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "menu/shell/menu_screens.h"
#include "ui/guards.h"

namespace qm {

class Canvas;
class LeftMenu;
class MenuTabIcon;
class StoryMode;
class TopMenu;
struct MapPosition;

/// The root of the menu scene: shows one of its children at a time, keeps the back stack, and gives every feature the
/// two bars, the two canvases and the currency operations.
///
/// A screen is the child that bears the name of its member below. A change deactivates the old screen after 150 ms and
/// activates the new one after 170 ms. Whatever leads to a screen or a panel that the scene lacks says "coming soon"
/// and changes nothing.
class MngMenu : public StateMachine {
 public:
  static void Describe(Schema<MngMenu>& schema);

  /// The menu of the loaded scene; tests false in any other scene.
  static inline Ref<MngMenu> Instance;

  // Navigation that is ignored within 0.5 s of the last accepted tap
  // ---------------------------------------------------

  void OnClickBattleTab();
  void OnClickPlantTab();
  Task<> OnClickStorage(int tabIndex);
  void OnClickShop(int tabIndex);
  void OnClickLaboratoryTab();
  Task<> OnClickCraftingTab(int tab);
  Task<> OnClickFusionTab(int tab);
  /// A tap on a button of that screen, once the screen has been entered, is a new choice rather than a repeat of the
  /// tap that opened it: the navigation's tap guard takes it even within its half second.
  void TakeTapOn(const Node& screen);
  void OnClickBonusTicketTab();
  void OnClickPvp();
  void OnClickFarmMode();
  /// Ignored within 0.45 s of the last accepted tap, or of the last Back that was ignored.
  void BackPreviousState();

  // Navigation that always happens
  // -------------------------------------------------------------------------------------

  Task<> OpenOrbBoxStorage();
  /// Leaves the back stack alone, as does OnShowLevelDetail.
  void OnShowShop(int tabIndex);
  void OnClickPetHatch(std::string type);
  /// `popui` is for the chapter carousel, whose entry leaves the stack; otherwise the stack starts anew with the map.
  void OnSelectChapter(int chapter, bool popui);
  void OnSelectChaper();
  /// The map at the level after the one last played.
  void OnSelectCurremtLevel();
  void OnShowLevelDetail(int chapter, int level);
  void ShowPlantDetail(RecordList<PlantData> plantDatas, int index);

  bool HasArena() const { return static_cast<bool>(pvpModeTab); }
  void OnSelectPvpMode(PvpModeEnum pvpMode, bool isPvpTut);
  void ShowMatchingScreen(std::shared_ptr<MyPvpRankData> myPvpData, std::shared_ptr<StrategicData> strategicData);
  void ShowMatchedSceen(std::shared_ptr<PvpUserInforData> competeInforData,
                        std::shared_ptr<PvpUserInforData> myInforData);
  void OnChangeStrategicPvP();

  void PushStateToStack(const Ref<State>& state) { stateStack.push_back(state); }
  void PopStateOutStack();
  /// The top of the back stack, or none.
  Ref<State> GetPreviousState() const { return stateStack.empty() ? nullptr : stateStack.back(); }

  void Exit() override;
  Signal<Ref<Node>> OnMenuStateExited, OnMenuStateEntered;

  // The bars
  // -----------------------------------------------------------------------------------------------------------

  TopMenu& GetTopMenu() const;
  void EnableBackBtn();
  void EnableProfile();
  void EnableCommonBar();
  void EnablePvpTicketBar();
  void UpdatePvpTicketData();
  void EnableTopMenu();
  /// Every screen sets its title when it is enabled.
  void SetNameTab(std::string name);
  void HideLeftMenu();
  void ShowLeftMenu();
  /// The tab bar of the home screen, whose tabs the guided tutorials point at.
  const Ref<LeftMenu>& GetLeftMenu() const { return leftMenu; }

  // Panels
  // -------------------------------------------------------------------------------------------------------------

  /// The parent of every popup.
  Node& OverlayCanvas() const;
  Node& CameraCanvas() const;
  /// A copy of the template under the overlay canvas; none for an unset template.
  Ref<Node> ShowPopup(const Template& popup) const;

  void ShowEnergyPopup();
  void ShowRatePanel() const { ShowPopup(ratePanel); }
  void ShowSaveDataPanel() const { ShowPopup(saveDataPanel); }
  void ShowRemoveAdsPanel() const { ShowPopup(removeAdsPanel); }
  /// Shows the ad-free offer if it is due, and says whether it was.
  bool CanShowRemoveAds() const;
  void OnShowReward(RecordList<TypeValueData> rewardArr, std::shared_ptr<X2RewardAdsData> x2RewardAdsData = nullptr,
                    Action callback = {});
  /// For a reward that may arrive while another is shown: it waits for that one's claim rather than replace it.
  void QueueReward(RecordList<TypeValueData> rewardArr, Action callback = {},
                   std::shared_ptr<X2RewardAdsData> x2RewardAdsData = nullptr);
  /// `gold` is what the player has, `gem` what the rest costs.
  void ShowGemConversionPanel(int gold, int gem, Action confirmCallback) const;

  // Currencies
  // ---------------------------------------------------------------------------------------------------------

  /// The gems that make up for the gold that is missing; 0 when there is enough.
  static int GemsForShortfall(int cost, int gold);
  /// Books a cost that the server has accepted, paying any shortfall in gems, and animates the top bar.
  void SpentGolds(int cost, std::string_view source);

  // These only animate the top bar, starting from the stored balance: pass the change, then store the new balance.
  void SpentGems(int value);
  void IncreaseGold(int value);
  void IncreaseGem(int value);
  void IncreaseEnergy(int value);
  void IncreaseGMoxa(float value);
  void DecreaseGMoxa(float value);

  static void TrackingSpendGold(int gold, std::string_view source);
  static void TrackingSpendGem(int gem, std::string_view source);

 private:
  void FindScreens();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Task<> Land();

  void Enter(const Ref<Node>& state) override { EnterAfterExit(state); }
  Task<> EnterAfterExit(Ref<Node> state);
  Task<> FinishExit();
  void SelectTab(const Ref<Node>& tab) const;
  void DeSelectTab(const Ref<Node>& tab) const;

  /// Whether a guarded tap may open that screen.
  bool AcceptTap(const Ref<State>& screen);
  /// Pushes the screen and changes to it.
  void Open(const Ref<State>& screen);
  /// The same for a screen behind a tab of the left bar.
  void OpenTab(const Ref<State>& screen, const Ref<MenuTabIcon>& tab);
  void OpenHome();
  void OpenMap(MapPosition position);
  void ShowWaitingReward();

  Ref<Canvas> camCanvas, overlayCanvas;
  Ref<LeftMenu> leftMenu;
  Ref<TopMenu> topMenu;
  Ref<RewardPresenter> rewardPanel;
  Template ratePanel, saveDataPanel, gemConversionPanel, removeAdsPanel;
  Sound bgMusic;

  Ref<StoryMode> storyMode;
  Ref<State> chaperSelector, plantsTab, laboratoryTab, pvpModeTab, bonusTicketTab;
  Ref<LevelScreen> levelTab;
  Ref<PlantDetailScreen> plantDetail;
  Ref<ShopScreen> shopUI;
  Ref<StorageScreen> storageUI;
  Ref<CraftingScreen> craftingZoom;
  Ref<FusionScreen> fusionRoom;
  Ref<HatchingScreen> petHatch;
  Ref<ArenaModeScreen> pvpInfor;
  Ref<ArenaMatchingScreen> pvpMatchingScreen;
  Ref<ArenaVersusScreen> pvpMatchedScreen;

  std::vector<Ref<State>> stateStack;
  TapGuard tapGuard;
  /// The screen entered since the guard last accepted a tap, if any.
  Ref<Node> enteredSinceTap;
  /// Counts the changes, so that an entry which a later one has overtaken is dropped.
  int changeCount = 0;

  struct WaitingReward {
    RecordList<TypeValueData> rewardArr;
    Action callback;
    std::shared_ptr<X2RewardAdsData> x2RewardAdsData;
  };
  std::deque<WaitingReward> waitingRewards;
  bool isRewardUnclaimed = false;
};

inline MngMenu& Menu() { return *MngMenu::Instance; }

/// The tooltip for whatever the game does not offer yet.
void ShowComingSoon();

/// Whether the scene has that screen or template. If not, the player is told.
bool IsOffered(const auto& feature) {
  if (!feature) ShowComingSoon();
  return static_cast<bool>(feature);
}

}  // namespace qm
