#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/kits/tap_steered.h"
#include "game/skills/skill1.h"

namespace dash::game {

class DirectionControl;

// A first technique, the summoned barrage: after a seal that all but stops the world, a storm of
// summoned blades pours along a line in front of the fighter for `skillTime`, killing every enemy
// on it each frame; a tap on either half of the screen turns the fighter and the storm with it.
class HollumSkill : public Skill1, public TapSteered {
 public:
  // The world all but stands still while the summons come: a twentieth of a second of its own
  // slowed time (half a real second), ended by the clip's ResumeTime or, if the clip was cut, by
  // itself.
  static constexpr float kPausedTimeScale = 0.1f;
  static constexpr float kPauseLength = 0.05f;

  float skillLength = 3;
  std::vector<RaycastHit2D> hits;
  bool isUsingSkill = false;
  DirectionControl* directionControl = nullptr;
  float skillTime = 1.6f;

  void Start() override;
  void Update() override;

  void SetIsUsingSkill();
  void FinishSkill();
  void SetNormal();
  void SetDetectorWhenSkillAttack();
  void SetRayLength();
  void FinishSumonCoc();
  void PauseTime();
  void ResumeTime();
  // The boss arrived: the barrage stops, the buttons count down again, the fighter stands idle.
  void FinishSkillAttackWhenMissBoss1() override;
  void MakeFireSound();
  void MakeSkill1HandSeal();
  void MakeSealSound();

  bool TakesTaps() const override { return isUsingSkill; }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "HollumSkill"; }

 private:
  Routine EndAfterSkillTime();
  // Puts the world back to normal speed if this technique slowed it.
  void EndPause();

  bool pausedTime_ = false;
  float pauseLeft_ = 0;
};

}  // namespace dash::game
