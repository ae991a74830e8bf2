/*
 * Runs SpecialEffectsHelper in a small simulated world and checks what it leaves in the scene:
 * burst copies, randomly drawn bursts and drop icons. Each test builds its own EffectsWorld, whose
 * prefabs carry distinct names, so a test learns which prefab was copied by looking up object
 * names in the runtime. Only the lifetime test advances time; in the others the copies are looked
 * at in the frame that made them.
 */
#include "game/skills/special_effects_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/runtime.h"
#include "engine/view/particle_system.h"
#include "tests/support/sim_world.h"

namespace dash::test {
namespace {

using game::SpecialEffectsHelper;

// The lambda captures the lifetime by value because it is stored in the returned Prefab and
// outlives this call.
Prefab Burst(const std::string& name, float lifetime = 0.5f) {
  return Prefab{name, [lifetime](GameObject& root) {
                  root.AddComponent<ParticleSystem>().startLifetime = lifetime;
                }};
}

Prefab Icon(const std::string& name) {
  return Prefab{name, [](GameObject&) {}};
}

class EffectsWorld {
 public:
  EffectsWorld() {
    helper = &w.rt().CreateObject("Effects").AddComponent<SpecialEffectsHelper>();
    // Burst numbers match the type numbers GenEffect takes, so type 4 is the kunai burst; the
    // GenEffect test relies on this.
    helper->hitEffect1 = Burst("Burst1");
    helper->enemyGetHitEffect2 = Burst("Burst2");
    helper->hitEffect3 = Burst("Burst3");
    helper->kunaiHitEffet = Burst("Burst4");
    helper->coin = Icon("CoinIcon");
    helper->kunai = Icon("KunaiIcon");
    helper->life = Icon("LifeIcon");
    helper->mana = Icon("ManaIcon");
    enemy = &w.rt().CreateObject("Enemy");
    // Height 2.5, depth 1 and the half turn all differ from what bursts (z -3) and drops (y 0.4,
    // no rotation) must end with, so a value wrongly kept from the enemy shows up.
    enemy->transform().SetPosition({3, 2.5f, 1});
    enemy->transform().SetEulerAngles({0, 180, 0});
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (GameObject* o : w.rt().FindGameObjectsWithTag("Untagged")) n += o->name() == name;
    return n;
  }

  SimWorld w;
  SpecialEffectsHelper* helper = nullptr;
  GameObject* enemy = nullptr;
};

TEST(SpecialEffects, FirstHelperOfTheSceneStaysTheInstance) {
  EffectsWorld e;
  auto& second = e.w.rt().CreateObject("More").AddComponent<SpecialEffectsHelper>();
  EXPECT_EQ(SpecialEffectsHelper::Instance.get(), e.helper);
  EXPECT_NE(SpecialEffectsHelper::Instance.get(), &second);
}

// A burst stands in front of the scene (z -3) on the "Effect" layer, keeps the given rotation
// and is gone after its start lifetime.
TEST(SpecialEffects, BurstCopyIsInFrontOnTheEffectLayerForItsLifetime) {
  EffectsWorld e;
  GameObject* copy =
      e.helper->instantiate(Burst("Long", 0.5f), {1, 2, 7}, Rotation::Euler(0, 180, 0));
  ASSERT_NE(copy, nullptr);
  // The Ref turns false once the copy is destroyed, whereas the raw pointer must not be used after
  // that.
  Ref<GameObject> burst(*copy);
  EXPECT_EQ(copy->transform().position(), (Vec3{1, 2, -3}));
  EXPECT_EQ(copy->transform().eulerAngles(), (Vec3{0, 180, 0}));
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->sortingLayerName, "Effect");
  // 0.45 s is just short of the 0.5 s lifetime, and 0.45 + 0.1 = 0.55 s is just past it.
  e.w.Seconds(0.45f);
  EXPECT_TRUE(burst);
  e.w.Seconds(0.1f);
  EXPECT_FALSE(burst);
  EXPECT_EQ(e.helper->instantiate(Prefab{}, {}, {}), nullptr);
}

TEST(SpecialEffects, GenEffectMakesTheBurstOfItsTypeOnly) {
  // Types 0 and 5 lie just outside the valid 1 to 4 and must make nothing, since no burst number
  // equals them.
  for (int type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    EffectsWorld e;
    e.helper->GenEffect(type, *e.enemy);
    for (int burst = 1; burst <= 4; ++burst) {
      GameObject* made = e.w.rt().Find("Burst" + std::to_string(burst));
      EXPECT_EQ(made != nullptr, burst == type) << burst;
      if (made) {
        EXPECT_EQ(made->transform().position(), (Vec3{3, 2.5f, -3}));
      }
    }
  }
}

TEST(SpecialEffects, RandomBurstIsOneOfTheFirstThreeNeverTheKunaiBurst) {
  EffectsWorld e;
  for (int i = 0; i < 300; ++i) e.helper->GenRandomEffect(*e.enemy);
  std::array<int, 5> made{};
  for (int burst = 1; burst <= 4; ++burst)
    made[burst] = e.CountNamed("Burst" + std::to_string(burst));
  EXPECT_EQ(made[1] + made[2] + made[3], 300);
  // An even draw gives about 100 each with a standard deviation near 8, so 60 leaves wide room for
  // chance.
  EXPECT_GT(made[1], 60);
  EXPECT_GT(made[2], 60);
  EXPECT_GT(made[3], 60);
  EXPECT_EQ(made[4], 0);
}

// Drops stand on the ground line below the body, unrotated, whatever the body's height.
TEST(SpecialEffects, DropsAreOnTheGroundLineUnrotated) {
  EffectsWorld e;
  const Vec3 body = e.enemy->transform().position();
  e.helper->GenCoin(body, 5);
  e.helper->GenKunai(body, 2);
  e.helper->GenLife(body, 1);
  e.helper->GenMana(body);
  for (const char* icon : {"CoinIcon", "KunaiIcon", "LifeIcon", "ManaIcon"}) {
    SCOPED_TRACE(icon);
    GameObject* made = e.w.rt().Find(icon);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), (Vec3{3, 0.4f, 1}));
    EXPECT_EQ(made->transform().eulerAngles(), (Vec3{0, 0, 0}));
  }
}

}  // namespace
}  // namespace dash::test
