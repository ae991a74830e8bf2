#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

// The referee of the one-technique rule: whether a technique is in progress. The techniques
// issue adds the boss interruption of the casting bases to CancelSkill and the slow motion.
class ControllerUseSkill : public Behaviour {
 public:
  bool isUsingOneSkill = false;
  static inline Ref<ControllerUseSkill> Instance;
  Animator* animator = nullptr;

  void Awake() override;

  bool IsUsingOneSkill() const { return isUsingOneSkill; }
  void SetUsingOneSkill();
  void SetNotUsingOneSKill();
  // Called when a boss arrives: ends the technique in progress.
  void CancelSkill();

  DASH_MESSAGES()
};

}  // namespace dash::game
