/*
 * Carries the gate from its creation to its removal. Awake publishes the singleton that FyrdBoss
 * uses and plays a sound, the contact with the ground sets off the effects and the fighter's hurt,
 * and Remove destroys the object.
 */
#include "game/bosses/gate.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& Gate::Messages() {
  static const MessageTable table =
      MessageTable::Of<Gate>(&Behaviour::Messages(), {{"Remove", &Gate::Remove}});
  return table;
}

void Gate::Awake() {
  instance = this;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void Gate::OnCollisionEnter2D(Collision2D& collision) {
  // Only an object tagged "Ground" counts, so touching the fighter on the way down does nothing
  // here.
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
  if (effect) effect->SetActive(true);
  if (SoundManager::Instance) SoundManager::Instance->MakeSkillSound();
  // The landing hurts the fighter wherever it stands: it may have moved from under the gate.
  if (AttackScript::Instance) {
    if (auto* health = AttackScript::Instance->GetComponent<Health>()) health->Dying();
  }
  if (SpecialEffectsHelper::Instance) {
    // The effect is given the ground object that was struck, not the gate.
    SpecialEffectsHelper::Instance->GenRandomEffect(*collision.gameObject);
  }
}

void Gate::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
