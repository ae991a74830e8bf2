/*
 * Drives a strike whose box and immunity are switched by clip messages. Showing the box also
 * clears Health's shared canGetHit flag; hiding it leaves that flag alone, and DKM or the boss's
 * arrival gives it back after the cast is finished.
 */
#include "game/kits/gorvash_hit.h"

#include "engine/core/game_object.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GorvashHit::Messages() {
  static const MessageTable table = MessageTable::Of<GorvashHit>(
      &Skill2::Messages(), {{"ShowGorvashBox", &GorvashHit::ShowGorvashBox},
                            {"HideGorvashBox", &GorvashHit::HideGorvashBox},
                            {"DKM", &GorvashHit::DKM},
                            {"MakeSealSound", &GorvashHit::MakeSealSound}});
  return table;
}

void GorvashHit::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
}

void GorvashHit::Update() {
  // A fall cuts the clip before it hides the box.
  if (gorvashHitBoxCollider && gorvashHitBoxCollider->activeSelf() && FighterFallen()) {
    HideGorvashBox();
  }
}

void GorvashHit::ShowGorvashBox() {
  if (!IsCasting()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
  if (gorvashHitBoxCollider) gorvashHitBoxCollider->SetActive(true);
  if (Health::Instance) Health::Instance->canGetHit = false;
}

// Has no cast check, unlike the other messages, so the box can still be put away once the cast is
// over.
void GorvashHit::HideGorvashBox() {
  if (gorvashHitBoxCollider) gorvashHitBoxCollider->SetActive(false);
}

void GorvashHit::DKM() {
  if (!IsCasting()) return;
  FinishSkillAttack2();
  GiveBackHits();
}

void GorvashHit::MakeSealSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void GorvashHit::FinishSkillAttackWhenMissBoss() {
  // Read before the base call, which may end the cast; asked afterwards, the answer could be false
  // and the box and the flag would be left as they were.
  const bool wasCasting = IsCasting();
  Skill2::FinishSkillAttackWhenMissBoss();
  if (!wasCasting) return;
  HideGorvashBox();
  GiveBackHits();
}

// An invisibleTime of 0 or more counts as a window still running, so the flag is handed back only
// when the value is negative.
void GorvashHit::GiveBackHits() {
  // A blow's own blink window gives the flag back by itself.
  if (Health::Instance && Health::Instance->invisibleTime < 0) Health::Instance->canGetHit = true;
}

}  // namespace dash::game
