#pragma once

#include <string>

#include "game/skills/skill2.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// A second technique cast to a side: a wooden structure rises at an anchor on that side and kills
// what it catches through its own clip.
class SumonWoodSkill2 : public Skill2 {
 public:
  GameObject* woodJustsu = nullptr;
  Transform* pointRight = nullptr;
  // The side of the last accepted start.
  std::string side;

  bool UseSkillRight() override;
  bool UseSkillLeft() override;
  void FinishSkillAttackWhenMissBoss() override;
  void InitWoodTwo();
  void MakeHandSealSound2();
  void MakeFennickSound();
  void MakeSealSound2();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "SumonWoodSkill2"; }
};

}  // namespace dash::game
