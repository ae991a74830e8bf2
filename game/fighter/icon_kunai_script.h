#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Text;
}  // namespace dash

namespace dash::game {

// The in-game kunai icon; the run manager shows the kunai count in the first text under it.
class IconKunaiScript : public Behaviour {
 public:
  static inline Ref<IconKunaiScript> Instance;

  void Awake() override;

  // The first text on this object or below it (hidden ones included), or null.
  Text* CountText() const;
};

}  // namespace dash::game
