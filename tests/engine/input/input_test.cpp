#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace dash::test {
namespace {

TEST(Input, KeysWentDownOnlyInTheFrameOfThePressAndRepeatsAreNotNewPresses) {
  Input in;
  in.QueueKeyDown(Key::Escape);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKey(Key::Escape));
  in.QueueKeyDown(Key::Escape);  // auto-repeat while held
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(Key::Escape));
  in.QueueKeyUp(Key::Escape);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp(Key::Escape));
  EXPECT_FALSE(in.GetKey(Key::Escape));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyUp(Key::Escape));
}

TEST(Input, APressAndReleaseArrivingInOneFrameStillGiveADownFrameThenAnUpFrame) {
  Input in;
  in.QueuePointerDown({100, 200});
  in.QueuePointerUp({100, 200});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.pointerDownPosition(), (Vec2{100, 200}));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(Input, QueuedTapSpansTwoFramesAndOnlyButtonZeroIsThePointer) {
  Input in;
  in.QueueTap({5, 6});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButtonDown(1));
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), (Vec2{5, 6}));
}

TEST(Input, ScreenSizeIsNeverZero) {
  Input in;
  in.SetScreenSize(0, -3);
  EXPECT_EQ(in.screenWidth(), 1);
  EXPECT_EQ(in.screenHeight(), 1);
}

}  // namespace
}  // namespace dash::test
