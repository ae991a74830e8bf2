#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// An idle guard component: it switches itself off on its first frame and does nothing else.
class Shield : public Behaviour {
 public:
  float shieldTime = 5;
  static inline Ref<Shield> Instance;

  void Awake() override;
  void Start() override;
};

}  // namespace dash::game
