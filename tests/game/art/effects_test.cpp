/*
 * Checks the effects, badges, icons and interface pictures by measuring them instead of comparing
 * images. Bursts are instantiated in a simulated world and sampled through ParticlesAt, which
 * gives the particles at a chosen moment, while the render statistics tell whether anything is
 * still drawn. Badges, icons and panels are judged by their mesh bounds, and the buttons and bars
 * by clicking them and reading their components. The reduced motion switch is one setting shared
 * by the whole process, so each test that turns it on turns it off again before it goes on.
 */
#include "game/art/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "engine/view/particle_system.h"
#include "game/art/blast_painter.h"
#include "game/art/drop_icons.h"
#include "game/art/gate_impact.h"
#include "game/art/pop_badge.h"
#include "game/art/teleport_flash.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/data/player_settings.h"
#include "tests/support/sim_world.h"

namespace dash::game::art {
namespace {

struct BurstCase {
  const char* name;
  // A function pointer carries no default arguments, so calls through `make` must pass the height,
  // although HitBurst1() and the others can be called without one.
  Prefab (*make)(float);
};

const BurstCase kBursts[] = {{"HitBurst1", HitBurst1},
                             {"HitBurst2", HitBurst2},
                             {"HitBurst3", HitBurst3},
                             {"KunaiHitBurst", KunaiHitBurst}};

TEST(HitBursts, PlayOnceOnTheEffectLayerAndEndWithTheFirstSystemsLifetime) {
  for (const BurstCase& c : kBursts) {
    test::SimWorld world;
    world.rt().CreateObject("camera").AddComponent<Camera>();
    GameObject& copy = world.rt().Instantiate(c.make(kBurstHeight), {2, 0, -3});
    auto systems = copy.GetComponents<ParticleSystem>();
    ASSERT_GE(systems.size(), 2u) << c.name;
    // GetComponent gives the first system, whose lifetime stands for the whole burst. The loop
    // below proves this by checking that no other system outlasts it.
    const float lifetime = copy.GetComponent<ParticleSystem>()->startLifetime;
    for (ParticleSystem* p : systems) {
      EXPECT_EQ(p->sortingLayerName, "Effect") << c.name;
      EXPECT_LE(p->startLifetime, lifetime) << c.name << ": the first system lasts longest";
    }
    world.Step(1);
    // The burst leaves from the chest of a figure standing on the copy's origin.
    for (const auto& q : systems[0]->ParticlesAt(0)) {
      // The copy stands at y = 0, so the height of a particle at time 0 is the burst height
      // itself, give or take the 0.13 by which the starting points may scatter.
      EXPECT_NEAR(q.position.y, kBurstHeight, 0.13f) << c.name;
    }
    EXPECT_GT(world.render->Stats().meshes, 0) << c.name;
    // Goes just past the end of the longest system; the further step makes the statistics describe
    // a frame drawn after that.
    world.Seconds(lifetime + 0.05f);
    world.Step(1);
    EXPECT_EQ(world.render->Stats().meshes, 0) << c.name << " draws nothing once over";
  }
}

// What a burst throws in its first moments: its particles, how fast the fastest flies, and the
// flashes among them (a large still glow standing where the burst starts).
struct BurstLook {
  float lifetime = 0;
  int particles = 0, flashes = 0;
  float fastest = 0;
};

// Each look gets a world of its own, so nothing is left over from the one before and the burst
// starts under the reduced motion setting in force at the call.
BurstLook LookOf(const Prefab& burst) {
  test::SimWorld world;
  world.rt().CreateObject("camera").AddComponent<Camera>();
  GameObject& copy = world.rt().Instantiate(burst, {0, 0, 0});
  world.Step(1);
  BurstLook look;
  look.lifetime = copy.GetComponent<ParticleSystem>()->startLifetime;
  for (ParticleSystem* p : copy.GetComponents<ParticleSystem>()) {
    for (const auto& q : p->ParticlesAt(0.02f)) {
      // ParticlesAt also lists particles that are not alive at that moment, and those must not
      // count.
      if (!q.alive) continue;
      ++look.particles;
      const float speed = std::hypot(q.velocity.x, q.velocity.y);
      look.fastest = std::max(look.fastest, speed);
      const bool still = speed < 0.01f;
      // A flash has to be still, at least 0.2 in size and not part of a ring. A spark of size 0.3
      // flying at speed 4 is no flash, and neither is a still ring of size 1.
      if (still && q.size >= 0.2f && p->shape != ParticleSystem::Shape::kRing) ++look.flashes;
    }
  }
  return look;
}

TEST(HitBursts, ReducedMotionDropsEveryFlashAndSoftensTheRestButLastsAsLong) {
  struct Case {
    const char* name;
    Prefab burst;
  };
  // The prefabs are made once, before the setting is switched, and both looks use the same one.
  // Reduced motion must therefore take effect when a copy is created or played; reading it while
  // the prefab is being made would make the two looks equal.
  const Case cases[] = {{"HitBurst1", HitBurst1()},         {"HitBurst2", HitBurst2()},
                        {"HitBurst3", HitBurst3()},         {"KunaiHitBurst", KunaiHitBurst()},
                        {"TeleportFlash", TeleportFlash()}, {"GateImpact", GateImpact()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSettings::Current().reducedMotion = false;
    const BurstLook usual = LookOf(c.burst);
    PlayerSettings::Current().reducedMotion = true;
    const BurstLook calm = LookOf(c.burst);
    PlayerSettings::Current().reducedMotion = false;
    EXPECT_GT(usual.flashes, 0);
    EXPECT_EQ(calm.flashes, 0);
    EXPECT_GT(calm.particles, 0);
    EXPECT_LT(calm.particles, usual.particles);
    EXPECT_LT(calm.fastest, usual.fastest);
    // The length must not change, because the first system's lifetime tells how long the effect
    // lasts.
    EXPECT_FLOAT_EQ(calm.lifetime, usual.lifetime);
  }
}

// The explosions' painted white flash is gone too: no near-white in the blast's first moment.
TEST(HitBursts, ReducedMotionPaintsTheBlastWithoutItsWhiteFlash) {
  // Paints the same moment of the same blast with the setting on or off and counts its near-white
  // vertices. The setting is restored straight after painting, before the mesh is looked at.
  auto whiteVertices = [](bool calm) {
    PlayerSettings::Current().reducedMotion = calm;
    MeshBuilder b;
    BlastPainter::Paint(b, 0.05f, 0.8f, 1.6f, Color::Transparent());
    PlayerSettings::Current().reducedMotion = false;
    int white = 0;
    const Mesh mesh = b.Build();
    for (const MeshVertex& v : mesh.Vertices()) {
      // Each comparison adds 0 or 1. All three channels must be above 0.97, so a pale yellow of
      // (1, 1, 0.9) does not count, nor does white that is more than half transparent.
      white += v.color.r > 0.97f && v.color.g > 0.97f && v.color.b > 0.97f && v.color.a > 0.5f;
    }
    return white;
  };
  EXPECT_GT(whiteVertices(false), 0);
  EXPECT_EQ(whiteVertices(true), 0);
}

TEST(HitBursts, TheThreeRandomBurstsLookDifferent) {
  test::SimWorld world;
  // Sums a burst up as the shape and 8-bit start colour of each system, in component order. Sizes,
  // speeds and counts are left out, so two bursts that differed in those alone would be reported
  // as alike.
  auto signature = [&](const BurstCase& c) {
    GameObject& copy = world.rt().Instantiate(c.make(kBurstHeight));
    std::vector<std::tuple<int, std::uint8_t, std::uint8_t, std::uint8_t>> sig;
    for (ParticleSystem* p : copy.GetComponents<ParticleSystem>()) {
      sig.emplace_back(static_cast<int>(p->shape), p->startColor.R8(), p->startColor.G8(),
                       p->startColor.B8());
    }
    return sig;
  };
  auto a = signature(kBursts[0]), b = signature(kBursts[1]), c = signature(kBursts[2]);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
}

TEST(MissBadge, PopsFadesAndCallsDisableAtTheEnd) {
  auto c = MissBadgeController();
  ASSERT_EQ(c->defaultState, "Pop");
  const AnimationClip& clip = c->states[static_cast<size_t>(c->FindState("Pop"))].clip;
  EXPECT_FALSE(clip.loop);
  ASSERT_EQ(clip.events.size(), 1u);
  EXPECT_EQ(clip.events[0].function, "Disable");
  // Disable has to come at the very end; any earlier and the badge would vanish before its fade is
  // over.
  EXPECT_FLOAT_EQ(clip.events[0].time, clip.length);
  // The badge swells past its full size and settles back to exactly 1, stays opaque at first and
  // has faded to nothing at 1.
  EXPECT_GT(PopBadge::ScaleAt(0.16f), 1.1f);
  EXPECT_FLOAT_EQ(PopBadge::ScaleAt(0.5f), 1);
  EXPECT_FLOAT_EQ(PopBadge::AlphaAt(0.3f), 1);
  EXPECT_FLOAT_EQ(PopBadge::AlphaAt(1), 0);
}

TEST(MissBadge, ReadsTheSameWayWhenTheFighterTurns) {
  test::SimWorld world;
  GameObject& fighter = world.rt().CreateObject("fighter");
  GameObject& marker = world.rt().CreateObject("miss", &fighter.transform());
  marker.transform().SetLocalPosition({0.5f, 2.5f, 0});
  MakeMissBadge(marker);
  auto* badge = marker.GetComponent<PopBadge>();
  ASSERT_NE(marker.GetComponent<Animator>(), nullptr);
  world.Step(1);
  WorldBounds facingRight;
  ASSERT_TRUE(badge->Bounds(facingRight));
  // No step follows the turn, so Bounds must work from the transform as it stands now and not from
  // the last frame.
  fighter.transform().SetEulerAngles({0, 180, 0});
  WorldBounds facingLeft;
  ASSERT_TRUE(badge->Bounds(facingLeft));
  // The badge sits on the other side of the fighter but is the same picture, not its mirror.
  EXPECT_NEAR(facingLeft.center().x, -facingRight.center().x, 1e-4f);
  EXPECT_NEAR(facingLeft.size().x, facingRight.size().x, 1e-4f);
  const MeshBounds& pic = MissBadgeSprite()->Bounds();
  // The sum of both edges is twice the distance of the middle from the origin, so this lets the
  // picture sit less than 0.1 to the right.
  EXPECT_LT(pic.min_x + pic.max_x, 0.2f) << "the badge is centred on its object";
}

TEST(Pictures, EveryIconIsCentredAndFitsItsBox) {
  const Sprite icons[] = {CoinIcon(),       KunaiIcon(),     HeartIcon(),      ManaPotionIcon(),
                          PauseIcon(),      PlayIcon(),      HomeIcon(),       ReplayIcon(),
                          LivesIcon(),      VideoIcon(),     StarIcon(),       LockIcon(),
                          ShopIcon(),       SoundIcon(true), SoundIcon(false), MusicIcon(true),
                          MusicIcon(false), ArrowIcon(true), ArrowIcon(false), CorrectIcon(),
                          WrongIcon()};
  for (size_t i = 0; i < std::size(icons); ++i) {
    ASSERT_TRUE(icons[i] && !icons[i]->Empty()) << i;
    const MeshBounds& b = icons[i]->Bounds();
    // Takes the edge farthest from the origin, so every icon fits a square reaching 0.6 each way.
    // An icon from -0.4 to 0.5 passes this and the next check, its edges adding up to 0.1.
    EXPECT_LE(std::max({-b.min_x, b.max_x, -b.min_y, b.max_y}), 0.6f) << i;
    EXPECT_LT(std::abs(b.min_x + b.max_x), 0.2f) << i;
  }
  EXPECT_NE(ArrowIcon(true), ArrowIcon(false));
  EXPECT_NE(SoundIcon(true), SoundIcon(false));
  const MeshBounds& k = ThrownKunai()->Bounds();
  EXPECT_GT(k.max_x, 0.4f) << "the thrown kunai points along +x";
}

TEST(UiStyle, PicturesAreMadeAtTheSizeTheyAreShown) {
  Sprite panelPic = UiStyle::Panel({600, 380}), roundPic = UiStyle::RoundButton(120),
         fillPic = UiStyle::BarFill({300, 30});
  const MeshBounds& panel = panelPic->Bounds();
  EXPECT_NEAR(panel.Width(), 600, 0.5f);
  EXPECT_NEAR(panel.Height(), 380, 0.5f);
  const MeshBounds& round = roundPic->Bounds();
  // The round button is narrower than the size asked for, 112.8 for 120, yet its top still reaches
  // 60, half that size.
  EXPECT_NEAR(round.Width(), 120 * 0.94f, 1);
  EXPECT_NEAR(round.max_y, 60, 1);
  const MeshBounds& fill = fillPic->Bounds();
  EXPECT_NEAR(fill.min_x, 0, 0.01f) << "fills grow from their left edge";
  EXPECT_NEAR(fill.Width(), 300, 0.5f);
  // Silly sizes still give a picture.
  EXPECT_FALSE(UiStyle::Panel({-5, 0})->Empty());
}

TEST(UiStyle, IconButtonsClickAndHealthBarsFillFromTheLeft) {
  test::SimWorld world;
  GameObject& canvas = world.rt().CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  GameObject& pause =
      UiStyle::IconButton(world.rt(), canvas.transform(), {1, 1}, {-20, -20}, 90, PauseIcon());
  int clicks = 0;
  pause.GetComponent<Button>()->AddListener([&] { ++clicks; });
  GameObject* fill = nullptr;
  GameObject& bar =
      UiStyle::HealthBar(world.rt(), canvas.transform(), {0, 1}, {20, -20}, {300, 36}, &fill);
  GameObject& ok =
      UiStyle::CaptionButton(world.rt(), canvas.transform(), {0.5f, 0.5f}, {0, 0}, {220, 80}, "OK");
  world.Step(1);
  world.Click(pause);
  EXPECT_EQ(clicks, 1);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(&fill->transform().parent()->gameObject(), &bar);
  auto* fillImage = fill->GetComponent<Image>();
  EXPECT_EQ(fillImage->type, Image::Type::Filled);
  EXPECT_EQ(fillImage->fillMethod, Image::FillMethod::Horizontal);
  // A fill that took pointer hits could catch clicks meant for what lies beneath it.
  EXPECT_FALSE(fillImage->raycastTarget);
  UiRect r = pause.GetComponent<RectTransform>()->WorldRect();
  // Anchored to the top right corner with an offset of -20, the button ends at 1260 on the 1280
  // wide screen and, being 90 wide, starts at 1170.
  EXPECT_NEAR(r.x + r.w, 1280 - 20, 0.01f);
  EXPECT_NEAR(r.w, 90, 0.01f);
  EXPECT_NE(ok.GetComponent<Button>(), nullptr);
}

}  // namespace
}  // namespace dash::game::art
