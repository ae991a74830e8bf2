#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/kits/tap_steered.h"
#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// The 64-strike combo, a two-sided technique: for `skillTime` the fighter rains palm strikes
// along a line in front of it, killing every enemy on it each frame; a tap on either half of the
// screen turns it, so the line sweeps that side. The combo sound repeats while it lasts.
class Yenth64Combo : public SkillTwoSide, public TapSteered {
 public:
  static constexpr float kFirstComboSound = 0.1f;
  static constexpr float kComboSoundEvery = 0.15f;
  static constexpr float kComboEffectDelay = 0.4f;

  float skillLength = 2.6f;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  float skillTime = 2;
  GameObject* effect = nullptr;
  GameObject* comboEffect = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;

  void Start() override;
  void Update() override;

  void SetDetectorWhenSkillAttack();
  void SetRayLength();
  void EnableEffect();
  void Start64Combo();
  void FinishSkill1();
  void SetNormal();
  void DeactiveComboEffect();
  void Finish64ComboWhenDie();
  // The boss arrived: the combo sound stops, both effects go, the button counts down again and
  // the fighter stands idle.
  void FinishSkillAttack2SideWhenMissBoss() override;
  void HitEffectWhenCombo();

  bool TakesTaps() const override { return isUsingSkill; }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "Yenth64Combo"; }

 private:
  Routine EndAfterSkillTime();
  Routine ComboSound();
  Routine ShowComboEffect();
  Routine HideEffectLater();
  void StopCombo();
};

}  // namespace dash::game
