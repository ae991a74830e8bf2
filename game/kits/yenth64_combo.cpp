/*
 * Kills along a line on each frame of a timed combo. Start64Combo sets `isUsingSkill` and starts
 * three routines, for the ending clip, the repeated sound and the second effect; while the flag is
 * set, Update turns the fighter to taps and kills along its facing. FinishSkill1, a fall and a
 * boss's arrival each stop the routines and clear the flag. The line's length is a static of
 * DetectorCollision, so SetDetectorWhenSkillAttack has to run before Start64Combo for
 * `skillLength` to count from the first frame.
 */
#include "game/kits/yenth64_combo.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/kill_line.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kEndRoutine = "64End";
constexpr const char* kSoundRoutine = "ComboSound";
constexpr const char* kEffectRoutine = "ComboEffect";
constexpr const char* kHideRoutine = "HideEffect";
}  // namespace

const MessageTable& Yenth64Combo::Messages() {
  static const MessageTable table = MessageTable::Of<Yenth64Combo>(
      &SkillTwoSide::Messages(),
      {{"SetDetectorWhenSkillAttack", &Yenth64Combo::SetDetectorWhenSkillAttack},
       {"SetRayLength", &Yenth64Combo::SetRayLength},
       {"EnableEffect", &Yenth64Combo::EnableEffect},
       {"Start64Combo", &Yenth64Combo::Start64Combo},
       {"FinishSkill1", &Yenth64Combo::FinishSkill1},
       {"SetNormal", &Yenth64Combo::SetNormal},
       {"DeactiveComboEffect", &Yenth64Combo::DeactiveComboEffect},
       {"Finish64ComboWhenDie", &Yenth64Combo::Finish64ComboWhenDie},
       {"HitEffectWhenCombo", &Yenth64Combo::HitEffectWhenCombo}});
  return table;
}

void Yenth64Combo::Start() {
  SkillTwoSide::Start();
  directionControl = GetComponent<DirectionControl>();
  controllerUseSkill = ControllerUseSkill::Instance.get();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
}

void Yenth64Combo::Update() {
  // The desktop test key: the combo as its button would start it, cooldown and refusals included.
  if (runtime().input().GetKeyDown(Key::T) && ButtonSkill2Side::Instance) {
    ButtonSkill2Side::Instance->UseSkill();
  }
  if (!isUsingSkill) return;
  // A fall skips SetNormal, so `isDie` and the tag stay as they are. Clearing the flag makes this
  // branch run once per combo.
  if (FighterFallen()) {
    Finish64ComboWhenDie();
    DeactiveComboEffect();
    if (effect) effect->SetActive(false);
    return;
  }
  // Taps are handled before the kill, so a turn counts in the same frame.
  if (directionControl) TurnToTap(runtime().input(), *directionControl);
  KillAlongFacing(FighterRayOrigin(*this), DetectorCollision::rayLength, hits,
                  {.killer = &gameObject(), .how = "Yenth64Combo"});
}

void Yenth64Combo::SetDetectorWhenSkillAttack() {
  // The length is shared: TorvinSkill writes the same static, so each cast has to set its own.
  if (IsCasting()) DetectorCollision::rayLength = skillLength;
}

void Yenth64Combo::SetRayLength() { SetDetectorWhenSkillAttack(); }

void Yenth64Combo::EnableEffect() {
  if (IsCasting() && effect) effect->SetActive(true);
}

void Yenth64Combo::Start64Combo() {
  // A looping clip calls this on every pass: only the first starts the combo.
  if (!IsCasting() || isUsingSkill) return;
  isUsingSkill = true;
  StartRoutine(kEndRoutine, EndAfterSkillTime());
  StartRoutine(kSoundRoutine, ComboSound());
  StartRoutine(kEffectRoutine, ShowComboEffect());
}

Routine Yenth64Combo::EndAfterSkillTime() {
  co_await WaitForSeconds(skillTime);
  // This only plays the closing clip; Update goes on killing until `isUsingSkill` is cleared.
  if (animator) animator->Play("64End");
}

// Has no end of its own: it sounds at about 0.1 s, 0.25 s, 0.4 s and so on until StopCombo stops
// it by name.
Routine Yenth64Combo::ComboSound() {
  co_await WaitForSeconds(kFirstComboSound);
  for (;;) {
    HitEffectWhenCombo();
    co_await WaitForSeconds(kComboSoundEvery);
  }
}

Routine Yenth64Combo::ShowComboEffect() {
  co_await WaitForSeconds(kComboEffectDelay);
  if (comboEffect) comboEffect->SetActive(true);
}

Routine Yenth64Combo::HideEffectLater() {
  co_await WaitForSeconds(delayToReturnIdle);
  if (effect) effect->SetActive(false);
}

// The hiding routine is left out because its delay has to outlast the combo.
void Yenth64Combo::StopCombo() {
  StopRoutine(kEndRoutine);
  StopRoutine(kSoundRoutine);
  StopRoutine(kEffectRoutine);
}

void Yenth64Combo::FinishSkill1() {
  if (!IsCasting()) return;
  SetNormal();
  StopCombo();
  // The first effect lingers for `delayToReturnIdle` seconds, while the combo effect goes at once.
  StartRoutine(kHideRoutine, HideEffectLater());
  DeactiveComboEffect();
}

void Yenth64Combo::SetNormal() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  // A fighter who has fallen keeps `isDie`, so the end of the combo cannot undo his death.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void Yenth64Combo::DeactiveComboEffect() {
  if (comboEffect) comboEffect->SetActive(false);
}

// Has no cast check, so it also cleans up when the cast is already over.
void Yenth64Combo::Finish64ComboWhenDie() {
  isUsingSkill = false;
  StopCombo();
}

void Yenth64Combo::FinishSkillAttack2SideWhenMissBoss() {
  if (!IsCasting()) return;
  StopCombo();
  // SetNormal does nothing outside a cast, so it must come before the base method finishes the
  // technique.
  SetNormal();
  if (effect) effect->SetActive(false);
  DeactiveComboEffect();
  // Strike, throw, the button and "Idle".
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

void Yenth64Combo::HitEffectWhenCombo() {
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

}  // namespace dash::game
