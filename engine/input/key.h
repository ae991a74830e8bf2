#pragma once

namespace dash {

// Keys the game reads. The host maps the platform's key codes onto these.
enum class Key {
  Unknown,
  Escape,  // also the phone's back key
  Left,
  Right,
  Up,
  Down,
  Space,
  Return,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F11,
  Count
};

}  // namespace dash
