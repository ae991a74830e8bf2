#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

// The self-raising guard: while `canDef` a blow shows it ("TessikDef") and is absorbed; at the end
// of that clip Hide starts the recharge, and `DELAY` seconds (scaled) later it is ready again.
class TessikAutoDefObject : public Behaviour {
 public:
  float DELAY = 6;
  float currentDelay = 0;
  bool canDef = true;
  std::string side = "right";

  void Awake() override;
  void Update() override;

  void Def();
  void Hide();

  DASH_MESSAGES()

 private:
  Animator* animator_ = nullptr;
};

}  // namespace dash::game
