#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

// The fighter's side of the mirror technique: its clip sets the mirror up beside the fighter,
// shows the ice about her (`mid`) and, `timeToAppear` later, plays her coming-out state.
class SilmeSkillScript : public Behaviour {
 public:
  GameObject* mirror = nullptr;
  Transform* mirrorPosition = nullptr;
  GameObject* mid = nullptr;
  Animator* animator = nullptr;
  float timeToAppear = 2;
  std::string nameStateAppear = "SilmeAppear";

  void Start() override;
  void Update() override;

  void ShowMirror();
  void ChangeToAppear();
  void ShowMid();
  void HideMid();

  DASH_MESSAGES()

 private:
  Routine AppearAfter(float seconds);
};

}  // namespace dash::game
