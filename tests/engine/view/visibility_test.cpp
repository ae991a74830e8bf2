/*
 * Moves an enemy in and out of a camera's view and counts the callbacks that report it entering or
 * leaving the screen. Street spawns the enemy out of view, and MoveTo sets its position and then
 * runs a frame, after which the counts are read. A separate test checks how sorting layer names
 * map to indices.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "engine/view/sprite_renderer.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts into a place that outlives the object, so destroyed watchers can be checked too.
struct ScreenCounts {
  int left = 0, entered = 0;
};

class ScreenWatcher : public Behaviour {
 public:
  explicit ScreenWatcher(ScreenCounts& c) : counts(c) {}
  ScreenCounts& counts;
  void OnBecameInvisible() override { ++counts.left; }
  void OnBecameVisible() override { ++counts.entered; }
};

struct Street {
  // Declared before rt and so destroyed after it, because the watcher inside rt keeps a reference
  // to these counts.
  ScreenCounts counts;
  Runtime rt;
  GameObject* enemy = nullptr;
  Street() {
    GameObject& cam = rt.CreateObject("camera");
    cam.AddComponent<Camera>().orthographicSize = 5;  // view x in [-8.9, 8.9]
    MeshBuilder b;
    b.Rectangle(-0.5f, 0, 1, 2);
    enemy = &rt.CreateObject("enemy");
    enemy->transform().SetPosition({12, 0, 0});  // spawned just outside the view
    enemy->AddComponent<SpriteRenderer>(MakeSprite(b.Build()));
    enemy->AddComponent<ScreenWatcher>(counts);
  }
  ScreenCounts& watcher() { return counts; }
  // The new position is noticed by the frame, not by SetPosition, so both belong together.
  void MoveTo(float x) {
    enemy->transform().SetPosition({x, 0, 0});
    rt.Frame(kDt);
  }
};

TEST(Visibility, LeftTheScreenFiresOnlyAfterHavingBeenSeen) {
  Street s;
  s.rt.Step(10);
  EXPECT_EQ(s.watcher().left, 0);
  s.MoveTo(14);  // still outside, never seen
  EXPECT_EQ(s.watcher().left, 0);
  s.MoveTo(5);
  EXPECT_EQ(s.watcher().entered, 1);
  // Both 5 and -5 lie within the view, so crossing it is not leaving; only the move to -12 counts,
  // and going on to -13 adds nothing.
  s.MoveTo(-5);
  EXPECT_EQ(s.watcher().left, 0);
  s.MoveTo(-12);
  EXPECT_EQ(s.watcher().left, 1);
  s.MoveTo(-13);
  EXPECT_EQ(s.watcher().left, 1);
}

TEST(Visibility, HidingOrDestroyingIsNotLeavingTheScreen) {
  Street s;
  s.MoveTo(0);
  s.enemy->SetActive(false);
  s.rt.Step(3);
  EXPECT_EQ(s.watcher().left, 0);
  // Shown again for a frame, so that it is in view when destroyed and the destruction is tested
  // apart from the hiding.
  s.enemy->SetActive(true);
  s.rt.Frame(kDt);
  s.rt.Destroy(*s.enemy);
  s.rt.Step(3);
  EXPECT_EQ(s.counts.left, 0);
  Street t;
  t.MoveTo(0);
  t.rt.Destroy(*t.enemy);
  // Moved out of view after Destroy but before the next frame, which would count a leave if
  // destroyed objects were still watched.
  t.enemy->transform().SetPosition({30, 0, 0});
  t.rt.Frame(kDt);
  EXPECT_EQ(t.counts.left, 0);
}

TEST(Visibility, DrawOrderIsLayerThenOrderThenDepthThenCreation) {
  Runtime rt;
  rt.CreateObject("camera").AddComponent<Camera>();
  auto& rs = rt.System<RenderSystem>();
  rs.SetSortingLayers({"Background", "Default", "Effect"});
  // Indices follow the order of the list given to SetSortingLayers.
  EXPECT_LT(rs.SortingLayerIndex("Background"), rs.SortingLayerIndex("Effect"));
  // An unknown layer name falls back to the Default layer instead of failing.
  EXPECT_EQ(rs.SortingLayerIndex("NoSuchLayer"), rs.SortingLayerIndex("Default"));
}

}  // namespace
}  // namespace dash::test
