/*
 * Drives a timed release phase between a loop clip and an end clip. ChangeToSpawning opens the
 * phase and starts its timer; Update calls the subclass's WhileSpawning until the timer or a cut
 * cast leads to End.
 */
#include "game/kits/spawning_centre.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/skills/skill1.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SpawningCentre::Messages() {
  static const MessageTable table = MessageTable::Of<SpawningCentre>(
      &Behaviour::Messages(), {{"ChangeToSpawning", &SpawningCentre::ChangeToSpawning},
                               {"MakeFlySound", &SpawningCentre::MakeFlySound},
                               {"Hide", &SpawningCentre::Hide}});
  return table;
}

void SpawningCentre::Start() { animator = GetComponent<Animator>(); }

// A centre switched off in mid-phase must not resume releasing when shown again.
void SpawningCentre::OnEnable() { isSpawming = false; }

void SpawningCentre::ChangeToSpawning() {
  if (animator) animator->Play(loopName);
  isSpawming = true;
  StartRoutine("Finish", FinishAfter(skillTime));
}

Routine SpawningCentre::FinishAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  End();
}

void SpawningCentre::End() {
  // Without this, a cast cut at 0.5 s of 2 would leave a timer that could end a later phase early.
  StopRoutine("Finish");
  isSpawming = false;
  if (animator) animator->Play(endName);
}

void SpawningCentre::Update() {
  if (!isSpawming) return;
  if (skill1 && !skill1->IsCasting()) {
    End();
    // Nothing is released in the frame that ends the phase.
    return;
  }
  WhileSpawning();
}

bool SpawningCentre::Release(int i) {
  // Both lists must hold a usable entry i; otherwise there is neither a sound nor a copy.
  if (i < 0 || i >= static_cast<int>(spawnObjects.size()) ||
      i >= static_cast<int>(spawnPoints.size()) || !spawnObjects[i] || !spawnPoints[i]) {
    return false;
  }
  MakeFlySound();
  runtime().Instantiate(spawnObjects[i], spawnPoints[i]->position(), spawnPoints[i]->rotation());
  return true;
}

void SpawningCentre::MakeFlySound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void SpawningCentre::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
