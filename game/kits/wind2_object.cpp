/*
 * Kills on trigger contact and puts itself away on a message, keeping the object for reuse. The
 * sprite found in Awake is put back before the object is deactivated, so it does not keep the
 * picture its clip stopped on.
 */
#include "game/kits/wind2_object.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& Wind2Object::Messages() {
  static const MessageTable table = MessageTable::Of<Wind2Object>(
      &Behaviour::Messages(),
      {{"Disable", &Wind2Object::Disable}, {"MakeWindSound", &Wind2Object::MakeWindSound}});
  return table;
}

void Wind2Object::Awake() {
  if (auto* r = GetComponent<SpriteRenderer>()) startSprite = r->sprite;
}

void Wind2Object::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(),
            .how = "contact",
            .burst = SkillKill::Burst::KunaiHit,
            .stopWalking = true}
      .Apply(other.gameObject());
}

void Wind2Object::Disable() {
  if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = startSprite;
  gameObject().SetActive(false);
}

// Makes no sound, but the table still answers the "MakeWindSound" message with it.
void Wind2Object::MakeWindSound() {}

}  // namespace dash::game
