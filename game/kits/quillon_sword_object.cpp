/*
 * Each trigger contact is handed to SkillKill and its result is ignored, so a hit does not use up
 * the sword and one release can strike several enemies. Of the two messages, Remove destroys the
 * object while DeActive only switches it off.
 */
#include "game/kits/quillon_sword_object.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& QuillonSwordObject::Messages() {
  static const MessageTable table = MessageTable::Of<QuillonSwordObject>(
      &Behaviour::Messages(),
      {{"Remove", &QuillonSwordObject::Remove}, {"DeActive", &QuillonSwordObject::DeActive}});
  return table;
}

void QuillonSwordObject::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(),
            .how = "contact",
            .sound = SkillKill::Sound::Kunai,
            .stopWalking = true}
      .Apply(other.gameObject());
}

void QuillonSwordObject::Remove() { runtime().Destroy(gameObject()); }

void QuillonSwordObject::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
