/*
 * Checks how colours are packed, converted to bytes, blended and tinted. Channels are floats that
 * convert to bytes on reading, so packing is tested through the byte accessors and arithmetic on
 * the float fields.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dash {
namespace {

void ExpectBytes(Color c, int r, int g, int b, int a) {
  EXPECT_EQ(c.R8(), r);
  EXPECT_EQ(c.G8(), g);
  EXPECT_EQ(c.B8(), b);
  EXPECT_EQ(c.A8(), a);
}

TEST(ColorTest, ConstructorsKeepEveryChannelInItsPlace) {
  // Four different values, so that any two swapped channels show.
  ExpectBytes(Color::Rgba8(12, 34, 56, 78), 12, 34, 56, 78);
  ExpectBytes(Color::Hex(0x123456), 0x12, 0x34, 0x56, 255);
  ExpectBytes(Color::HexRgba(0x12345678), 0x12, 0x34, 0x56, 0x78);
  // A low alpha byte must not be read as a colour channel.
  ExpectBytes(Color::HexRgba(0x0000FF80), 0, 0, 255, 0x80);
}

TEST(ColorTest, ToByteClampsAndRejectsNan) {
  EXPECT_EQ(Color::ToByte(-0.5f), 0);
  EXPECT_EQ(Color::ToByte(2.0f), 255);
  // 0.5 * 255 is 127.5, which has to round up; cutting off the fraction would give 127.
  EXPECT_EQ(Color::ToByte(0.5f), 128);
  EXPECT_EQ(Color::ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ColorTest, LerpBlendsAndClampsT) {
  const Color from{0.0f, 1.0f, 0.0f, 0.0f};
  const Color to{1.0f, 0.0f, 0.5f, 1.0f};
  // Exact equality: the end colours must come back without rounding error, also for t outside 0 to
  // 1.
  EXPECT_EQ(Color::Lerp(from, to, 0.0f), from);
  EXPECT_EQ(Color::Lerp(from, to, 1.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -3.0f), from);
  EXPECT_EQ(Color::Lerp(from, to, 7.0f), to);
  const Color mid = Color::Lerp(from, to, 0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.25f);
  // A falling channel: 1 + (0 - 1) * 0.25 = 0.75.
  EXPECT_FLOAT_EQ(mid.g, 0.75f);
  EXPECT_FLOAT_EQ(mid.b, 0.125f);
  EXPECT_FLOAT_EQ(mid.a, 0.25f);
}

TEST(ColorTest, TintMultipliesAndWithAlphaKeepsRgb) {
  const Color tinted = Color{0.5f, 1.0f, 0.2f, 1.0f} * Color{1.0f, 0.5f, 0.5f, 0.5f};
  EXPECT_FLOAT_EQ(tinted.r, 0.5f);
  EXPECT_FLOAT_EQ(tinted.g, 0.5f);
  EXPECT_FLOAT_EQ(tinted.b, 0.1f);
  EXPECT_FLOAT_EQ(tinted.a, 0.5f);
  EXPECT_EQ(Color::Hex(0x336699).WithAlpha(0.0f), (Color::HexRgba(0x33669900)));
}

}  // namespace
}  // namespace dash
