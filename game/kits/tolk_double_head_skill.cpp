/*
 * Moves the fighter along the street in a timed spin that kills along the way. StartSkill sets
 * isDie so that enemies take him for dead, ChangeToLoop starts the movement and its timer
 * together, and FinishSpin stops the movement and plays the end clip. SetNormal clears isDie
 * again. The flag isMoving gates both the movement and the taps.
 */
#include "game/kits/tolk_double_head_skill.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kFinishRoutine = "FinishSpin";
}  // namespace

const MessageTable& TolkDoubleHeadSkill::Messages() {
  static const MessageTable table = MessageTable::Of<TolkDoubleHeadSkill>(
      &Skill2::Messages(),
      {{"StartSkill", &TolkDoubleHeadSkill::StartSkill},
       {"ChangeToLoop", &TolkDoubleHeadSkill::ChangeToLoop},
       {"SetNormal", &TolkDoubleHeadSkill::SetNormal},
       {"MakeHandSealSkillSound", &TolkDoubleHeadSkill::MakeHandSealSkillSound},
       {"MakeMissSound", &TolkDoubleHeadSkill::MakeMissSound},
       {"MakeKunaiSound", &TolkDoubleHeadSkill::MakeKunaiSound}});
  return table;
}

void TolkDoubleHeadSkill::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
}

void TolkDoubleHeadSkill::Update() {
  if (!isMoving) return;
  if (FighterFallen()) {
    isMoving = false;
    // Otherwise the timer would still play the end clip on a fallen fighter.
    StopRoutine(kFinishRoutine);
    return;
  }
  // The turn comes first, so the kill line and the step below use the new side in this same frame.
  if (directionControl) TurnToTap(runtime().input(), *directionControl);
  KillAlongFacing(FighterRayOrigin(*this), skillLength, hits,
                  {.killer = &gameObject(), .how = "TolkDoubleHeadSkill"});
  const bool right = directionControl ? directionControl->currentDirection == "right" : true;
  // At speed 6 a frame of 0.02 seconds moves him 0.12, and 2.5 seconds carry him about 15 if he
  // does not turn. World space keeps the sign meaning right or left however he is rotated.
  transform().Translate({(right ? 1.0f : -1.0f) * speedMoveSkill * Time::deltaTime(), 0, 0},
                        Space::World);
}

void TolkDoubleHeadSkill::StartSkill() {
  if (!IsCasting()) return;
  if (Health::Instance) Health::Instance->isDie = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void TolkDoubleHeadSkill::ChangeToLoop() {
  if (!IsCasting()) return;
  if (animator) animator->Play(loopName);
  StartRoutine(kFinishRoutine, FinishSpin());
  isMoving = true;
}

Routine TolkDoubleHeadSkill::FinishSpin() {
  co_await WaitForSeconds(timeSkill);
  isMoving = false;
  if (animator) animator->Play(endName);
}

void TolkDoubleHeadSkill::SetNormal() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  // isDie was borrowed for the spin; a fighter who really fell meanwhile must keep it.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void TolkDoubleHeadSkill::MakeHandSealSkillSound() { MakeMissSound(); }

void TolkDoubleHeadSkill::MakeMissSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void TolkDoubleHeadSkill::MakeKunaiSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
}

void TolkDoubleHeadSkill::FinishSkillAttackWhenMissBoss() {
  if (IsCasting()) {
    isMoving = false;
    // SetNormal tests IsCasting, so it runs before the base call, which may end the cast.
    SetNormal();
  }
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
