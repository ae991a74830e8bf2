#pragma once

#include "engine/core/prefab.h"
#include "game/kits/tap_steered.h"
#include "game/skills/skill1.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class AttackScript;
class DirectionControl;
class ThrowScript;

// The fire-ball thrower, a first technique: from StartSkillFire its clips hurl fire balls (`item`,
// a thrown item) from `throwPoint` toward the side the fighter faces, and a tap on either half of
// the screen turns the fighter, so the next ball flies that way. The technique ends `skillTime`
// after ReturnToIdle. A kit may hold it beside its own first technique (CS2Skill1), which then
// runs the cast: the end finishes whichever first technique is the scene's.
class GenFireBallScript : public Skill1, public TapSteered {
 public:
  float skillTime = 1.5f;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  Transform* throwPoint = nullptr;
  DirectionControl* directionControl = nullptr;
  Prefab item;
  bool isUseSkill = false;

  void Start() override;
  void Update() override;

  void StartSkillFire();
  void MakeKatunSound();
  void ThrowFireBall();
  void ReturnToIdle();
  // The boss arrived: no more throws, the fighter may strike and throw, the buttons count again.
  void FinishSkillAttackWhenMissBoss1() override;

  bool TakesTaps() const override { return isUseSkill; }

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GenFireBallScript"; }

 private:
  Routine BackToIdle();
  // The first technique whose cast these clips belong to is running.
  bool CastRunning() const;
};

}  // namespace dash::game
