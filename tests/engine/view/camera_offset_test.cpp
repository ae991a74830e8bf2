// The camera's draw offset moves the picture and nothing else: what the camera sees, and where a
// tap lands in the world, stay at its own position.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/view/camera.h"

namespace dash {
namespace {

TEST(CameraDrawOffset, MovesThePictureButNotTheViewOrTheTaps) {
  Runtime rt;
  GameObject& o = rt.CreateObject("camera");
  o.transform().SetPosition({3, 2, -10});
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographicSize = 4;
  const WorldBounds view = camera.ViewBounds();
  const Vec3 tapped = camera.ScreenToWorldPoint({200, 300}, 1280, 720);
  const Affine2D still = camera.WorldToPixels(1280, 720);

  camera.drawOffset = {0.5f, -0.25f};
  const Affine2D shaken = camera.WorldToPixels(1280, 720);
  // The picture is drawn as if the camera stood at its place plus the offset...
  const Point centre = shaken.Apply({3.5f, 1.75f});
  EXPECT_NEAR(centre.x, 640, 1e-3f);
  EXPECT_NEAR(centre.y, 360, 1e-3f);
  // ...by a plain shift of every point, 90 pixels a unit here.
  for (Point p : {Point{0, 0}, Point{3, 2}, Point{-7, 5}}) {
    const Point a = still.Apply(p), b = shaken.Apply(p);
    EXPECT_NEAR(b.x - a.x, -0.5f * 90, 1e-3f);
    EXPECT_NEAR(b.y - a.y, -0.25f * 90, 1e-3f);
  }
  // ...while the view, and so visibility, and the taps stay put.
  EXPECT_EQ(camera.ViewBounds().min.x, view.min.x);
  EXPECT_EQ(camera.ViewBounds().max.y, view.max.y);
  const Vec3 tappedShaken = camera.ScreenToWorldPoint({200, 300}, 1280, 720);
  EXPECT_EQ(tappedShaken.x, tapped.x);
  EXPECT_EQ(tappedShaken.y, tapped.y);
}

}  // namespace
}  // namespace dash
