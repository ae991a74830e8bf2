#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

// The right half of the gate caller; it shares the left half's clip, whose gate event does
// nothing here so that only one gate falls.
class FyrdRight : public Behaviour {
 public:
  static inline Ref<FyrdRight> instance;

  void Awake() override;

  void ShowGate();
  void Remove();

  DASH_MESSAGES()
};

}  // namespace dash::game
