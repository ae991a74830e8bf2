#pragma once

#include "engine/render/render_backend.h"

namespace dash {

// For headless runs: draws nothing, keeps the stats, and estimates text sizes.
class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(int width = 1280, int height = 720);

  void BeginFrame(Color clear) override;
  void DrawRect(const Rect& rect, Color color) override;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // A headless run may still want a different output size, for layout.
  void Resize(int width, int height);

  // Rough metrics of a sans font: a line is 1.17 em high, an average glyph 0.55 em wide.
  static TextSize EstimateText(std::string_view utf8, float pixel_size,
                               FontWeight weight = FontWeight::Regular);

 private:
  void DoDrawMesh(const Mesh& mesh, const Affine2D& to_pixels, Color tint) override;
  void DoDrawText(std::string_view utf8, float x, float y, float pixel_size, Color color,
                  TextAlign align, VerticalAlign vertical, FontWeight weight) override;
  TextSize DoMeasureText(std::string_view utf8, float pixel_size, FontWeight weight) override;

  int width_;
  int height_;
};

}  // namespace dash
