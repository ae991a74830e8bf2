#include "game/items/item_fire_ball_script.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

// A fire ball is thrown by a technique: its kill is a technique's kill.
void ItemFireBallScript::OnTriggerEnter2D(Collider2D& other) {
  if (EnemyOf(other)) TraceHit(other.gameObject());
  const SkillKill kill{.killer = &gameObject(),
                       .how = "contact",
                       .burst = SkillKill::Burst::Hit1,
                       .stopWalking = true};
  if (kill.Apply(other.gameObject())) runtime().Destroy(gameObject());
}

}  // namespace dash::game
