#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// Builds the tutorial scene: the street and the fighter of a run (striking only when the tutorial
// says so), three scripted enemies (a walker from the right, a teleporter from the left, a boss
// from the right), the boss's arrow panel, the pointing hand, the instruction line and the finish
// panel. Registered at kTutorialScene.
void BuildTutorialScene(Runtime& rt);

}  // namespace dash::game
