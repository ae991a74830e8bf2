/*
 * Makes an enemy that survives its first blow by moving to the fighter's other side. Dying counts
 * the blow and plays the "Teleport" clip, whose event moves the body, freezes time and asks for a
 * tap; SetNonTeleporting later restores the "Enemy" tag.
 */
#include "game/tutorial/teleport_enemy_in_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/tutorial_controler.h"

namespace dash::game {

const MessageTable& TeleportEnemyInTutorial::Messages() {
  static const MessageTable table = MessageTable::Of<TeleportEnemyInTutorial>(
      &EnemyInTutorial::Messages(),
      {{"Teleport", &TeleportEnemyInTutorial::Teleport},
       {"SetNonTeleporting", &TeleportEnemyInTutorial::SetNonTeleporting}});
  return table;
}

void TeleportEnemyInTutorial::Dying() {
  if (isDie) return;
  // With the default health of 2, the first blow leaves 1 and teleports, the second leaves 0 and
  // kills. DyingBySkill is inherited and skips this count.
  health -= 1;
  if (health > 0) {
    // Out of reach until it has reappeared on the other side.
    isRunning = false;
    StopAllRoutines();
    isTeleporting = true;
    if (animator) animator->Play("Teleport");
    gameObject().set_tag("Dissapear");
    return;
  }
  StopAllRoutines();
  DieWithForce(220, 300);
}

void TeleportEnemyInTutorial::Teleport() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->teleport);
  const Vec3 here = transform().position();
  const float fighterX =
      ControllerUseSkill::Instance ? ControllerUseSkill::Instance->transform().position().x : 0;
  // With the fighter at x = 2 and teleportDistance 3, "left" lands at -1 and the other case at 5.
  // The half turn about y points its own -x back at the fighter.
  if (GetDirection() == "left") {
    transform().SetPosition({fighterX - teleportDistance, here.y, 0});
    transform().SetEulerAngles({0, 180, 0});
    if (animator) animator->Play("Appear");
  } else {
    transform().SetPosition({fighterX + teleportDistance, here.y, 0});
    if (animator) animator->Play("Appear");
    transform().SetEulerAngles({0, 0, 0});
  }
  // Update asks for a tap only while hasStop is false, so after the first approach the second tap
  // must be requested here.
  if (TutorialControler::instance) TutorialControler::instance->ShowTouchHand();
  isRunning = false;
  Time::SetTimeScale(0);
  if (TutorialControler::instance) TutorialControler::instance->canClick = true;
}

void TeleportEnemyInTutorial::SetNonTeleporting() {
  isTeleporting = false;
  gameObject().set_tag("Enemy");
}

}  // namespace dash::game
