#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Runtime;
class Text;
}  // namespace dash

namespace dash::game {

// Scene 0 for now: the persistent objects, a street with the starter fighter at rest, the title,
// the best score and coins, and a Play control that starts the fighter scene.
void BuildTitleScene(Runtime& rt);

// Shows the stored best score and coins on the title screen.
class TitleScreen : public Behaviour {
 public:
  Text* best = nullptr;
  Text* coins = nullptr;
  void Update() override;
};

}  // namespace dash::game
