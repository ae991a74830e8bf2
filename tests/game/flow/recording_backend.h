#pragma once

#include <vector>

#include "engine/render/null_render_backend.h"

namespace dash::game::testing_flow {

// A headless backend that remembers every rectangle drawn in the last frame.
class RectRecorder : public NullRenderBackend {
 public:
  struct DrawnRect {
    Rect rect;
    Color color;
  };

  void BeginFrame(Color clear) override {
    rects.clear();
    NullRenderBackend::BeginFrame(clear);
  }
  void DrawRect(const Rect& rect, Color color) override { rects.push_back({rect, color}); }

  std::vector<DrawnRect> rects;
};

}  // namespace dash::game::testing_flow
