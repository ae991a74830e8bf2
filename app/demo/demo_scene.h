#pragma once

namespace dash {
class Runtime;
}

namespace dash::demo {

// Where the demo puts things, so a screenshot test can look for them.
struct DemoLayout {
  static constexpr float kCameraY = 2;
  static constexpr float kGroundTop = -0.5f;
  static constexpr float kCrateX = 3;     // the crate falls here and rests on the ground
  static constexpr float kCrateSize = 1;
  static constexpr float kFigureX = -3;
};

// A scene that shows every part of the runtime at work: an animated figure whose clip events
// count up, a crate falling on the ground, a ray cast drawn from the figure, a button that plays a
// synthesized sound, texts and a fade-in. Installed as scene 0.
void InstallDemo(Runtime& runtime);

}  // namespace dash::demo
