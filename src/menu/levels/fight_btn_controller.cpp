#include <utility>

#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// Keeps the quick play button from the player until the first levels have been played the long way.
class FightBtnController : public Component {
 public:
  static void Describe(Schema<FightBtnController>& schema) { schema.Field("fightBtn", &FightBtnController::fightBtn); }

 private:
  static constexpr int UNLOCK_CHAPTER = 1;
  static constexpr int UNLOCK_LEVEL = 10;

  void OnEnable() override {
    fightBtn->SetActive(std::pair(User().nextChapter, User().nextLevel) >= std::pair(UNLOCK_CHAPTER, UNLOCK_LEVEL));
  }

  Ref<Node> fightBtn;
};

}  // namespace

QM_COMPONENT(FightBtnController);

}  // namespace qm
