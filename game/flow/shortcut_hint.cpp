/*
 * Draws the badge for the device used last: Label picks the text, and DrawGraphic turns it into a
 * pad glyph or a key cap. An empty label draws nothing, which covers every device other than
 * keyboard and gamepad.
 */
#include "game/flow/shortcut_hint.h"

#include "engine/core/runtime.h"
#include "engine/input/input_names.h"
#include "game/art/control_glyph.h"
#include "game/art/ui_style.h"

namespace dash::game {
namespace {

using art::ControlGlyph;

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
  const float h = rect.h * ctx.scale, minWidth = rect.w * ctx.scale;
  const float cx = ctx.X(rect.x + rect.w / 2), cy = ctx.Y(rect.y + rect.h / 2);
  // The pad glyph is drawn from `pad` itself, so there the label only decides whether to draw.
  if (runtime().input().lastDevice() == InputDevice::Gamepad) {
    ControlGlyph::Draw(ctx.backend, pad, cx, cy, minWidth, h, stateTint);
  } else {
    ControlGlyph::DrawCap(ctx.backend, label, art::UiStyle::kInk, cx, cy, minWidth, h, stateTint);
  }
}

}  // namespace dash::game
