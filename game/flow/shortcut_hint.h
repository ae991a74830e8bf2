#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/input/pad_button.h"
#include "engine/ui/graphic.h"

namespace dash::game {

// The small badge over a control: its key on a key cap, or its pad button as the pad shows it. It
// stays away until a key or a pad has been used (a touch player never needs it) and follows
// whichever of the two was used last.
class ShortcutHint : public Graphic {
 public:
  Key key = Key::Unknown;
  PadButton pad = PadButton::None;

  ShortcutHint() { raycastTarget = false; }
  // What the badge says now: empty while the player has used neither keys nor a pad.
  std::string Label() const;
  void DrawGraphic(const UiDrawContext& ctx, const UiRect& rect) override;
};

}  // namespace dash::game
