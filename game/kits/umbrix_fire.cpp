/*
 * Runs a fire field from its enabling to its hiding: a timer plays the ending clip, and the "Hide"
 * message deactivates the object and wakes the first technique's button. Whatever enters its
 * trigger is passed to SkillKill.
 */
#include "game/kits/umbrix_fire.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& UmbrixFire::Messages() {
  static const MessageTable table =
      MessageTable::Of<UmbrixFire>(&Behaviour::Messages(), {{"Hide", &UmbrixFire::Hide}});
  return table;
}

void UmbrixFire::OnEnable() { StartRoutine("BurnOut", BurnOut()); }

Routine UmbrixFire::BurnOut() {
  co_await WaitForSeconds(kBurnTime);
  // This only starts the ending clip; the trigger handler has no check for it, so contacts can
  // still kill until Hide runs.
  if (auto* animator = GetComponent<Animator>()) animator->Play("UmbrixEnd");
}

void UmbrixFire::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "UmbrixFire"}.Apply(other.gameObject());
}

void UmbrixFire::Hide() {
  gameObject().SetActive(false);
  if (Skill1::Instance) Skill1::Instance->ActiveSkillButton1();
}

}  // namespace dash::game
