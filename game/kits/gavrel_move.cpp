#include "game/kits/gavrel_move.h"

#include "game/fighter/attack_script.h"
#include "game/kits/dash_routine.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

namespace {

constexpr const char* kTeleportRoutine = "FastMove";

void SetTechniqueLock(bool on) {
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->isUsingOneSkill = on;
}

}  // namespace

void GavrelMove::StartFastMoveLeft() {
  StartRoutine(kTeleportRoutine, Teleport(transform().position() - Vec3{distanceFastMove, 0, 0}));
}

void GavrelMove::StartFastMoveRight() {
  StartRoutine(kTeleportRoutine, Teleport(transform().position() + Vec3{distanceFastMove, 0, 0}));
}

Routine GavrelMove::Teleport(Vec3 target) {
  // No technique may start while the fighter is on its way.
  SetTechniqueLock(true);
  DashRules rules;
  rules.target = target;
  rules.speed = fastMoveSpeed;
  rules.reach = attackControl ? attackControl->attackLength : 0;
  rules.strike = [this] {
    if (attackControl) attackControl->ChangeToAction();
    SetTechniqueLock(false);
  };
  co_await DashRoutine(*this, {stopMove, hasAttacked, hits}, std::move(rules));
  // A fighter that died on the way never struck: the lock it took must not outlive it.
  if (IsDie()) SetTechniqueLock(false);
}

}  // namespace dash::game
