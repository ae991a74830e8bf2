#pragma once

#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "game/enemies/enemy.h"

namespace dash::game {

// A walker that enters with an animation and may shoot before it joins the walk; some shots are
// a big bird, which the wave does not count against the kill quota.
class AppearEnemy : public Enemy {
 public:
  // From this level on big birds come more often.
  static constexpr int kBigBirdLevel = 31;
  static constexpr float kLateBigBirdPercent = 0.65f;

  // Index 0: the ordinary shot; index 1: the big bird.
  std::vector<Prefab> skillObjects;
  Transform* spawmSkillPoint = nullptr;
  bool hasAppear = false;
  float percent_skill_attack = 0;
  float percent_big_bird = 0.8f;

  void Update() override;

  // Events: the end of the entrance, the shot of "SkillAttack" and its end.
  void Appear();
  void Shoot();
  void FinishSkillAttack();

  DASH_MESSAGES()

 private:
  Routine ReturnToWalk();
};

}  // namespace dash::game
