/*
 * Remembers the sprite its renderer has in Awake and restores it on Hide, before the object is
 * deactivated. Without a SpriteRenderer, Hide just deactivates the object.
 */
#include "game/flow/hideble_object.h"

#include "engine/view/sprite_renderer.h"

namespace dash::game {

const MessageTable& HidebleObject::Messages() {
  static const MessageTable table =
      MessageTable::Of<HidebleObject>(&Behaviour::Messages(), {{"Hide", &HidebleObject::Hide}});
  return table;
}

void HidebleObject::Awake() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) startSprite = renderer->sprite;
}

void HidebleObject::Hide() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = startSprite;
  gameObject().SetActive(false);
}

}  // namespace dash::game
