#pragma once

#include "core/singleton.h"

namespace qm {

class TooltipController;
class VerifyNotificationController;

enum class NotifyType {
  ForceUpdate,  ///< One button, "Update"; the notice never closes.
  Update,       ///< Two buttons, "Update" and "No".
  Normal,       ///< One button, "Ok".
};

/// Shows notices, tooltips and the loading veil above every scene. It survives scene loads, with its three views.
class UIController : public Singleton<UIController> {
 public:
  static void Describe(Schema<UIController>& schema);

  /// Replaces a notice that is open. The callback runs on the button, even if its giver is gone by then.
  void ShowNotify(std::string_view text, NotifyType type = NotifyType::Normal, Action callback = {});
  /// The notice with a second button that only closes it.
  void ShowSelectNotify(std::string_view message, NotifyType type, Action callback = {});
  /// The plain notice for a key of the table "Error".
  void ShowError(std::string_view key, Action callback = {});
  /// Whether a notice is open.
  bool IsNotifying() const;

  /// Dropped while another tooltip shows.
  void ShowTooltip(std::string_view message);

  /// The calls are not counted. A task holds a `LoadingVeil` instead.
  void ShowLoading() { loadingPanel->SetActive(true); }
  void HideLoading() { loadingPanel->SetActive(false); }
  bool IsLoading() const { return loadingPanel->ActiveSelf(); }

 private:
  void OnStart() override;

  Ref<VerifyNotificationController> notifyPanel;
  Ref<TooltipController> tooltip;
  Ref<Node> loadingPanel;
};

inline UIController& Ui() { return *UIController::Instance(); }

/// Shows the loading veil to the end of its scope, however the request inside it ends.
class [[nodiscard]] LoadingVeil {
 public:
  LoadingVeil() { ui->ShowLoading(); }
  ~LoadingVeil() {
    if (ui) ui->HideLoading();
  }
  LoadingVeil(const LoadingVeil&) = delete;
  LoadingVeil& operator=(const LoadingVeil&) = delete;

 private:
  Ref<UIController> ui = UIController::Instance();
};

}  // namespace qm
