/*
 * Checks the scene fade by looking at what reaches the screen: a recording backend keeps the drawn
 * rectangles, and those covering the whole viewport are taken as the shade. Initiate::Fade starts
 * a fader in the run scene, the shade darkens until it is opaque, the target scene loads, and the
 * fader lightens again and removes itself. The tests step the world frame by frame and cap their
 * loops, so a fade that gets stuck fails instead of hanging.
 */
#include "game/flow/fader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/view/render_system.h"
#include "game/flow/initiate.h"
#include "tests/game/flow/recording_backend.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;
using testing_flow::RectRecorder;

// A run scene (1) and the menu (0), drawn through a backend that keeps the frame's rectangles.
class FadeWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.rt().scenes().Set(0, "menu", [this](Runtime& rt) {
      ++menuBuilds;
      rt.CreateObject("Menu");
    });
    world.rt().scenes().Set(1, "run", [](Runtime& rt) { rt.CreateObject("Run"); });
    world.rt().System<RenderSystem>().SetBackend(&recorder);
    world.Load(1);
    world.Step();
  }
  // The recorder is declared after the world and so is destroyed before it. Detaching it here
  // keeps the render system from holding a pointer to a dead backend.
  void TearDown() override { world.rt().System<RenderSystem>().SetBackend(nullptr); }

  // The full-screen rectangles drawn in the last frame.
  std::vector<RectRecorder::DrawnRect> FullScreenRects() {
    std::vector<RectRecorder::DrawnRect> out;
    Rect view = world.rt().System<RenderSystem>().ViewportRect();
    for (const auto& r : recorder.rects) {
      // Exact comparison is intended: a rectangle that is offset from the viewport or differs in
      // size is not counted as the shade.
      if (r.rect.x == view.x && r.rect.y == view.y && r.rect.w == view.w && r.rect.h == view.h) {
        out.push_back(r);
      }
    }
    return out;
  }

  SimWorld world;
  RectRecorder recorder;
  int menuBuilds = 0;
};

TEST_F(FadeWorld, FadeToMenuDarkensLoadsTheMenuThenClearsAndRemovesItself) {
  const Color tint{0.2f, 0.4f, 0.6f, 1};
  Ref<Fader> fader = Initiate::Fade(0, tint, 1);
  ASSERT_TRUE(fader);
  EXPECT_TRUE(fader->start);
  EXPECT_EQ(fader->fadeScene, 0);
  EXPECT_FLOAT_EQ(fader->fadeDamp, 1);

  // Fading out: each frame the shade moves 1/60 of the way to 1.1, so after n frames it is
  // 1.1 - 1.1 * (59/60)^n and it takes 143 frames to reach 1.
  int frame = 0;
  while (world.rt().activeSceneIndex() == 1 && frame < 400) {
    world.Step();
    auto rects = FullScreenRects();
    ASSERT_EQ(rects.size(), 1u) << "frame " << frame;
    // The first pass expects 0, the second about 0.018, and pass 143 gives about 1.0006, which the
    // check below clips to 1.
    double expected = 1.1 - 1.1 * std::pow(59.0 / 60.0, frame);
    EXPECT_NEAR(rects[0].color.a, std::min(expected, 1.0), 1e-3) << "frame " << frame;
    EXPECT_FLOAT_EQ(rects[0].color.r, tint.r);
    EXPECT_FLOAT_EQ(rects[0].color.g, tint.g);
    EXPECT_FLOAT_EQ(rects[0].color.b, tint.b);
    ++frame;
  }
  ASSERT_EQ(world.rt().activeSceneIndex(), 0);
  EXPECT_EQ(menuBuilds, 1) << "the menu is loaded once";
  EXPECT_EQ(frame, 144) << "143 frames to opaque, the load lands at the next frame";
  EXPECT_EQ(world.rt().Find("Run"), nullptr);
  // The Ref turns false once its object is destroyed, so it tells whether the fader came through
  // the scene change.
  ASSERT_TRUE(fader) << "the fader survives its own load";
  EXPECT_TRUE(fader->isFadeIn);

  // Fading in over the menu: the shade only lightens until the fader is gone.
  float last = 2;
  int fadeInFrames = 0;
  while (fader && fadeInFrames < 400) {
    // Read before stepping, while the fader is known to be alive. After the Step that removes it
    // there may be no rectangle to look at.
    auto rects = FullScreenRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_LE(rects[0].color.a, last);
    last = rects[0].color.a;
    world.Step();
    ++fadeInFrames;
  }
  EXPECT_FALSE(fader) << "removed once clear";
  EXPECT_LT(fadeInFrames, 400);
  // One more frame, so that the recorded rectangles come from a frame drawn without the fader.
  world.Step();
  EXPECT_TRUE(FullScreenRects().empty());
  EXPECT_EQ(world.rt().activeSceneIndex(), 0);
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_NE(world.rt().Find("Menu"), nullptr);
}

TEST_F(FadeWorld, FadeRunsWhileTheGameIsPaused) {
  // With game time stopped, the fade can reach the load only if it does not depend on scaled time.
  Time::SetTimeScale(0);
  Initiate::Fade(0, Color{0, 0, 0, 1}, 3);
  int frames = 0;
  while (world.rt().activeSceneIndex() == 1 && frames < 400) {
    world.Step();
    ++frames;
  }
  // The time scale is static and would carry over into later tests. The checks come after this
  // line, and nothing above it can leave the test early.
  Time::SetTimeScale(1);
  EXPECT_EQ(world.rt().activeSceneIndex(), 0);
  EXPECT_EQ(menuBuilds, 1);
}

TEST_F(FadeWorld, FaderNotStartedDrawsNothing) {
  Fader& fader = world.rt().CreateObject("Idle").AddComponent<Fader>();
  world.Step(5);
  EXPECT_TRUE(FullScreenRects().empty());
  EXPECT_FLOAT_EQ(fader.alpha, 0);
}

TEST_F(FadeWorld, FadeToMissingSceneClearsAgainInsteadOfStayingDark) {
  // Only scenes 0 and 1 are registered, so the load of 17 cannot succeed. The run scene has to
  // stay active and the shade has to go away.
  Ref<Fader> fader = Initiate::Fade(17, Color{0, 0, 0, 1}, 6);
  world.Step(600);
  EXPECT_FALSE(fader);
  EXPECT_EQ(world.rt().activeSceneIndex(), 1);
  EXPECT_NE(world.rt().Find("Run"), nullptr);
  EXPECT_TRUE(FullScreenRects().empty());
}

TEST_F(FadeWorld, FasterDampReachesTheLoadSooner) {
  auto framesToLoad = [this](float damp) {
    world.Load(1);
    Initiate::Fade(0, Color{0, 0, 0, 1}, damp);
    int frames = 0;
    while (world.rt().activeSceneIndex() == 1 && frames < 1000) {
      world.Step();
      ++frames;
    }
    // These frames are not part of the count. They keep the first fade from overlapping the second
    // measurement.
    world.Step(600);  // let it clear and leave
    return frames;
  };
  int slow = framesToLoad(1);
  int fast = framesToLoad(4);
  EXPECT_LT(fast, slow);
  // Shows that the slow fade did not merely hit the cap of 1000. As fast is below slow, this
  // covers both measurements.
  EXPECT_LT(slow, 1000);
}

}  // namespace
}  // namespace dash::game
