#pragma once

#include <string>
#include <string_view>

#include "engine/render/affine_2d.h"
#include "engine/render/color.h"
#include "engine/render/letterbox.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"
#include "engine/render/text_style.h"

namespace dash {

// Where frames go. The output is letterboxed to a fixed aspect: the bars are black and every
// drawing coordinate below is in viewport pixels (origin at the viewport's top-left, y down).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Clears the bars to black and the viewport to `clear`; resets the clip and the stats.
  virtual void BeginFrame(Color clear) = 0;
  void DrawMesh(const Mesh& mesh, const Affine2D& to_pixels, Color tint = Color::White()) {
    DoDrawMesh(mesh, to_pixels, tint);
  }
  virtual void DrawRect(const Rect& rect, Color color) = 0;
  // (x, y) is the anchor the alignment refers to; '\n' starts a new line.
  void DrawText(std::string_view utf8, float x, float y, float pixel_size, Color color,
                TextAlign align = TextAlign::Left, VerticalAlign vertical = VerticalAlign::Top,
                FontWeight weight = FontWeight::Regular) {
    DoDrawText(utf8, x, y, pixel_size, color, align, vertical, weight);
  }
  // Text drawn as the layers of `style`, each placed as DrawText places it.
  void DrawStyledText(std::string_view utf8, float x, float y, float pixel_size,
                      const TextStyle& style, TextAlign align = TextAlign::Left,
                      VerticalAlign vertical = VerticalAlign::Top,
                      FontWeight weight = FontWeight::Regular) {
    DoDrawStyledText(utf8, x, y, pixel_size, style, align, vertical, weight);
  }
  // Empty text measures {0, 0}.
  TextSize MeasureText(std::string_view utf8, float pixel_size,
                       FontWeight weight = FontWeight::Regular) {
    return DoMeasureText(utf8, pixel_size, weight);
  }
  // Later drawing in this frame is in output pixels over the whole output, bars included, and
  // unclipped: for what covers the game whatever its shape (the turn-your-device notice).
  virtual void UseWholeOutput() {}
  // Later drawing is limited to `rect` (viewport pixels) until ClearClip or the next frame.
  virtual void SetClip(const Rect& rect) = 0;
  virtual void ClearClip() = 0;
  // Finishes the frame: presents it when there is a window.
  virtual void EndFrame() = 0;
  // Writes the whole output of the last frame as PNG. False with a reason on failure.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;

  // Output size in pixels, bars included.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // The game's rectangle inside the output.
  Viewport View() const { return ComputeLetterbox(Width(), Height(), aspect_); }
  // 0 turns letterboxing off (the viewport is the whole output).
  void SetLetterboxAspect(float aspect) { aspect_ = aspect; }
  float LetterboxAspect() const { return aspect_; }

  const RenderStats& Stats() const { return stats_; }

 protected:
  // Draws each layer as its own text; a backend may draw them at once.
  virtual void DoDrawStyledText(std::string_view utf8, float x, float y, float pixel_size,
                                const TextStyle& style, TextAlign align, VerticalAlign vertical,
                                FontWeight weight);

  RenderStats stats_;

 private:
  // The public calls carry the defaults; implementations override these.
  virtual void DoDrawMesh(const Mesh& mesh, const Affine2D& to_pixels, Color tint) = 0;
  virtual void DoDrawText(std::string_view utf8, float x, float y, float pixel_size, Color color,
                          TextAlign align, VerticalAlign vertical, FontWeight weight) = 0;
  virtual TextSize DoMeasureText(std::string_view utf8, float pixel_size, FontWeight weight) = 0;

  float aspect_ = kDefaultAspect;
};

}  // namespace dash
