#pragma once

#include "game/skills/skill1.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// The guardian figure, a first technique: the clip calls up the Gorvash object, whose own clip
// kills what it touches and, at its end, finishes the technique.
class GorvashSkill : public Skill1 {
 public:
  // The guardian (a GorvashScript), hidden until the clip shows it.
  GameObject* gorvash = nullptr;

  void EnableGorvash();
  void MakeSealSound();
  // The boss arrived: the guardian goes with the cast.
  void FinishSkillAttackWhenMissBoss1() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GorvashSkill"; }
};

}  // namespace dash::game
