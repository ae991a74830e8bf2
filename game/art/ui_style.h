#pragma once

#include <string>

#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/view/sprite.h"

namespace dash {
class GameObject;
class Image;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game::art {

// The interface's look: palette and builders of shaded panels, buttons and bars. Sprites are
// made in canvas units for the size asked, so an Image of that size shows them unstretched.
class UiStyle {
 public:
  // Palette.
  static constexpr Color kInk = Color::Hex(0x1A1726);         // outlines, dark text
  static constexpr Color kPanel = Color::Hex(0x2B2540);       // panel body
  static constexpr Color kPanelLight = Color::Hex(0x3E3560);  // panel top light
  static constexpr Color kCream = Color::Hex(0xFFF4DC);       // light text, icons
  static constexpr Color kGold = Color::Hex(0xF6B53D);        // coins, highlights
  static constexpr Color kRed = Color::Hex(0xE0474C);         // danger, quit, health
  static constexpr Color kGreen = Color::Hex(0x4DB36A);       // go, replay, confirm
  static constexpr Color kBlue = Color::Hex(0x3D8BD9);        // neutral buttons
  static constexpr Color kViolet = Color::Hex(0x8A5CD6);      // techniques, mana

  // The ad banner's strip along the bottom of the 720-unit-high canvas (a tenth of the screen's
  // height): menu layouts keep it free.
  static constexpr float kBannerStrip = 72;

  // A rounded panel with a dark rim, a lighter top band and a soft drop shadow.
  static Sprite Panel(Vec2 size, Color body = kPanel, float cornerRadius = 28);
  // A round button face: rim, body, top gloss; the icon goes on top.
  static Sprite RoundButton(float diameter, Color body = kBlue);
  // A rounded-rectangle button face for captions.
  static Sprite PillButton(Vec2 size, Color body = kGreen);
  // Health bar: a dark rounded trough, and the fill (scale the fill object in x to show the
  // ratio; it is drawn from its left edge so anchor/pivot its widget at the left).
  static Sprite BarTrough(Vec2 size);
  static Sprite BarFill(Vec2 size, Color fill = kRed);
  // A banner ribbon behind titles.
  static Sprite Ribbon(Vec2 size, Color body = kRed);
  // The boss timer: a gold-rimmed trough with an hourglass cap at its left end, and a gold-to-red
  // fill (scale the fill object in x; drawn from its left edge like BarFill).
  static Sprite BossTimerTrough(Vec2 size);
  static Sprite BossTimerFill(Vec2 size);
  // The frame of one arrow slot of the boss sequence, a rounded square `size` across, to put
  // behind ArrowIcon / CorrectIcon / WrongIcon; `current` marks the slot to tap next with a gold
  // rim and glow.
  static Sprite ArrowSlot(float size, bool current = false);

  // Widget builders: each makes a child object with a RectTransform anchored at `anchor` of the
  // parent, offset by `at`, with the given size, and returns it.
  static GameObject& PanelWidget(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                 Color body = kPanel);
  // A round button with an icon (the Button component is added; attach listeners to it).
  static GameObject& IconButton(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at,
                                float diameter, Sprite icon, Color body = kBlue);
  // A pill button with a caption.
  static GameObject& CaptionButton(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                   const std::string& caption, Color body = kGreen);
  // A modal window: a dark full-screen veil named `name` (presses stop at it) holding a centred
  // window of `size` under a title ribbon; returned hidden, the window through `window`.
  static GameObject& ModalWidget(Runtime& rt, Transform& parent, const std::string& name, Vec2 size,
                                 const std::string& title, GameObject** window = nullptr);
  // A health bar: trough with a fill child named "Fill" (returned through `fill`, scale it in x).
  static GameObject& HealthBar(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                               GameObject** fill = nullptr);
  // The boss timer bar: trough with a fill child named "Fill" (returned through `fill`; scale it
  // in x from 1, full, down to 0).
  static GameObject& BossTimerBar(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                                  GameObject** fill = nullptr);
  // An arrow slot: the frame with a child "Icon" Image (returned through `icon`) for the arrow,
  // correct or wrong sprite.
  static GameObject& ArrowSlotWidget(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at,
                                     float size, Image** icon = nullptr);
};

}  // namespace dash::game::art
