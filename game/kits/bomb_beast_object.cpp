/*
 * Kills the enemies it runs into and lets its clip drive it through three messages: start running,
 * be destroyed, or merely be switched off.
 */
#include "game/kits/bomb_beast_object.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& BombBeastObject::Messages() {
  static const MessageTable table = MessageTable::Of<BombBeastObject>(
      &ItemScript::Messages(), {{"EnableMove", &BombBeastObject::EnableMove},
                                {"Remove", &BombBeastObject::Remove},
                                {"DeActive", &BombBeastObject::DeActive}});
  return table;
}

void BombBeastObject::OnTriggerEnter2D(Collider2D& other) {
  // EnemyOf screens the contact first, so other colliders cause no kill, sound or burst.
  if (!EnemyOf(other)) return;
  SkillKill{.killer = &gameObject(),
            .how = "BombBeastObject",
            .sound = SkillKill::Sound::RandomHit,
            .burst = SkillKill::Burst::KunaiHit,
            .stopWalking = true}
      .Apply(other.gameObject());
}

void BombBeastObject::EnableMove() { moveSpeed = kRunSpeed; }

void BombBeastObject::Remove() { runtime().Destroy(gameObject()); }

// Unlike Remove, this keeps the object, so it can be activated again.
void BombBeastObject::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
