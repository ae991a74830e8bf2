#pragma once

#include "game/skills/skill2.h"

namespace dash::game {

// The shadow kunai jump, a second technique: the fighter leaps (unhittable), hangs in the air
// while its clip throws the shadow kunai, falls back and is free again; the kunai's own end starts
// the cooldown.
class YorrelSkill2 : public Skill2 {
 public:
  float xForce = 0;
  float yForce = 7;
  // The kunai the clip throws, hidden when a boss cuts the jump.
  GameObject* shadowKunai = nullptr;

  void Update() override;
  void FinishSkillAttackWhenMissBoss() override;

  void Jump();
  void StandInAir();
  void FallDown();
  void FinishFlySkill();

  DASH_MESSAGES()

 private:
  void LetFall();

 protected:
  std::string TechniqueName() const override { return "YorrelSkill2"; }
};

}  // namespace dash::game
