/*
 * Follows figures from state name to motion, from motion to posed mesh, and from mesh to drawn
 * triangles. Some tests question a rig directly; others put it beside an animator in a headless
 * world, play a state, advance time and read the pose or the triangle count. Meshes are compared
 * by address, so equal pointers mean a cached pose was reused rather than rebuilt. Looks are
 * compared by the hash of the style made from them. The last test drives the mesh cache alone,
 * where the order of requests decides which entry is dropped.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/view/camera.h"
#include "engine/view/render_system.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_rig.h"
#include "game/art/pose_mesh_cache.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_rig.h"
#include "tests/support/sim_world.h"

namespace dash::game::art {
namespace {

// One row of a lookup table: a state name and the motion and variant expected for it. The name is
// also streamed into failure messages, since the loop would not otherwise show which row failed.
struct MotionCase {
  const char* state;
  Motion motion;
  int variant;
};

TEST(FighterRig, ShowsEachStateWithItsMovement) {
  FighterRig rig;
  // Numbered attacks fit (n - 1) mod 4: Attack4 gives 3, and Attack7 gives 6 mod 4 = 2. A missing
  // number, a zero or trailing letters do not count as an attack and give idle, just as an unknown
  // name does.
  const MotionCase table[] = {{"Idle", Motion::kIdle, 0},        {"Move", Motion::kMove, 0},
                              {"Attack1", Motion::kAttack, 0},   {"Attack4", Motion::kAttack, 3},
                              {"Attack7", Motion::kAttack, 2},   {"Die", Motion::kDie, 0},
                              {"Throw", Motion::kThrow, 0},      {"FastMove", Motion::kFastMove, 0},
                              {"Defend", Motion::kDefend, 0},    {"Attack", Motion::kIdle, 0},
                              {"Attack0", Motion::kIdle, 0},     {"Attack2x", Motion::kIdle, 0},
                              {"Skill2", Motion::kCast, 0},      {"Appear", Motion::kAppear, 0},
                              {"SomethingNew", Motion::kIdle, 0}};
  for (const MotionCase& c : table) {
    auto got = rig.MotionFor(c.state);
    EXPECT_EQ(got.motion, c.motion) << c.state;
    EXPECT_EQ(got.variant, c.variant) << c.state;
  }
  // An explicit mapping must beat the default, which gave Skill2 the cast motion with variant 0 in
  // the table above.
  rig.SetMotion("Skill2", Motion::kAttack, 1);
  EXPECT_EQ(rig.MotionFor("Skill2").motion, Motion::kAttack);
  EXPECT_EQ(rig.MotionFor("Skill2").variant, 1);
}

TEST(WalkerRig, ShowsEachStateWithItsMovement) {
  WalkerRig rig;
  // Plain "Attack" is a strike here, although the fighter rig treats it as idle. PrepareAttack
  // shares that motion and is told apart only by variant 1.
  const MotionCase table[] = {{"Running", Motion::kRun, 0},   {"Idle", Motion::kGuard, 0},
                              {"Attack", Motion::kStrike, 0}, {"PrepareAttack", Motion::kStrike, 1},
                              {"Defend", Motion::kRecoil, 0}, {"Dying", Motion::kDying, 0},
                              {"Stun", Motion::kStun, 0},     {"Teleport", Motion::kVanish, 0},
                              {"Appear", Motion::kAppear, 0}, {"SkillAttack", Motion::kCast, 0},
                              {"Stop", Motion::kGuard, 0}};
  for (const MotionCase& c : table) {
    auto got = rig.MotionFor(c.state);
    EXPECT_EQ(got.motion, c.motion) << c.state;
    EXPECT_EQ(got.variant, c.variant) << c.state;
  }
}

// A fighter with its animator and rig in a headless world that counts drawn triangles.
struct Stage {
  // Owns the objects that the raw pointers below refer to, so those pointers must not be used
  // after the world is gone.
  test::SimWorld world;
  GameObject* fighter = nullptr;
  Animator* anim = nullptr;
  FighterRig* rig = nullptr;
  Stage() {
    world.rt().CreateObject("camera").AddComponent<Camera>();
    fighter = &world.rt().CreateObject("fighter");
    anim = &fighter->AddComponent<Animator>(FighterControllers::Make(4));
    rig = &MakeFighterRig(*fighter, FighterLook::Preset(1));
    // One step runs before a test looks at the rig, so the checks start from a stage that has
    // already been updated.
    world.Step(1);
  }
  // Reading the count also advances the world by a step, so a call between two timed checks shifts
  // the animation slightly.
  int Triangles() {
    world.Step(1);
    return world.render->Stats().triangles;
  }
};

TEST(FighterRig, FollowsTheAnimatorFromPoseToPose) {
  Stage s;
  int idle = s.Triangles();
  EXPECT_GT(idle, 200);
  s.anim->Play("Attack1");
  s.world.Step(1);
  EXPECT_LT(s.rig->CurrentPose().slash, 0) << "no arc before the blow";
  // The attack length times the blow's fraction of it gives the time of the blow. The step already
  // taken after Play puts the sample just past that point, not before it.
  s.world.Seconds(FighterTimings{}.attack * FighterTimings{}.attackBlow);
  FigurePose blow = s.rig->CurrentPose();
  EXPECT_GE(blow.slash, 0) << "the arc shows at the blow";
  EXPECT_NE(s.Triangles(), idle);
  // A further second is meant to carry the attack past its end, where the animator holds the final
  // frame.
  s.world.Seconds(1);
  EXPECT_LT(s.rig->CurrentPose().slash, 0) << "the held last frame has no arc";
  // Switched off (a flicker), it draws nothing.
  s.rig->set_enabled(false);
  EXPECT_EQ(s.Triangles(), 0);
}

TEST(FighterRig, BuildsEachMomentOnceAndSharesItBetweenLookAlikes) {
  Stage s;
  // The references are kept across later calls, so these address checks also rely on the pose
  // staying in the cache meanwhile.
  const Mesh& a = s.rig->PoseMesh("Move", 0.5f, 0.3f);
  const Mesh& b = s.rig->PoseMesh("Move", 0.5f, 0.3f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &s.rig->PoseMesh("Move", 0.0f, 0.3f));
  // A second rig with an equal look must get the very same mesh, which shows that the cache is
  // shared between rigs and keyed by look as well as by moment.
  FighterRig twin(FighterLook::Preset(1));
  EXPECT_EQ(&twin.PoseMesh("Move", 0.5f, 0.3f), &a);
  FighterRig other(FighterLook::Preset(2));
  EXPECT_NE(&other.PoseMesh("Move", 0.5f, 0.3f), &a);
  // Looping states wrap: one and a half passes is the middle of a pass.
  EXPECT_EQ(&s.rig->PoseMesh("Move", 1.5f, 0.3f), &a);
}

TEST(WalkerRig, KeepsOneBoxThroughEveryStateAndVanishesAtTheEndOfDying) {
  test::SimWorld world;
  world.rt().CreateObject("camera").AddComponent<Camera>();
  GameObject& enemy = world.rt().CreateObject("enemy");
  auto& anim = enemy.AddComponent<Animator>(WalkerControllers::Make());
  auto& rig = MakeWalkerRig(enemy, 3);
  world.Step(1);
  WorldBounds first;
  // Asserted rather than expected, because the loop compares later boxes with this one and would
  // be meaningless without it.
  ASSERT_TRUE(rig.Bounds(first));
  // Dying has to come last: the checks after the loop go on from that state, first while the
  // figure is still visible and then after it has vanished.
  for (const char* state : {"Attack", "Stun", "Dying"}) {
    anim.Play(state);
    world.Seconds(0.3f);
    WorldBounds now;
    ASSERT_TRUE(rig.Bounds(now)) << state;
    EXPECT_EQ(now.min, first.min) << state;
    EXPECT_EQ(now.max, first.max) << state;
  }
  world.Step(1);
  EXPECT_GT(world.render->Stats().triangles, 0);
  world.Seconds(2);
  // The mesh is empty at the end of the pass (1.0) but not halfway through (0.5), so the figure
  // disappears only late in the state.
  EXPECT_TRUE(rig.PoseMesh("Dying", 1.0f, WalkerTimings{}.dying).Empty());
  EXPECT_FALSE(rig.PoseMesh("Dying", 0.5f, WalkerTimings{}.dying).Empty());
  world.Step(1);
  EXPECT_EQ(world.render->Stats().triangles, 0) << "gone while it waits to be removed";
  WorldBounds last;
  EXPECT_TRUE(rig.Bounds(last)) << "still counts as on screen, so no leave-the-screen hook";
}

TEST(WalkerRig, TheBossStandInIsBiggerThanAFootSoldier) {
  WalkerRig soldier(WalkerLook::ForType(1)), boss(WalkerLook::ForType(10));
  // Both figures are taken at the same moment of the same state, so the height difference comes
  // from the look and not from the pose.
  const MeshBounds& s = soldier.PoseMesh("Idle", 0).Bounds();
  const MeshBounds& b = boss.PoseMesh("Idle", 0).Bounds();
  EXPECT_GT(b.Height(), s.Height() * 1.2f);
  EXPECT_TRUE(WalkerLook::ForType(10).aura);
  EXPECT_TRUE(WalkerLook::ForType(10).armour);
}

TEST(WalkerLook, TenTypesLookDifferentAndUnknownCodesFallBackToTheFirst) {
  for (int a = 1; a <= 10; ++a) {
    // Starting at a + 1 visits each pair once, 45 in total, and never compares a type with itself.
    for (int b = a + 1; b <= 10; ++b) {
      EXPECT_NE(FigureStyle::From(WalkerLook::ForType(a)).Hash(),
                FigureStyle::From(WalkerLook::ForType(b)).Hash())
          << a << " and " << b;
    }
  }
  // Codes just below the range and far above it both give the look of type 1.
  EXPECT_EQ(FigureStyle::From(WalkerLook::ForType(0)).Hash(),
            FigureStyle::From(WalkerLook::ForType(1)).Hash());
  EXPECT_EQ(FigureStyle::From(WalkerLook::ForType(42)).Hash(),
            FigureStyle::From(WalkerLook::ForType(1)).Hash());
}

TEST(FighterLook, PresetsDifferAcrossTheRosterAndWrap) {
  int distinct = 0;
  for (int a = 0; a < 40; ++a) {
    bool unique = true;
    for (int b = 0; b < 40; ++b) {
      if (a != b && FigureStyle::From(FighterLook::Preset(a)).Hash() ==
                        FigureStyle::From(FighterLook::Preset(b)).Hash()) {
        unique = false;
      }
    }
    // Adds one only when no other preset has the same hash. A single matching pair would lower the
    // total by two, to 38.
    distinct += unique;
  }
  EXPECT_EQ(distinct, 40);
  // Preset 41 wraps round the 40 entries to preset 1.
  EXPECT_EQ(FigureStyle::From(FighterLook::Preset(41)).Hash(),
            FigureStyle::From(FighterLook::Preset(1)).Hash());
}

}  // namespace
}  // namespace dash::game::art

namespace dash::game::art {
namespace {

TEST(Portraits, StandOnTheirOriginAndFaceTheirSide) {
  Sprite fighter = FighterPortrait(FighterLook::Preset(0));
  Sprite walker = WalkerPortrait(WalkerLook::ForType(5));
  const MeshBounds& f = fighter->Bounds();
  const MeshBounds& w = walker->Bounds();
  EXPECT_NEAR(f.min_y, 0, 0.1f);
  EXPECT_GT(f.max_y, 1.8f);
  // Weapons are held out in front.
  EXPECT_GT(f.max_x, -f.min_x);
  EXPECT_LT(w.min_x, -w.max_x);
}

}  // namespace
}  // namespace dash::game::art

namespace dash::game::art {
namespace {

TEST(PoseMeshCache, KeepsTheRecentPosesAndRebuildsOnlyWhatWasLetGo) {
  PoseMeshCache cache;
  int builds = 0;
  // Returns the address of the cached mesh and counts how often the builder runs. The key is
  // stored as the x of the only vertex, so a mesh shows which key it was built for.
  auto get = [&](std::uint64_t key) {
    return &cache.Get(key, [&] {
      ++builds;
      Mesh m;
      m.AddVertex({static_cast<float>(key), 0, Color::White()});
      return m;
    });
  };
  // Fills the cache exactly, leaving key 0 as the least recently used. Key 1000 must lie outside
  // this range for the later request to be a miss.
  for (std::uint64_t k = 0; k < PoseMeshCache::kCapacity; ++k) get(k);
  EXPECT_EQ(builds, static_cast<int>(PoseMeshCache::kCapacity));
  get(0);     // used again: now the most recent
  get(1000);  // full: lets go of the least recent, key 1
  EXPECT_EQ(cache.size(), PoseMeshCache::kCapacity);
  int before = builds;
  EXPECT_EQ(get(0)->Vertices()[0].x, 0);
  EXPECT_EQ(builds, before) << "key 0 was kept";
  // Must come after the check of key 0, since rebuilding key 1 in a full cache pushes out another
  // entry.
  EXPECT_EQ(get(1)->Vertices()[0].x, 1);
  EXPECT_EQ(builds, before + 1) << "key 1 was let go and built again";
}

}  // namespace
}  // namespace dash::game::art
