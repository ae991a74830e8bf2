/*
 * Gives the summoning techniques helpers that check their object or singleton first and do nothing
 * when it is missing, so callers need no such checks.
 */
#include "game/kits/wood_summons.h"

#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game::wood {

void ShowAt(GameObject* object, const Transform* point) {
  if (!object || !point) return;
  // Shown again from hidden, so its clip plays from the start.
  object->SetActive(false);
  // Moved while hidden, so whatever runs on enabling sees the new place.
  object->transform().SetPosition(point->position());
  object->transform().SetRotation(point->rotation());
  object->SetActive(true);
}

void Hide(GameObject* object) {
  if (object) object->SetActive(false);
}

void GainHealth() {
  Health* health = Health::Instance.get();
  if (!health) return;
  health->IncreaseHealth(2);
  const HealthBarScript* bar = health->healthbar;
  // Read after the increase; a traced 0 can also mean that there is no health bar.
  EventTrace::Emit("health_gained", {{"health", bar ? bar->current_Health : 0}});
}

void Play(SoundClipSet::Clip SoundClipSet::* clip) {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->MakeNormalSound(sound->*clip);
}

}  // namespace dash::game::wood
