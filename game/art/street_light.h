#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace dash::game::art {

// How the scene's street lights the figures on it: on a dark street the enemies' dark outlines
// would melt into the night, so they wear a light rim there. One per scene with a street, on the
// street's own object; a scene without one has no rims.
class StreetLight : public Behaviour {
 public:
  static inline Ref<StreetLight> instance;

  // The street's theme (0 to kStreetThemeCount - 1), read whenever a figure asks.
  std::function<int()> theme;

  // The rim an enemy wears on this scene's street: transparent on a light street or none.
  static Color EnemyRim();
  // The rim an enemy wears on theme `index`.
  static Color EnemyRimOn(int index);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace dash::game::art
