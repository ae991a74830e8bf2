#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace dash::game {

// The left half of the gate caller: its clip drops the gate on the fighter.
class FyrdLeft : public Behaviour {
 public:
  // Height above the fighter where the gate starts its fall.
  static constexpr float kGateHeight = 10.0f;

  static inline Ref<FyrdLeft> instance;
  Prefab gate;

  void Awake() override;

  void ShowGate();
  void Remove();

  DASH_MESSAGES()
};

}  // namespace dash::game
