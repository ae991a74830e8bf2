/*
 * Checks the geometry of the ad card and the banner strip as plain numbers, with no runtime or
 * drawing involved. One test sweeps ordinary and tiny view sizes, the other feeds in unusable
 * ones.
 */
#include "engine/ads/ad_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dash::test {
namespace {

// Shared edges count as inside, and a NaN in either rectangle makes the result false, since
// comparisons with NaN fail.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST(AdLayout, TheCloseControlSitsInTheTopRightCornerAtAnySize) {
  struct Case {
    float w, h;
    float minSide;  // a fingertip where the screen allows it
  };
  // In the 40x30 view the control must end by y = 15, half the height, so a 32-pixel square cannot
  // fit and only 12 is asked for.
  const Case cases[] = {
      {1280, 720, 32}, {2400, 1080, 32}, {720, 1280, 32}, {320, 180, 32}, {40, 30, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    AdCardLayout l = LayoutAdCard(c.w, c.h);
    const Rect& x = l.closeControl;
    EXPECT_TRUE(Inside(x, l.panel));
    EXPECT_GE(x.x, c.w / 2);
    EXPECT_LE(x.y + x.h, c.h / 2);
    EXPECT_GE(x.w, c.minSide);
    EXPECT_FLOAT_EQ(x.w, x.h);
    EXPECT_TRUE(Inside(l.message, l.panel));
    EXPECT_TRUE(Inside(l.progressTrack, l.panel));
    EXPECT_LT(l.titleAt.y, l.message.y) << "the title is above the message";
  }
}

TEST(AdLayout, CollapsedOrBrokenSizesStillGiveAFiniteLayout) {
  for (float bad : {0.0f, -5.0f, NAN, INFINITY}) {
    SCOPED_TRACE(bad);
    AdCardLayout l = LayoutAdCard(bad, bad);
    EXPECT_TRUE(std::isfinite(l.closeControl.x) && std::isfinite(l.closeControl.w));
    EXPECT_GT(l.closeControl.w, 0);
    Rect strip = LayoutBannerStrip(AdPosition::Bottom, bad, bad);
    EXPECT_TRUE(std::isfinite(strip.y) && strip.h > 0);
  }
}

}  // namespace
}  // namespace dash::test
