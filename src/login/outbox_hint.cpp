#include "core/settings.h"
#include "engine/scene/component_registry.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"

namespace qm {

/// The local server sends no mail, so this names the folder that its codes go to. With any other server it hides.
class OutboxHint : public Component {
 public:
  static void Describe(Schema<OutboxHint>& schema) { schema.Field("folderTxt", &OutboxHint::folderTxt); }

 private:
  void OnStart() override {
    const std::string& folder = GameSettings().outboxFolder;
    folderTxt->SetText(EscapeMarkup(folder));
    SetActive(!folder.empty());
  }

  Ref<Text> folderTxt;
};

QM_COMPONENT(OutboxHint);

}  // namespace qm
