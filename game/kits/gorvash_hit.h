#pragma once

#include "game/skills/skill2.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// The guardian's strike, a second technique: the clip shows the strike box ahead of the fighter
// (which is out of reach of blows while it stands), hides it, and DKM finishes.
class GorvashHit : public Skill2 {
 public:
  // The strike box (a GorvashBox), a child of the fighter, hidden until shown.
  GameObject* gorvashHitBoxCollider = nullptr;
  DirectionControl* directionControl = nullptr;

  void Start() override;
  void Update() override;

  void ShowGorvashBox();
  void HideGorvashBox();
  void DKM();
  void MakeSealSound();
  // The boss arrived: the box goes and blows land again.
  void FinishSkillAttackWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "GorvashHit"; }

 private:
  void GiveBackHits();
};

}  // namespace dash::game
