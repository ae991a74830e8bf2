/*
 * Checks how a viewport of fixed aspect is fitted into a window and how window positions are
 * turned into viewport positions. The second test feeds the rectangle computed by the first
 * function into the conversion, so both must agree on its edges.
 */
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dash {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, which is why it
// stands outside the unnamed namespace.
void PrintTo(const Viewport& v, std::ostream* out) {
  *out << "{" << v.x << ", " << v.y << ", " << v.w << ", " << v.h << "}";
}

namespace {

struct LetterboxCase {
  int width;
  int height;
  float aspect;
  Viewport expected;
};

TEST(LetterboxTest, LargestCentredRectangleOfTheAspect) {
  // For 2000 x 600 the width is 600 * 16 / 9 = 1066.7, rounded to 1067; the 933 pixels left over
  // are halved to 466 on the left, and the right bar gets the odd one.
  const std::vector<LetterboxCase> cases = {
      {1280, 720, kDefaultAspect, {0, 0, 1280, 720}},
      // 1000 / (16/9 as float) is a hair under 562.5.
      {1000, 1000, kDefaultAspect, {0, 219, 1000, 562}},  // bars above and below
      {2000, 600, kDefaultAspect, {466, 0, 1067, 600}},   // bars left and right
      {1, 1, kDefaultAspect, {0, 0, 1, 1}},               // never collapses to nothing
      {1920, 1200, kDefaultAspect, {0, 60, 1920, 1080}},
      {0, 720, kDefaultAspect, {0, 0, 0, 0}},  // minimised window
      {800, 600, 0.0f, {0, 0, 800, 600}},      // letterboxing off
      {800, 600, 1.0f, {100, 0, 600, 600}},
  };
  for (const LetterboxCase& c : cases) {
    EXPECT_EQ(ComputeLetterbox(c.width, c.height, c.aspect), c.expected)
        << c.width << "x" << c.height << " aspect " << c.aspect;
  }
}

TEST(LetterboxTest, WindowToViewportShiftsAndFlagsBars) {
  const Viewport view = ComputeLetterbox(2000, 600);  // {466, 0, 1067, 600}
  const ViewportPoint left_bar = WindowToViewport(view, 100, 300);
  EXPECT_FALSE(left_bar.inside);
  // Positions in a bar are still shifted, not clamped: 100 - 466 = -366.
  EXPECT_FLOAT_EQ(left_bar.x, -366);

  const ViewportPoint corner = WindowToViewport(view, 466, 0);
  EXPECT_TRUE(corner.inside);
  EXPECT_FLOAT_EQ(corner.x, 0);
  EXPECT_FLOAT_EQ(corner.y, 0);

  const ViewportPoint middle = WindowToViewport(view, 1000.5f, 299.5f);
  EXPECT_TRUE(middle.inside);
  EXPECT_FLOAT_EQ(middle.x, 534.5f);
  EXPECT_FLOAT_EQ(middle.y, 299.5f);

  // The right edge is exclusive: 466 + 1067 = 1533 is outside, and 1532 is the last column inside.
  EXPECT_FALSE(WindowToViewport(view, 466 + 1067, 10).inside);  // first pixel of the right bar
}

}  // namespace
}  // namespace dash
