#include "game/fighter/kunai_button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/fighter/throw_script.h"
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
  ShowFill(0);
}

void KunaiButton::Update() {
  // Counts on through 0 so that a countdown landing exactly on 0 still ends below it.
  if (!isActive || coolTime < 0) return;
  coolTime -= Time::deltaTime();
  ShowFill(coolTimeMax > 0 ? coolTime / coolTimeMax : 0);
}

template <class Throw>
void KunaiButton::TryThrow(Throw startThrow) {
  if (!CanUseKunai()) {
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return;
  }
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
  if (!ck) ShowFill(1);
}

void KunaiButton::ShowFill(float amount) {
  if (foreGround) foreGround->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace dash::game
