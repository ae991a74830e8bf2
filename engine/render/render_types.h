#pragma once

#include "engine/core/vec.h"

namespace dash {

// Positions in mesh and pixel space use the runtime's vector type.
using Point = Vec2;

// Axis-aligned rectangle; in pixel space (x, y) is the top-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Integer pixel rectangle inside the output: where the game image goes.
struct Viewport {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
};

// A window position expressed in viewport pixels (top-left origin, y down).
struct ViewportPoint {
  float x = 0.0f;
  float y = 0.0f;
  bool inside = false;
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class FontWeight { Regular, Bold };

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct TextSize {
  float width = 0.0f;
  float height = 0.0f;
};

// What the last frame submitted; lets callers check culling and draw counts without pixels.
struct RenderStats {
  int meshes = 0;
  int culled_meshes = 0;  // skipped because they fell wholly outside the viewport or clip
  int triangles = 0;  // submitted to the renderer as geometry
  int pictures = 0;   // meshes drawn as one copy of a texture they were rasterised into earlier
  int rects = 0;
  int texts = 0;
};

}  // namespace dash
