/*
 * One release pays for the volley, restarts the buttons' cooldown and lets the fighter act again;
 * the last two happen whether or not any kunai were paid.
 */
#include "game/kits/orvist_throw.h"

#include "game/fighter/attack_script.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager_test.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

void OrvistThrow::ThrowItem() {
  GameManagerTest* run = GameManagerTest::instance.get();
  // The test asks for two: with 1 left the volley costs nothing, with 2 it costs both.
  const bool paid = run && run->currentKunai > 1;
  if (paid) {
    run->ThrowKunai();
    run->ThrowKunai();
  }
  for (KunaiButton* button : kunaiButtons) {
    if (button) button->coolTime = button->coolTimeMax;
  }
  EventTrace::Emit("volley_thrown", {{"kunai", paid ? 2 : 0}});
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->isUsingOneSkill = false;
  if (AttackScript::Instance) {
    AttackScript::Instance->AutoReturn(timeToReturnAfterThrow);
    AttackScript::Instance->SetCanAttack();
  }
}

}  // namespace dash::game
