#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The falling gate: it drops by physics and, when it lands on the street, hurts the fighter
// wherever the fighter stands by then.
class Gate : public Behaviour {
 public:
  GameObject* effect = nullptr;
  static inline Ref<Gate> instance;

  void Awake() override;
  void OnCollisionEnter2D(Collision2D& collision) override;

  // The end of the "GateDissappear" clip.
  void Remove();

  DASH_MESSAGES()
};

}  // namespace dash::game
