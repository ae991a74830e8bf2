/*
 * Puts a cooldown in front of the teleport: each side hands its attack call to one template, which
 * makes the call only when the countdown has run out.
 */
#include "game/kits/gavrel_kunai_button.h"

#include "game/fighter/attack_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

template <class Teleport>
void GavrelKunaiButton::TryTeleport(Teleport startTeleport) {
  // Ready only once the countdown has gone strictly below 0.
  if (coolTime >= 0) {
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return;
  }
  // The cooldown starts again only if the attack reports a dash, so after a refused tap the player
  // may try again at once.
  if (AttackScript::Instance && startTeleport(*AttackScript::Instance)) coolTime = coolTimeMax;
}

void GavrelKunaiButton::ThrowLeft() {
  TryTeleport([](AttackScript& a) { return a.FastAttackLeft(); });
}

void GavrelKunaiButton::ThrowRight() {
  TryTeleport([](AttackScript& a) { return a.FastAttackRight(); });
}

}  // namespace dash::game
