#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill1.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// A first technique that carries the fighter at high speed toward the chosen side and strikes the
// first enemy met on the way, or at the end of the run when nobody was met. The start plays the
// dash state (`nameState`); the strike state `vortelStateName` shows whatever kills and finishes.
class FastVortel : public Skill1 {
 public:
  GameObject* woodJustsu = nullptr;
  Transform* pointRight = nullptr;
  std::string side = "right";
  bool stopMove = false;
  std::vector<RaycastHit2D> hits;
  bool hasAttacked = false;
  float fastMoveSpeed = 20;
  float fastMoveAttackLength = 0.3f;
  float distanceFastMove = 4;
  std::string vortelStateName = "Vortel";

  bool UseSkillLeft() override;
  bool UseSkillRight() override;
  // The boss arrived: the dash stops where it is, nothing is left shown.
  void FinishSkillAttackWhenMissBoss1() override;

  // Shows `woodJustsu` at `pointRight`.
  void InitWood();
  void MakeFennickSound();
  void MakeSealSound();
  void MakeTeleportSound();

  DASH_MESSAGES()

 private:
  bool DashAfterStart(bool started, float direction);
};

}  // namespace dash::game
