/*
 * Remembers the sprite shown at Awake and restores it on each disable, so an interrupted animation
 * leaves no late frame behind.
 */
#include "game/kits/fennick_open_gate_effect.h"

#include "engine/core/game_object.h"
#include "engine/view/sprite_renderer.h"

namespace dash::game {

void FennickOpenGateEffect::Awake() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) startSprite = renderer->sprite;
}

void FennickOpenGateEffect::OnDisable() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = startSprite;
}

}  // namespace dash::game
