/*
 * Turns the two outcomes of the boss fight into tutorial steps, reported through the controller's
 * static instance, which is checked before each use. Losing goes through SKillAttack and winning
 * through DyingBySkill; RemoveAfterTime then reads isDie to tell them apart.
 */
#include "game/tutorial/boss_in_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/tutorial/tutorial_controler.h"

namespace dash::game {

const MessageTable& BossInTutorial::Messages() {
  static const MessageTable table = MessageTable::Of<BossInTutorial>(
      &Boss::Messages(),
      {{"RemoveAfterTime", &BossInTutorial::RemoveAfterTime},
       {"SKillAttack", &BossInTutorial::SKillAttack},
       {"ProcessWhenFinishFaceBoss", &BossInTutorial::ProcessWhenFinishFaceBoss}});
  return table;
}

void BossInTutorial::SKillAttack() {
  if (TutorialControler::instance) TutorialControler::instance->SetLine("Oops!");
  Boss::SKillAttack();
}

void BossInTutorial::DyingBySkill() {
  if (TutorialControler::instance) TutorialControler::instance->SetLine("Awesome!");
  // The text is set before this guard, so a repeated call can only rewrite the line, not replay
  // the clip or push the body again.
  if (isDie) return;
  isDie = true;
  gameObject().set_tag("Dissapear");
  if (animator) animator->Play("Dying");
  // Knocks the body backwards: x is -220 when it faces right and 220 otherwise.
  if (rig2D) rig2D->AddForce({IsFacingRight() ? -220.0f : 220.0f, 300});
}

void BossInTutorial::RemoveAfterTime(float time) {
  if (TutorialControler* tutorial = TutorialControler::instance.get()) {
    // Only a beaten boss ends the lesson; one that left after a failed sequence comes back.
    if (isDie) {
      tutorial->NextState();
    } else {
      tutorial->RetryBoss();
    }
  }
  AbstractEnemy::RemoveAfterTime(time);
}

void BossInTutorial::ProcessWhenFinishFaceBoss() {}

}  // namespace dash::game
