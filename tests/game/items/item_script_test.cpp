#include "game/items/item_script.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/view/camera.h"
#include "engine/view/particle_system.h"
#include "engine/view/sprite_renderer.h"
#include "game/enemies/enemy_move.h"
#include "game/items/item_fire_ball_script.h"
#include "game/items/strong_item_script.h"
#include "game/skills/special_effects_helper.h"
#include "tests/game/enemies/enemy_world.h"

namespace dash::test {
namespace {

// A burst that lasts long enough to be found after the hit.
Prefab Burst(const std::string& name) {
  return Prefab{name,
                [](GameObject& root) { root.AddComponent<ParticleSystem>().startLifetime = 5; }};
}

enum class Thrown { Kunai, Strong, FireBall };

class ThrowWorld : public EnemyWorld {
 public:
  ThrowWorld() {
    auto& effects = rt().CreateObject("Effects").AddComponent<game::SpecialEffectsHelper>();
    effects.hitEffect1 = Burst("Burst1");
    effects.enemyGetHitEffect2 = Burst("Burst2");
    effects.hitEffect3 = Burst("Burst3");
    effects.kunaiHitEffet = Burst("KunaiBurst");
  }

  // A blade leaving x 0 to the right at 10 units per second.
  GameObject& Throw(Thrown kind) {
    Runtime::BuildScope scope(rt());
    GameObject& o = rt().CreateObject("Thrown");
    o.set_tag("Kunai");
    o.AddComponent<Rigidbody2D>().set_isKinematic(true);
    o.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.1f}, Vec2{}, true);
    game::ItemScript* item = nullptr;
    switch (kind) {
      case Thrown::Kunai:
        item = &o.AddComponent<game::ItemScript>();
        break;
      case Thrown::Strong:
        item = &o.AddComponent<game::StrongItemScript>();
        break;
      case Thrown::FireBall:
        item = &o.AddComponent<game::ItemFireBallScript>();
        break;
    }
    item->moveSpeed = 10;
    return o;
  }

  // 1 when an object of that name exists (bursts are counted by name).
  int Made(const char* name) { return rt().Find(name) != nullptr ? 1 : 0; }
};

struct ThrowCase {
  const char* name;
  Thrown kind;
  bool kills;
  bool stopsEnemyMove;
  const char* burst;  // null: one of bursts 1 to 3
};

// Against health 2: a kunai is an ordinary blow (push-back), the strong blade and the fire ball
// kill at once and stop an assembled enemy's walk. Each blade is spent on its first enemy.
TEST(ThrownItem, KunaiPushesBackStrongItemsKill) {
  const ThrowCase cases[] = {
      {"kunai", Thrown::Kunai, false, false, "KunaiBurst"},
      {"strong blade", Thrown::Strong, true, true, nullptr},
      {"fire ball", Thrown::FireBall, true, true, "Burst1"},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThrowWorld e;
    game::Enemy& enemy = e.MakeEnemy(3, false, 2);
    enemy.moveSpeed = 0;
    auto& move = enemy.gameObject().AddComponent<game::EnemyMove>();
    Ref<GameObject> blade(e.Throw(c.kind));
    e.w.Seconds(0.5f);

    EXPECT_FALSE(blade);
    EXPECT_EQ(enemy.isDie, c.kills);
    EXPECT_EQ(enemy.health, c.kills ? 2 : 1);
    EXPECT_EQ(enemy.tag(), c.kills ? "Dissapear" : "Enemy");
    EXPECT_EQ(e.spawner->numberEnemyKilled, c.kills ? 1 : 0);
    EXPECT_EQ(move.enabled(), !c.stopsEnemyMove);
    if (c.burst) {
      EXPECT_TRUE(e.Made(c.burst));
    } else {
      EXPECT_EQ(e.Made("Burst1") + e.Made("Burst2") + e.Made("Burst3"), 1);
      EXPECT_FALSE(e.Made("KunaiBurst"));
    }
  }
}

// The dead are re-tagged, so a blade flies through a corpse into the next live enemy.
TEST(ThrownItem, FliesThroughTheDeadToTheNextLiveEnemy) {
  ThrowWorld e;
  game::Enemy& corpse = e.MakeEnemy(2);
  corpse.moveSpeed = 0;
  corpse.DyingBySkill();
  corpse.GetComponent<Rigidbody2D>()->set_isKinematic(true);
  game::Enemy& next = e.MakeEnemy(4);
  next.moveSpeed = 0;
  Ref<GameObject> blade(e.Throw(Thrown::Strong));
  e.w.Seconds(0.2f);
  EXPECT_TRUE(blade);  // passed the corpse at x 2
  e.w.Seconds(0.3f);
  EXPECT_FALSE(blade);
  EXPECT_TRUE(next.isDie);
  EXPECT_EQ(e.spawner->numberEnemyKilled, 2);
  EXPECT_EQ(e.TraceCount("\"enemy_died\""), 2);
}

TEST(ThrownItem, LeavingTheScreenRemovesIt) {
  ThrowWorld e;
  e.rt().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
  GameObject& blade = e.Throw(Thrown::Kunai);
  MeshBuilder shape;
  shape.Rectangle(-0.2f, -0.05f, 0.4f, 0.1f);
  blade.AddComponent<SpriteRenderer>(MakeSprite(shape.Build()));
  Ref<GameObject> handle(blade);
  e.w.Seconds(0.8f);  // x 8, still in view
  EXPECT_TRUE(handle);
  e.w.Seconds(0.5f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace dash::test
