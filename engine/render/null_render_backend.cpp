/*
 * Takes the place of a drawing backend by counting instead of painting: draw calls raise counters
 * in stats_, and BeginFrame zeroes them, so the numbers cover the time since the last BeginFrame.
 * Measuring text goes through the static EstimateText, which uses only its arguments and so needs
 * no font or backend object.
 */
#include "engine/render/null_render_backend.h"

#include <algorithm>
#include <cmath>

namespace dash {

NullRenderBackend::NullRenderBackend(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void NullRenderBackend::BeginFrame(Color) { stats_ = {}; }

void NullRenderBackend::DoDrawMesh(const Mesh& mesh, const Affine2D&, Color) {
  // Empty meshes and empty strings leave the counters alone, while rectangles count whatever their
  // size.
  if (mesh.Empty()) return;
  ++stats_.meshes;
  stats_.triangles += static_cast<int>(mesh.TriangleCount());
}

void NullRenderBackend::DrawRect(const Rect&, Color) { ++stats_.rects; }

void NullRenderBackend::DoDrawText(std::string_view utf8, float, float, float, Color, TextAlign,
                                   VerticalAlign, FontWeight) {
  if (!utf8.empty()) ++stats_.texts;
}

TextSize NullRenderBackend::DoMeasureText(std::string_view utf8, float pixel_size,
                                          FontWeight weight) {
  return EstimateText(utf8, pixel_size, weight);
}

void NullRenderBackend::SetClip(const Rect&) {}
void NullRenderBackend::ClearClip() {}
void NullRenderBackend::EndFrame() {}

bool NullRenderBackend::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = "no screenshot: the headless renderer keeps no pixels";
  return false;
}

void NullRenderBackend::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

// The longest line sets the width and the number of newlines the height. "Hi\nyou" at 20 pixels,
// regular, has an advance of 11 and a longest line of 3, giving 33 by 2 * 24 = 48.
TextSize NullRenderBackend::EstimateText(std::string_view utf8, float pixel_size,
                                         FontWeight weight) {
  if (utf8.empty() || !std::isfinite(pixel_size) || pixel_size <= 0.0f) return {};
  const float advance = pixel_size * (weight == FontWeight::Bold ? 0.62f : 0.55f);
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (char byte : utf8) {
    if (byte == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // Continuation bytes (10xxxxxx) do not start a character.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  return {std::ceil(advance * longest), std::ceil(pixel_size * 1.17f) * lines};
}

}  // namespace dash
