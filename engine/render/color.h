#pragma once

#include <cstdint>

namespace dash {

// Linear 0..1 RGBA. Values outside the range are allowed in arithmetic and clamped on output.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color Rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xRRGGBB, opaque. A separate call for alpha avoids guessing whether 0x0000FF80 has an alpha
  // byte.
  static constexpr Color Hex(std::uint32_t rrggbb) {
    return Rgba8((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF, 255);
  }
  // 0xRRGGBBAA.
  static constexpr Color HexRgba(std::uint32_t rrggbbaa) {
    return Rgba8((rrggbbaa >> 24) & 0xFF, (rrggbbaa >> 16) & 0xFF, (rrggbbaa >> 8) & 0xFF,
                 rrggbbaa & 0xFF);
  }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // t is clamped to 0..1 so an overshooting animation curve cannot produce wild colours.
  static Color Lerp(Color from, Color to, float t);

  // Channel values scaled to 0..255, clamped and rounded.
  std::uint8_t R8() const { return ToByte(r); }
  std::uint8_t G8() const { return ToByte(g); }
  std::uint8_t B8() const { return ToByte(b); }
  std::uint8_t A8() const { return ToByte(a); }
  static std::uint8_t ToByte(float channel);

  // Tint: channel-wise product.
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace dash
