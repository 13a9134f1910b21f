/*
 * Fills a panel with one icon per timed event and reaches it through a manager. The first OnEnable
 * makes the icons from two templates under the content node; that call and each later one then
 * pair icon i with event i of the current lists. If neither kind has an icon, the content is left
 * as it is.
 */
#include "menu/events/game_event_manager.h"

#include "cards/event_icons.h"
#include "data/data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

template <class Icon>
std::vector<Ref<Icon>> MakeIcons(const Template& icon, size_t count, Node& parent) {
  std::vector<Ref<Icon>> icons(count);
  for (Ref<Icon>& made : icons) made = icon.Instantiate<Icon>(parent);
  return icons;
}

template <class Icon, class Event>
void BindIcons(const std::vector<Ref<Icon>>& icons, const RecordList<Event>& events) {
  for (size_t i = 0; i < icons.size(); ++i) {
    // With 3 icons and 2 events, icons 0 and 1 are bound and icon 2 is hidden.
    if (i < events.size()) {
      icons[i]->InitData(*events[i]);
    } else {
      icons[i]->SetActive(false);
    }
  }
}

}  // namespace

QM_COMPONENT(SpecialMonsterAndBossdropEvent);
QM_COMPONENT(GameEventManager);

void SpecialMonsterAndBossdropEvent::Describe(Schema<SpecialMonsterAndBossdropEvent>& schema) {
  using Self = SpecialMonsterAndBossdropEvent;
  schema.Field("spmEventIconTemplate", &Self::spmEventIconTemplate).Field("content", &Self::content);
  schema.Field("bossDropEventIconTemplate", &Self::bossDropEventIconTemplate);
}

void SpecialMonsterAndBossdropEvent::OnEnable() {
  const SpecialMonsterAndBossdropEventData& events = *Data().pveEventData;
  // The exchange raises the flag as it tests it, so the icons are made once and their number is
  // that of the events at the first enabling.
  if (!std::exchange(hasInitIcon, true)) {
    bossDropIconList =
        MakeIcons<BossDropEventIconController>(bossDropEventIconTemplate, events.bossdrop.size(), *content);
    spmIconList =
        MakeIcons<SpecialMonsterEventIconController>(spmEventIconTemplate, events.specialmonster.size(), *content);
  }
  if (bossDropIconList.empty() && spmIconList.empty()) return;
  content->SetActive(true);
  BindIcons(bossDropIconList, events.bossdrop);
  BindIcons(spmIconList, events.specialmonster);
}

void GameEventManager::Describe(Schema<GameEventManager>& schema) {
  schema.Field("specialMonsterEvent", &GameEventManager::specialMonsterEvent);
}

}  // namespace qm
