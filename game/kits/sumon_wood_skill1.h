#pragma once

#include <string>

#include "game/skills/skill1.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// A first technique cast to a side: a wooden structure bursts out of the street at an anchor on
// that side, kills what it catches through its own clip, and the fighter regains a point of health.
class SumonWoodSkill1 : public Skill1 {
 public:
  GameObject* woodJustsu = nullptr;
  Transform* pointRight = nullptr;
  // The side of the last accepted start.
  std::string side;

  bool UseSkillRight() override;
  bool UseSkillLeft() override;
  void FinishSkillAttackWhenMissBoss1() override;
  void InitWood();
  void MakeSkill1Sound();
  void MakeFennickSound();
  void MakeSealSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SumonWoodSkill1"; }
};

}  // namespace dash::game
