/*
 * Turns a tap into a throw request and runs the button's countdown. Both sides go through
 * TryThrow, which plays the drop sound while cooling and otherwise asks ThrowScript to start.
 * Update steps the countdown that CanUseKunai reads.
 */
#include "game/fighter/kunai_button.h"

#include "game/fighter/throw_script.h"
#include "game/skills/cooldown.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& KunaiButton::Messages() {
  static const MessageTable table = MessageTable::Of<KunaiButton>(
      &Behaviour::Messages(),
      {{"ThrowLeft", &KunaiButton::ThrowLeft}, {"ThrowRight", &KunaiButton::ThrowRight}});
  return table;
}

// The buttons start cooling down with the scene.
void KunaiButton::Start() {
  coolTime = coolTimeMax;
  ShowCooldownFill(foreGround, 0);
}

void KunaiButton::Update() { StepCooldown(coolTime, coolTimeMax, isActive, foreGround); }

template <class Throw>
void KunaiButton::TryThrow(Throw startThrow) {
  if (!CanUseKunai()) {
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return;
  }
  // Only a throw that really started costs the cooldown; a refused one, say with no kunai in
  // stock, leaves the button ready.
  if (ThrowScript::Instance && startThrow(*ThrowScript::Instance)) coolTime = coolTimeMax;
}

void KunaiButton::ThrowLeft() {
  TryThrow([](ThrowScript& t) { return t.ThrowLeft(); });
}

void KunaiButton::ThrowRight() {
  TryThrow([](ThrowScript& t) { return t.ThrowRight(); });
}

bool KunaiButton::CanUseKunai() const { return coolTime < 0; }

void KunaiButton::SetCooldownAcive(bool ck) {
  isActive = ck;
  if (!ck) ShowCooldownFill(foreGround, 1);
}


}  // namespace dash::game
