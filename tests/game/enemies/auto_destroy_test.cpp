#include "game/enemies/auto_destroy.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/enemies/auto_destroy_script.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {
namespace {

struct OffscreenCase {
  const char* name;
  bool scriptVersion;
  bool dead;
  int killsAfter;  // the spawner's count once the body has left the screen
  bool removedByIt;
};

// The body is seen at x 0, then leaves the view (x within about +-8.9) to x 30.
TEST(OffscreenRemoval, CountsLiveEnemiesAndTheScriptVersionSkipsTheDead) {
  const OffscreenCase cases[] = {
      {"AutoDestroy, alive", false, false, 1, true},
      {"AutoDestroyScript, alive", true, false, 1, true},
      {"AutoDestroyScript, dead", true, true, 1, false},
      // The plain remover counts every body, so a dead one is counted twice.
      {"AutoDestroy, dead", false, true, 2, true},
  };
  for (const OffscreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld e;
    e.rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
    game::Enemy& enemy = e.MakeEnemy(0);
    enemy.moveSpeed = 0;
    MeshBuilder shape;
    shape.Rectangle(-0.5f, 0, 1, 2);
    enemy.gameObject().AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
    if (c.scriptVersion) {
      enemy.gameObject().AddComponent<game::AutoDestroyScript>();
    } else {
      enemy.gameObject().AddComponent<game::AutoDestroy>();
    }
    e.w.Step(2);
    if (c.dead) enemy.DyingBySkill();
    Ref<GameObject> body(enemy.gameObject());
    enemy.GetComponent<Rigidbody2D>()->set_isKinematic(true);
    enemy.transform().SetPosition({30, 0, 0});
    e.w.Step(2);
    EXPECT_EQ(e.spawner->numberEnemyKilled, c.killsAfter);
    EXPECT_EQ(static_cast<bool>(body), !c.removedByIt);
    EXPECT_EQ(e.TraceCount("\"how\":\"offscreen\""), c.scriptVersion && c.dead ? 0 : 1);
  }
}

}  // namespace
}  // namespace dash::test
