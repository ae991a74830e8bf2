#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"

namespace dash {

class RenderBackend;

// Where the interface draws: canvas units to viewport pixels (top-left origin).
struct UiDrawContext {
  RenderBackend& backend;
  float scale;          // pixels per canvas unit
  float canvasHeight;   // to flip y
  float textScale = 1;  // the interface's text size over each text's own, where it fits

  float X(float cx) const { return cx * scale; }
  float Y(float cy) const { return (canvasHeight - cy) * scale; }
};

// Base of drawn widgets. `raycastTarget` widgets catch presses (and block those beneath).
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // A multiplier set by a button for its pressed / disabled look.
  Color stateTint = Color::White();

  virtual void DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) = 0;
};

}  // namespace dash
