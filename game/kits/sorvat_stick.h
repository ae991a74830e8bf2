#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// On the summon that throws four staffs: when it is put away, the staffs go back to their places
// in it (and back into it, ready to fly again), wherever they flew.
class SorvatStick : public Behaviour {
 public:
  std::vector<GameObject*> sticks;
  std::vector<Transform*> stickOrigionalTransforms;

  void OnDisable() override;
};

}  // namespace dash::game
