#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

// The referee of the one-technique rule: whether a technique is in progress. It also cancels
// the running technique when a boss arrives, and holds the slow motion a technique's clip asks
// for.
class ControllerUseSkill : public Behaviour {
 public:
  static constexpr float kSlowMotionScale = 0.3f;

  bool isUsingOneSkill = false;
  static inline Ref<ControllerUseSkill> Instance;
  // The boss sequence plays its finishing technique on this controller.
  Animator* animator = nullptr;

  void Awake() override;

  bool IsUsingOneSkill() const { return isUsingOneSkill; }
  void SetUsingOneSkill();
  void SetNotUsingOneSKill();
  // The boss arrived: the technique in progress ends through each casting base's boss
  // interruption. The time scale is not touched.
  void CancelSkill();
  void Slowmotion();
  void NormalTimeScale();

  DASH_MESSAGES()
};

}  // namespace dash::game
