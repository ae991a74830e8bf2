#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

class HealthItem;

// The health-item button: a tap spends a health item on the fighter.
class Btn_HealthItem : public Behaviour {
 public:
  HealthItem* healthItem = nullptr;

  void Start() override;

  void Use();

  DASH_MESSAGES()
};

}  // namespace dash::game
