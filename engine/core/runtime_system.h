#pragma once

namespace dash {

class GameObject;

// A runtime facility (physics, animation, interface, rendering, audio) that takes part in the
// frame at fixed points. The runtime calls the systems in the order they were installed.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  // After the fixed-update hooks of one physics step.
  virtual void FixedStep(float /*dt*/) {}
  // After input is read, before the update hooks (interface clicks).
  virtual void PreUpdate() {}
  // After the routine step: animation controllers advance and fire their events.
  virtual void Animate(float /*scaledDt*/, float /*unscaledDt*/) {}
  // After the late-update hooks: draw the frame, then the visibility step.
  virtual void Render() {}
  virtual void AfterRender() {}
  virtual void OnLayerChanged(GameObject& /*object*/) {}
  virtual void OnSceneUnloaded() {}
};

}  // namespace dash
