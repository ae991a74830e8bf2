#include "game/scenes/scene_tracer.h"

#include "engine/core/runtime.h"
#include "game/services/event_trace.h"

namespace dash::game {

void SceneTracer::Awake() {
  int index = runtime().activeSceneIndex();
  const std::string& name = runtime().scenes().Has(index) ? runtime().scenes().name(index) : "";
  EventTrace::Emit("scene_loaded", {{"index", index}, {"name", name}});
}

}  // namespace dash::game
