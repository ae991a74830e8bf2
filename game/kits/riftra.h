#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

// The Riftra object: a rift standing on one side of the fighter for 4 s (of the world's time),
// killing every enemy that touches it. Asked to move, it closes ("RiftraEndWithoutHide") and opens
// again ("RiftraStart") on the other side; moves do not lengthen its time. At its end ("RiftraEnd")
// it hides and lets the first technique's buttons count down.
class Riftra : public Behaviour {
 public:
  static constexpr float kStandTime = 4;

  std::string sideRiftra = "right";
  Transform* riftraPointRight = nullptr;
  Transform* riftraPointLeft = nullptr;
  bool isHiding = false;
  Animator* animator = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void HideWithoutRemove();
  void SwitchPosition();
  void ChangeFromStartToLoop();
  void ChangeFromLoopToEnd();
  void SetIsHiding();
  void SetNotHiding();
  void Hide();
  bool IsActiveOnRight() const;
  bool IsActiveOnLeft() const;

  DASH_MESSAGES()

 private:
  Routine StandThenEnd();
  void Play(const char* state);
};

}  // namespace dash::game
