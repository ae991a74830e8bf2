#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
class Rigidbody2D;
}  // namespace dash

namespace dash::game {

// Base of the fighter's and the component enemies' action components: each knows its object's
// animation controller and body and plays "its" state. Subclasses chain Start() before their own.
class AbstractAction : public Behaviour {
 public:
  Animator* animator = nullptr;
  Rigidbody2D* rig2D = nullptr;
  std::string nameState;

  void Start() override;

  // Plays `nameState`. Not virtual: subclasses that need more (the strike picks its combo state)
  // declare their own.
  void ChangeToAction();
  // The fighter reads its health's flag, everyone else their enemy component's.
  bool IsDie() const;

  DASH_MESSAGES()
};

}  // namespace dash::game
