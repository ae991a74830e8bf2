#include "game/scenes/scene_tracer.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/services/event_trace.h"

namespace dash::game {

void SceneTracer::Awake() {
  int index = runtime().activeSceneIndex();
  const std::string& name = runtime().scenes().Has(index) ? runtime().scenes().name(index) : "";
  lastTimeScale_ = Time::timeScale();
  // The scale a scene starts at: a change made in the frame of the load shows nowhere else.
  EventTrace::Emit("scene_loaded",
                   {{"index", index}, {"name", name}, {"time_scale", lastTimeScale_}});
}

void SceneTracer::Update() {
  const float scale = Time::timeScale();
  if (scale == lastTimeScale_) return;
  EventTrace::Emit("time_scale_changed", {{"from", lastTimeScale_}, {"to", scale}});
  lastTimeScale_ = scale;
}

}  // namespace dash::game
