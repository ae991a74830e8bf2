/*
 * Keeps the count of health items in step across memory, the store and the button's label. Start
 * loads the count; AddItem and UseItem change it, then save it and redraw the label. UseItem
 * spends only when a item is held, the run is still on and the health bar shows a loss.
 */
#include "game/items/health_item.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/flow/run_over.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& HealthItem::Messages() {
  static const MessageTable table = MessageTable::Of<HealthItem>(
      &Item::Messages(), {{"AddItem", &HealthItem::AddItem}, {"UseItem", &HealthItem::UseItem}});
  return table;
}

void HealthItem::Start() {
  healthScript = GetComponent<Health>();
  // Without a store the count starts at 0.
  currentNum = DataScript::Instance ? DataScript::Instance->GetNumItemHealth() : 0;
  if (GameObject* button = runtime().FindWithTag("HealthButton")) {
    txt_numHealth = button->GetComponentInChildren<Text>();
  }
  SetTxtNumHealth(currentNum);
}

void HealthItem::AddItem() {
  // At the default MAX_NUM of 5, a sixth item leaves the count at 5.
  currentNum = std::min(currentNum + 1, MAX_NUM);
  SaveData(currentNum);
  SetTxtNumHealth(currentNum);
}

// Prefers the bar linked to the fighter's Health and falls back to the shared one. With neither it
// answers false, so the item is refused rather than wasted.
bool HealthItem::FighterIsHurt() const {
  HealthBarScript* bar = healthScript && healthScript->healthbar ? healthScript->healthbar
                                                                 : HealthBarScript::instance.get();
  return bar && bar->current_Health < bar->max_Health;
}

void HealthItem::UseItem() {
  // A fallen fighter stays down: the item is kept.
  if (currentNum <= 0 || !healthScript || RunIsOver() || !FighterIsHurt()) {
    if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
    return;
  }
  if (effect) effect->SetActive(true);
  if (SoundManager::Instance) SoundManager::Instance->MakeHealthSound();
  // Lowered before the save, the label and the trace, which all report what is left.
  --currentNum;
  healthScript->IncreaseHealth();
  SaveData(currentNum);
  SetTxtNumHealth(currentNum);
  EventTrace::Emit("item_used", {{"item", "health"}, {"left", currentNum}});
}

void HealthItem::SaveData(int num) {
  if (DataScript::Instance) DataScript::Instance->SaveItemHealth(num);
}

void HealthItem::SetTxtNumHealth(int health) {
  if (txt_numHealth) txt_numHealth->text = std::to_string(health);
}

}  // namespace dash::game
