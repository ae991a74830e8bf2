#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The run's streak of hits: every enemy the fighter's strike, kunai or technique reaches adds
// one; a miss or a blow the fighter takes ends it. Counts only; it changes no rule.
class ComboCounter : public Behaviour {
 public:
  int count = 0;
  // The longest streak since the scene started, the one that just ended included.
  int best = 0;

  static inline Ref<ComboCounter> instance;

  void Awake() override;
  void Hit();
  // Ends the streak (traced as `combo_ended` with its count and why, when there was one).
  void End(const char* why);
};

}  // namespace dash::game
