#include "game/flow/shortcut_hint.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_names.h"
#include "engine/render/render_backend.h"
#include "game/art/ui_style.h"

namespace dash::game {
namespace {

using art::UiStyle;

// The face buttons in the colours printed on most pads.
Color PadColor(PadButton b) {
  switch (b) {
    case PadButton::A:
      return UiStyle::kGreen;
    case PadButton::B:
      return UiStyle::kRed;
    case PadButton::X:
      return UiStyle::kBlue;
    case PadButton::Y:
      return UiStyle::kGold;
    default:
      return UiStyle::kInk;
  }
}

}  // namespace

std::string ShortcutHint::Label() const {
  switch (runtime().input().lastDevice()) {
    case InputDevice::Keyboard:
      return KeyLabel(key);
    case InputDevice::Gamepad:
      return PadLabel(pad);
    default:
      return "";
  }
}

void ShortcutHint::DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) {
  const std::string label = Label();
  if (label.empty()) return;
  const Color badge =
      runtime().input().lastDevice() == InputDevice::Gamepad ? PadColor(pad) : UiStyle::kInk;
  const float px = rect.h * 0.7f * ctx.scale;
  const float textWidth = ctx.backend.MeasureText(label, px, FontWeight::Bold).width;
  const float h = rect.h * ctx.scale;
  const float w = std::max(rect.w * ctx.scale, textWidth + h * 0.5f);
  const float cx = ctx.X(rect.x + rect.w / 2), cy = ctx.Y(rect.y + rect.h / 2);
  const float edge = std::max(1.0f, h * 0.08f);
  ctx.backend.DrawRect({cx - w / 2 - edge, cy - h / 2 - edge, w + 2 * edge, h + 2 * edge},
                       UiStyle::kCream * stateTint);
  ctx.backend.DrawRect({cx - w / 2, cy - h / 2, w, h}, badge * stateTint);
  ctx.backend.DrawText(label, cx, cy, px, UiStyle::kCream * stateTint, TextAlign::Center,
                       VerticalAlign::Middle, FontWeight::Bold);
}

}  // namespace dash::game
