/*
 * Passes the "Use" message on to the HealthItem that Start finds on the object tagged "Player";
 * the item itself decides whether it can be spent, and without one a tap does nothing.
 */
#include "game/items/btn_health_item.h"

#include "engine/core/runtime.h"
#include "game/items/health_item.h"

namespace dash::game {

const MessageTable& Btn_HealthItem::Messages() {
  static const MessageTable table =
      MessageTable::Of<Btn_HealthItem>(&Behaviour::Messages(), {{"Use", &Btn_HealthItem::Use}});
  return table;
}

void Btn_HealthItem::Start() {
  if (GameObject* player = runtime().FindWithTag("Player")) {
    healthItem = player->GetComponent<HealthItem>();
  }
}

void Btn_HealthItem::Use() {
  if (healthItem) healthItem->UseItem();
}

}  // namespace dash::game
