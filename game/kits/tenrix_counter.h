#pragma once

#include "game/fighter/counter_script.h"

namespace dash::game {

class Tenrix;

// The fast stance's countdown: the twin of CounterScript that ends a Tenrix and shows the stance's
// eye while it counts.
class TenrixCounter : public CounterScript {
 public:
  Ref<Tenrix> tenrixSkill;
  // Shown while counting, or null.
  GameObject* tenrixEye = nullptr;

  void OnEnable() override;
};

}  // namespace dash::game
