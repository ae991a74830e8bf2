#pragma once

#include "engine/core/prefab.h"
#include "game/skills/skill2.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class DirectionControl;
class ThrowScript;

// The released beast: a seal (StartWaterDragon) during which enemies cannot reach the fighter and
// he can neither strike nor throw, then GenDragon lets him go at once (his strike, his throw and
// the buttons' countdown back) and releases an ink beast along the facing side, which runs on by
// itself killing every enemy it meets. The Vortel fighter's first technique is its dash strike,
// so the beast sits on the second technique's buttons.
class BeastBomb : public Skill2 {
 public:
  DirectionControl* directionControl = nullptr;
  Prefab waterDragon;
  Transform* waterDragonPoint = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;

  void Start() override;

  void StartWaterDragon();
  void GenDragon();
  void FinishWaterDragon();
  void ActiveSkillButton();
  // The boss arrived during the seal: enemies see the fighter again.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "BeastBomb"; }
};

}  // namespace dash::game
