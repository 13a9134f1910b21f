#include "core/message_manager.h"
#include "data/records/battle/enemy_data.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace qm {

/// The boss's health at the top of the hud. One bar runs down to half, and a second, half as long, shows the rest. It
/// follows the bus, and stays as the last message left it.
class BossHpProgressController final : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<BossHpProgressController>& schema) {
    using Self = BossHpProgressController;
    schema.Field("hpTxt", &Self::hpTxt).Field("hpBar1", &Self::hpBar1).Field("hpBar2", &Self::hpBar2);
  }

  void Handle(const Message& message) override {
    const auto& stats = message.Get<EnemyStats>(0);
    hpTxt->SetText(fmt::format("{}/{}", stats.currentHP, stats.maximumHP));
    if (stats.maximumHP <= 0) return;

    const float share = stats.currentHP / stats.maximumHP;
    if (stats.currentHP >= stats.maximumHP * 0.5f) return ShowBar(*hpBar1, (1 - share) * kFirstBarWidth);
    hpBar1->SetActive(false);
    ShowBar(*hpBar2, (1 - 2 * share) * kSecondBarWidth);
  }

 private:
  static constexpr float kFirstBarWidth = 1456, kSecondBarWidth = 728;

  static void ShowBar(Mask& bar, float emptyWidth) {
    bar.SetActive(true);
    bar.SetInsets({.right = emptyWidth});
  }

  void OnStart() override { Bus().AddSubcriber(ObserverMessageType::Change_Boss_Health, this); }

  Ref<Text> hpTxt;
  Ref<Mask> hpBar1, hpBar2;
};

QM_COMPONENT(BossHpProgressController);

}  // namespace qm
