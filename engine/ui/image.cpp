#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "engine/render/render_backend.h"

namespace dash {
namespace {

// A pie of the rectangle (or of its inscribed ellipse): from the top, clockwise (or
// counter-clockwise) over `fill` of a turn.
Mesh RadialPie(const UiRect& r, float fill, bool clockwise, bool round, Color color,
               const UiDrawContext& ctx) {
  Mesh mesh;
  float cx = r.x + r.w / 2, cy = r.y + r.h / 2, hw = r.w / 2, hh = r.h / 2;
  auto edge = [&](float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    if (round) return MeshVertex{ctx.X(cx + dx * hw), ctx.Y(cy + dy * hh), color};
    float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f,
                       std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
    return MeshVertex{ctx.X(cx + dx * t), ctx.Y(cy + dy * t), color};
  };
  uint32_t centre = mesh.AddVertex({ctx.X(cx), ctx.Y(cy), color});
  const float start = 3.14159265f / 2;
  const float sweep = 2 * 3.14159265f * std::clamp(fill, 0.0f, 1.0f) * (clockwise ? -1 : 1);
  int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 0.035f)));
  uint32_t prev = mesh.AddVertex(edge(start));
  for (int i = 1; i <= steps; ++i) {
    uint32_t next = mesh.AddVertex(edge(start + sweep * static_cast<float>(i) / steps));
    mesh.AddTriangle(centre, prev, next);
    prev = next;
  }
  mesh.SetDisjoint(true);  // a fan
  return mesh;
}

}  // namespace

void Image::DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) {
  Color tint = color * stateTint;
  if (tint.a <= 0) return;
  float fill = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  if (fill <= 0) return;

  // Horizontal and vertical fills draw the whole picture through a clip of the filled part.
  UiRect shown = rect;
  if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
    shown.w = rect.w * fill;
    if (!fillFromStart) shown.x = rect.x + rect.w - shown.w;
  } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
    shown.h = rect.h * fill;
    if (!fillFromStart) shown.y = rect.y + rect.h - shown.h;
  }
  bool clipped = type == Type::Filled && fillMethod != FillMethod::Radial360 && fill < 1;

  const Sprite& pic = activeSprite();
  if (type == Type::Filled && fillMethod == FillMethod::Radial360 && fill < 1) {
    // Radial wipes are drawn as a pie in the image's colour (cooldown overlays).
    ctx.backend.DrawMesh(RadialPie(rect, fill, fillFromStart, radialRound, Color::White(), ctx),
                         Affine2D::Identity(), tint);
    return;
  }
  if (clipped) {
    ctx.backend.SetClip({ctx.X(shown.x), ctx.Y(shown.y + shown.h), shown.w * ctx.scale,
                         shown.h * ctx.scale});
  }
  if (!pic || pic->Empty()) {
    ctx.backend.DrawRect({ctx.X(rect.x), ctx.Y(rect.y + rect.h), rect.w * ctx.scale,
                          rect.h * ctx.scale},
                         tint);
  } else {
    // Fit the picture's own box into the rectangle; pictures are authored y-up.
    const MeshBounds& b = pic->Bounds();
    float sx = b.Width() > 0 ? rect.w / b.Width() : 1;
    float sy = b.Height() > 0 ? rect.h / b.Height() : 1;
    if (preserveAspect) sx = sy = std::min(sx, sy);
    float ox = rect.x + (rect.w - b.Width() * sx) / 2 - b.min_x * sx;
    float oy = rect.y + (rect.h - b.Height() * sy) / 2 - b.min_y * sy;
    Affine2D toPixels(sx * ctx.scale, 0, 0, -sy * ctx.scale, ctx.X(ox), ctx.Y(oy));
    ctx.backend.DrawMesh(*pic, toPixels, tint);
  }
  if (clipped) ctx.backend.ClearClip();
}

}  // namespace dash
