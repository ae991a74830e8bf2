/*
 * Moves a shark once StartMove has let it go, and deals the fighter a blow on contact. Contact
 * does not stop it, so it swims on and can strike again when it next enters him. Update does
 * nothing until the start message comes.
 */
#include "game/kits/shark.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/fighter/health.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& Shark::Messages() {
  static const MessageTable table = MessageTable::Of<Shark>(
      &Behaviour::Messages(), {{"StartMove", &Shark::StartMove},
                               {"Remove", &Shark::Remove},
                               {"DeActive", &Shark::DeActive}});
  return table;
}

void Shark::Update() {
  if (isMoving) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
}

void Shark::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Player")) return;
  auto* health = other.gameObject().GetComponent<Health>();
  // Tested before the sound and the effect, so something tagged "Player" without Health causes
  // neither.
  if (!health) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
  // This form names no side, and RovaneHealth does not escape such a blow.
  health->Dying();
  if (SpecialEffectsHelper::Instance) {
    SpecialEffectsHelper::Instance->GenRandomEffect(other.gameObject());
  }
}

void Shark::StartMove() { isMoving = true; }

void Shark::Remove() { runtime().Destroy(gameObject()); }

// Keeps the object so it can be shown again, while Remove destroys it. `isMoving` is left as it
// is.
void Shark::DeActive() { gameObject().SetActive(false); }

}  // namespace dash::game
