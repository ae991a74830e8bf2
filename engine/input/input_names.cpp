/*
 * Gives keys and gamepad buttons their short labels, or an empty string where there is none.
 * Letters and digits are worked out from their place in the enum, the rest are listed by hand. The
 * arrows are UTF-8 bytes, so a label can be longer in bytes than in characters.
 */
#include "engine/input/input_names.h"

namespace dash {

std::string KeyLabel(Key key) {
  const int k = static_cast<int>(key);
  // Relies on A to Z standing together and in order in Key: C is two past A, so 'A' + 2 gives "C".
  // A key inserted between them would shift the labels after it.
  if (key >= Key::A && key <= Key::Z)
    return std::string(1, static_cast<char>('A' + (k - static_cast<int>(Key::A))));
  if (key >= Key::Num0 && key <= Key::Num9) {
    return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Num0))));
  }
  switch (key) {
    case Key::Escape:
      return "Esc";
    case Key::Left:
      return "\xE2\x86\x90";  // arrows as drawn on the keys
    case Key::Right:
      return "\xE2\x86\x92";
    case Key::Up:
      return "\xE2\x86\x91";
    case Key::Down:
      return "\xE2\x86\x93";
    case Key::Space:
      return "Space";
    case Key::Return:
      return "Enter";
    case Key::F11:
      return "F11";
    // A key added to the enum without a case here also ends up with an empty label.
    default:
      return "";
  }
}

std::string PadLabel(PadButton button) {
  switch (button) {
    case PadButton::A:
      return "A";
    case PadButton::B:
      return "B";
    case PadButton::X:
      return "X";
    case PadButton::Y:
      return "Y";
    case PadButton::Back:
      return "Back";
    case PadButton::Guide:
      return "Guide";
    case PadButton::Start:
      return "Start";
    case PadButton::LeftStick:
      return "LS";
    case PadButton::RightStick:
      return "RS";
    case PadButton::LeftShoulder:
      return "LB";
    case PadButton::RightShoulder:
      return "RB";
    case PadButton::DpadUp:
      // The d-pad shows the same arrows as the arrow keys it presses.
      return "\xE2\x86\x91";
    case PadButton::DpadDown:
      return "\xE2\x86\x93";
    case PadButton::DpadLeft:
      return "\xE2\x86\x90";
    case PadButton::DpadRight:
      return "\xE2\x86\x92";
    case PadButton::LeftTrigger:
      return "LT";
    case PadButton::RightTrigger:
      return "RT";
    default:
      return "";
  }
}

}  // namespace dash
