/*
 * Casts a ray ahead of the fighter on each frame while isActive is set, and hasExplosion decides
 * whether that ray stuns or kills. SetUsingSkill opens the beam and GenVeyl shows its object, both
 * as clip messages that count only during a cast. Explosion then switches to killing, and
 * FinishBeam ends the cast and clears both flags. A fallen fighter or a boss cut leads to PutOut
 * instead, which also hides the object.
 */
#include "game/kits/elkin_veyl_script.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/direction_control.h"
#include "game/kits/kill_line.h"
#include "game/services/event_trace.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ElkinVeylScript::Messages() {
  static const MessageTable table = MessageTable::Of<ElkinVeylScript>(
      &SkillTwoSide::Messages(), {{"SetUsingSkill", &ElkinVeylScript::SetUsingSkill},
                                  {"GenVeyl", &ElkinVeylScript::GenVeyl},
                                  {"MakeLightingSound", &ElkinVeylScript::MakeLightingSound}});
  return table;
}

void ElkinVeylScript::Update() {
  if (!isActive) return;
  // A fallen fighter's beam goes out; its object's end finds no cast to finish.
  if (FighterFallen()) {
    PutOut();
    return;
  }
  auto* facing = GetComponent<DirectionControl>();
  // Without a DirectionControl the beam points right. From x = 2 with length 6, facing left covers
  // x from 2 down to -4.
  const bool left = facing && facing->currentDirection == "left";
  const Vec3 from = rayOrigion ? rayOrigion->position() : transform().position();
  if (hasExplosion) {
    SkillKill kill;
    kill.killer = &gameObject();
    kill.how = "ElkinVeylScript";
    kill.AlongRay(from.xy(), {left ? -1.0f : 1.0f, 0}, length, hits);
    return;
  }
  hits = Physics2D::RaycastAll(from.xy(), {left ? -1.0f : 1.0f, 0}, length);
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
    auto* enemy = hit.collider->gameObject().GetComponent<AbstractEnemy>();
    // The ray meets the same enemy on every frame, so skipping stunned ones gives one Stun and one
    // trace event per freeze.
    if (!enemy || enemy->isStun) continue;
    enemy->Stun();
    EventTrace::Emit("technique_stun", {{"object", hit.collider->gameObject().name()}});
  }
}

void ElkinVeylScript::SetUsingSkill() {
  if (IsCasting()) isActive = true;
}

void ElkinVeylScript::GenVeyl() {
  if (IsCasting() && veylEffect) veylEffect->SetActive(true);
}

void ElkinVeylScript::Explosion() {
  // Tests isActive rather than IsCasting, so an explosion that comes after PutOut neither kills
  // nor sounds.
  if (!isActive) return;
  hasExplosion = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeSkillSound();
}

void ElkinVeylScript::MakeLightingSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

void ElkinVeylScript::FinishBeam() {
  // The flags are cleared even when no cast is left to finish.
  if (IsCasting()) FinishSkillAttack2Side();
  isActive = false;
  hasExplosion = false;
}

void ElkinVeylScript::FinishSkillAttack2SideWhenMissBoss() {
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
  PutOut();
}

void ElkinVeylScript::PutOut() {
  isActive = false;
  hasExplosion = false;
  if (veylEffect) veylEffect->SetActive(false);
}

}  // namespace dash::game
