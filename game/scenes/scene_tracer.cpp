#include "game/scenes/scene_tracer.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/services/event_trace.h"

namespace dash::game {

void SceneTracer::Awake() {
  int index = runtime().activeSceneIndex();
  const std::string& name = runtime().scenes().Has(index) ? runtime().scenes().name(index) : "";
  EventTrace::Emit("scene_loaded", {{"index", index}, {"name", name}});
  lastTimeScale_ = Time::timeScale();
}

void SceneTracer::Update() {
  const float scale = Time::timeScale();
  if (scale == lastTimeScale_) return;
  EventTrace::Emit("time_scale_changed", {{"from", lastTimeScale_}, {"to", scale}});
  lastTimeScale_ = scale;
}

}  // namespace dash::game
