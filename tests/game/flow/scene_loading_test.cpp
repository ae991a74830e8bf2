/*
 * Checks what the player sees while scenes load: a LevelLoader filling a bar until the next scene
 * opens, a LoadingController passing from a loading scene to its target, and a LoadingScreen
 * singleton that outlives scene changes. Scenes are registered by index as builder functions,
 * which run when the scene is opened. The tests step frame by frame and watch the active index,
 * the bar's fill and which objects still exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/flow/level_loader.h"
#include "game/flow/loading_controller.h"
#include "game/flow/loading_screen.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

// Scene 0 is a menu with a LevelLoader, its hidden loading object and bar; scenes 1 and 2 are
// bare levels; scene 3 is a loading scene that moves on to scene 2.
class LoadingWorld : public ::testing::Test {
 protected:
  // The builder for scene 0 fills in loader and bar, so both are valid only after Load(0) and only
  // until another scene replaces it.
  void SetUp() override {
    world.rt().scenes().Set(0, "menu", [this](Runtime& rt) {
      GameObject& loadingScene = rt.CreateObject("LoadingScene");
      loadingScene.SetActive(false);
      loader = &rt.CreateObject("Loader").AddComponent<LevelLoader>();
      loader->LoadingScene = &loadingScene;
      bar = &rt.CreateObject("Bar", &loadingScene.transform()).AddComponent<Image>();
      bar->type = Image::Type::Filled;
      // A start value other than 0 makes the reset in LoadLevel visible.
      bar->fillAmount = 0.5f;
      loader->LoadingBar = bar;
    });
    world.rt().scenes().Set(1, "level one", [this](Runtime& rt) {
      ++levelOneBuilds;
      rt.CreateObject("LevelOne");
    });
    world.rt().scenes().Set(2, "level two", [](Runtime& rt) { rt.CreateObject("LevelTwo"); });
    world.rt().scenes().Set(3, "loading", [](Runtime& rt) {
      rt.CreateObject("Loading").AddComponent<LoadingController>();
    });
    world.Load(0);
    world.Step();
  }

  Runtime& rt() { return world.rt(); }

  SimWorld world;
  LevelLoader* loader = nullptr;
  Image* bar = nullptr;
  int levelOneBuilds = 0;
};

TEST_F(LoadingWorld, LevelLoaderShowsLoadingObjectAndFillsBarUntilSceneOneOpens) {
  GameObject* loadingScene = loader->LoadingScene;
  loader->LoadLevel();
  EXPECT_TRUE(loadingScene->activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount, 0) << "the bar starts empty, not where the scene left it";

  std::vector<float> fills;
  // Each fill is sampled before its step, so the first entry is the empty bar and the last is the
  // frame before the switch. The index check also stops the loop before loader and bar are used
  // after their scene is gone.
  for (int frame = 0; frame < 30 && rt().activeSceneIndex() == 0; ++frame) {
    fills.push_back(bar->fillAmount);
    if (frame == 1) loader->LoadLevel();  // an impatient second tap
    world.Step();
  }
  ASSERT_EQ(rt().activeSceneIndex(), 1);
  world.Step(10);
  EXPECT_EQ(levelOneBuilds, 1) << "scene one is loaded once";
  EXPECT_EQ(rt().Find("Loader"), nullptr);

  // With three samples, fills[1] lies between the empty first and the full last one; the assertion
  // also guards the indexing below.
  ASSERT_GE(fills.size(), 3u) << "a load slow enough to show the bar";
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
  // Progress stops at 0.9 when the scene is ready: the bar must read full, not 90%.
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
  EXPECT_GT(fills[1], 0.0f);
  EXPECT_LT(fills[1], 1.0f);
}

TEST_F(LoadingWorld, LevelLoaderToMissingSceneStaysAndSaysSo) {
  // No scene is registered under 9, so the loader must stay in scene 0 and leave its loading
  // object hidden.
  loader->levelIndex = 9;
  loader->LoadLevel();
  world.Step(10);
  EXPECT_EQ(rt().activeSceneIndex(), 0);
  EXPECT_FALSE(loader->LoadingScene->activeSelf());
}

// Scene 3 never sets nextScene, so this relies on the LoadingController's default target being
// scene 2.
TEST_F(LoadingWorld, LoadingSceneShowsForTheLoadThenMovesOnToSceneTwo) {
  world.Load(3);
  world.Step();
  EXPECT_EQ(rt().activeSceneIndex(), 3) << "the loading scene is seen while the load runs";
  int frames = 1;
  // The limit of 60 frames turns a load that never finishes into a failure instead of an endless
  // loop.
  while (rt().activeSceneIndex() == 3 && frames < 60) {
    world.Step();
    ++frames;
  }
  EXPECT_EQ(rt().activeSceneIndex(), 2);
  EXPECT_NE(rt().Find("LevelTwo"), nullptr);
  EXPECT_LT(frames, 60);
}

TEST_F(LoadingWorld, LoadingControllerWithMissingTargetStaysPut) {
  world.rt().scenes().Set(4, "broken loading", [](Runtime& rt) {
    rt.CreateObject("Loading").AddComponent<LoadingController>().nextScene = 12;
  });
  world.Load(4);
  world.Step(10);
  EXPECT_EQ(rt().activeSceneIndex(), 4);
}

// A LoadingScreen object with its image, made in whichever scene builds it.
GameObject& MakeLoadingScreen(Runtime& rt, const char* imageName) {
  GameObject& screen = rt.CreateObject("LoadingScreen");
  GameObject& image = rt.CreateObject(imageName, &screen.transform());
  screen.AddComponent<LoadingScreen>().loadingImage = &image;
  return screen;
}

TEST(LoadingScreenTest, FirstInstanceLivesOnAndASecondRemovesItselfLeavingTheImageHidden) {
  SimWorld world;
  // A Ref reads as false once its object is destroyed, so it can still be tested after the copy
  // has removed itself, where a raw pointer would dangle.
  Ref<GameObject> second;
  world.rt().scenes().Set(0, "first", [](Runtime& rt) { MakeLoadingScreen(rt, "FirstImage"); });
  world.rt().scenes().Set(
      1, "later", [&second](Runtime& rt) { second = &MakeLoadingScreen(rt, "SecondImage"); });
  EXPECT_FALSE(LoadingScreen::InstanceExists());
  world.Load(0);
  world.Step();
  ASSERT_TRUE(LoadingScreen::InstanceExists());
  LoadingScreen* first = LoadingScreen::instance.get();
  GameObject* firstImage = first->loadingImage;
  EXPECT_FALSE(firstImage->activeSelf()) << "hidden when created";

  // Shown before the second scene loads, so an image found hidden afterwards was hidden during
  // that load.
  LoadingScreen::show();
  EXPECT_TRUE(firstImage->activeSelf());

  world.Load(1);
  world.Step();
  EXPECT_EQ(LoadingScreen::instance.get(), first) << "the first survives the load";
  EXPECT_FALSE(second) << "the later copy removed itself";
  EXPECT_FALSE(firstImage->activeSelf()) << "and left the first one's image hidden";

  LoadingScreen::show();
  EXPECT_TRUE(firstImage->activeSelf()) << "the survivor still answers";
  LoadingScreen::hide();
  EXPECT_FALSE(firstImage->activeSelf());
}

// The static calls must tolerate a missing instance and must not create one.
TEST(LoadingScreenTest, ShowAndHideWithoutInstanceDoNothing) {
  SimWorld world;
  EXPECT_FALSE(LoadingScreen::InstanceExists());
  LoadingScreen::show();
  LoadingScreen::hide();
  EXPECT_FALSE(LoadingScreen::InstanceExists());
}

}  // namespace
}  // namespace dash::game
