/*
 * Moves the arrow each frame and answers contact with the player's collider by sound, damage and
 * hit effect, in that order. The sound and effect singletons and the health component are each
 * checked separately, so one being absent does not stop the others.
 */
#include "game/bosses/astrel_arrow.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/health.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void AstrelArrow::Update() {
  const float step = moveSpeed * Time::deltaTime();
  // Both axes get the full step, so a moveSpeed of 10 covers about 14.1 units a second along the
  // diagonal.
  transform().Translate({-step, -step, 0});
}

void AstrelArrow::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Player")) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
  GameObject& fighter = other.gameObject();
  if (auto* health = fighter.GetComponent<Health>()) health->Dying();
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->KunaiHitEffect(fighter.transform().position(),
                                                   fighter.transform().rotation());
  }
}

void AstrelArrow::OnBecameInvisible() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
