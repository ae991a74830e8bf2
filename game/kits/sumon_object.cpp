/*
 * Moves a reusable summon and kills on contact. The sprite saved in Awake is put back at each
 * enable, so a new showing does not begin on the last picture of the previous one.
 */
#include "game/kits/sumon_object.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& SumonObject::Messages() {
  static const MessageTable table =
      MessageTable::Of<SumonObject>(&Behaviour::Messages(), {{"Hide", &SumonObject::Hide}});
  return table;
}

// Must run before the first OnEnable, which would otherwise write an unset sprite.
void SumonObject::Awake() {
  if (auto* r = GetComponent<SpriteRenderer>()) startSprite = r->sprite;
}

void SumonObject::OnEnable() {
  if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = startSprite;
}

void SumonObject::Update() {
  const float dt = Time::deltaTime();
  transform().Translate({moveSpeedX * dt, moveSpeedY * dt, 0});
}

void SumonObject::OnTriggerEnter2D(Collider2D& other) {
  // The result is ignored, so a kill does not stop the flight.
  SkillKill{.killer = &gameObject(), .how = "contact", .stopWalking = true}.Apply(other.gameObject());
}

void SumonObject::OnBecameInvisible() { Hide(); }

// Deactivated, not destroyed, so the same object can be shown again.
void SumonObject::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
