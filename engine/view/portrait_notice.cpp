/*
 * Covers the output with a turn-the-device picture while it is taller than wide. Install hands the
 * render system a callback holding the message; that callback runs every frame and asks Covers
 * again, so the notice comes and goes with the size. Sizes are fractions of the output, so the
 * picture scales with it.
 */
#include "engine/view/portrait_notice.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/view/render_system.h"

namespace dash {
namespace {

constexpr Color kVeil{0.06f, 0.05f, 0.09f, 0.96f};
constexpr Color kInk{1.0f, 0.96f, 0.86f, 1};

// A phone's outline, `w` by `h` pixels, top-left at (x, y), with a line `t` thick.
void Phone(RenderBackend& b, float x, float y, float w, float h, float t, Color c) {
  b.DrawRect({x, y, w, t}, c);
  b.DrawRect({x, y + h - t, w, t}, c);
  b.DrawRect({x, y, t, h}, c);
  b.DrawRect({x + w - t, y, t, h}, c);
}

void Draw(RenderBackend& b, const std::string& message) {
  const int width = b.Width(), height = b.Height();
  if (!PortraitNotice::Covers(width, height)) return;
  b.UseWholeOutput();
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  b.DrawRect({0, 0, w, h}, kVeil);
  // The phone upright, an arrow, the phone on its side.
  const float unit = w / 12;
  // At 1080 pixels wide a unit is 90 and the line about 16 pixels thick; the floor of 2 keeps it
  // visible on tiny outputs.
  const float t = std::max(2.0f, unit * 0.18f), y = h * 0.36f;
  Phone(b, w / 2 - 3.4f * unit, y - 1.6f * unit, 1.6f * unit, 3.2f * unit, t, kInk.WithAlpha(0.5f));
  b.DrawRect({w / 2 - 1.2f * unit, y - t / 2, 1.6f * unit, t}, kInk);
  // Builds the arrowhead from one-pixel columns that shrink from 0.6 units plus the line's
  // thickness down to about the thickness at the tip.
  for (float i = 0; i < 0.6f * unit; i += 1) {
    b.DrawRect({w / 2 + 0.4f * unit + i - 0.6f * unit, y - (0.6f * unit - i) / 2 - t / 2, 1,
                0.6f * unit - i + t},
               kInk);
  }
  Phone(b, w / 2 + 0.6f * unit, y - 0.8f * unit, 3.2f * unit, 1.6f * unit, t, kInk);
  b.DrawText(message, w / 2, h * 0.56f, unit * 0.9f, kInk, TextAlign::Center, VerticalAlign::Top,
             FontWeight::Bold);
}

}  // namespace

bool PortraitNotice::Covers(int outputWidth, int outputHeight) {
  return outputWidth > 0 && outputHeight > outputWidth;
}

void PortraitNotice::Install(Runtime& runtime, std::string message) {
  runtime.System<RenderSystem>().SetTopOverlay(
      [message = std::move(message)](RenderBackend& b) { Draw(b, message); });
}

}  // namespace dash
