/*
 * Builds the hit bursts as prefabs and the miss marker as a sprite with a small animator. A burst
 * function only packs up a recipe: its lambda runs when a copy is made, adds one ParticleSystem
 * per part, tunes it, and finishes with SoftenBurst and Raise. The part with the longest start
 * lifetime is added first in each recipe, because the copy's life is read from the first system.
 * The miss badge is drawn once and shared, while its controller is made anew on each call.
 */
#include "game/art/effects.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/view/particle_system.h"
#include "game/art/pop_badge.h"
#include "game/art/reduced_motion.h"
#include "game/art/shape_kit.h"

namespace dash::game::art {
namespace {

using Shape = ParticleSystem::Shape;

// Adds a new system on every call, so the order of the calls is the order of the components on
// root. Only the common settings are passed in; the returned reference lets the recipe set drag,
// gravity, jitter and the rest. Recipes go on using earlier references after adding more parts, so
// they must stay valid while components are added.
ParticleSystem& Burst(GameObject& root, Shape shape, int count, float lifetime, float minSpeed,
                      float maxSpeed, float startSize, float endSize, Color from, Color to) {
  auto& p = root.AddComponent<ParticleSystem>();
  p.sortingLayerName = "Effect";
  p.shape = shape;
  p.count = count;
  p.startLifetime = lifetime;
  p.minSpeed = minSpeed;
  p.maxSpeed = maxSpeed;
  p.startSize = startSize;
  p.endSize = endSize;
  p.startColor = from;
  p.endColor = to;
  return p;
}

// Every part of a burst leaves from `height` above the copy's origin.
void Raise(GameObject& root, float height) {
  // Reaches only the systems already on root, so it has to run after the last Burst call.
  for (ParticleSystem* p : root.GetComponents<ParticleSystem>()) p->emitOffset = {0, height};
}

}  // namespace

// height is captured by value because the lambda runs later, when this function has long returned.
Prefab HitBurst1(float height) {
  return {"HitBurst1", [height](GameObject& root) {
            // Sparks first: the longest-lived part, which the copy's lifetime is read from.
            auto& sparks = Burst(root, Shape::kSpark, 16, 0.45f, 4, 10, 0.045f, 0.015f,
                                 Color::Hex(0xF2FBFF), Color::Hex(0x6FC8FF).WithAlpha(0));
            sparks.drag = 5;
            sparks.gravity = 5;
            sparks.sparkStretch = 0.05f;
            // Two very fast streaks within a narrow spread round 35 degrees read as the line of
            // the slash. They last 0.16 s against the sparks' 0.45 s.
            auto& cut = Burst(root, Shape::kSpark, 2, 0.16f, 15, 18, 0.09f, 0.02f, Color::White(),
                              Color::Hex(0xBFE9FF).WithAlpha(0));
            cut.directionDegrees = 35;
            cut.spreadDegrees = 8;
            cut.drag = 14;
            cut.sparkStretch = 0.045f;
            cut.lifetimeJitter = 0;
            // A single star with no speed stays in place and shrinks from 0.6 to 0.1. With one
            // particle, any jitter would make the whole flash differ from hit to hit, so both
            // jitters are off.
            auto& flash = Burst(root, Shape::kStar, 1, 0.18f, 0, 0, 0.6f, 0.1f, Color::White(),
                                Color::Hex(0x9EDCFF).WithAlpha(0));
            flash.lifetimeJitter = 0;
            flash.sizeJitter = 0;
            FlashPart(flash);
            SoftenBurst(root);
            Raise(root, height);
          }};
}

Prefab HitBurst2(float height) {
  return {"HitBurst2", [height](GameObject& root) {
            // The embers live 0.5 s, longer than the star (0.24 s), the ring (0.22 s) and the core
            // (0.16 s), so they must stay the first part.
            auto& embers = Burst(root, Shape::kCircle, 12, 0.5f, 2, 5.5f, 0.085f, 0,
                                 Color::Hex(0xFFC15E), Color::Hex(0xD7263D).WithAlpha(0));
            embers.gravity = 6;
            embers.drag = 2.5f;
            embers.emitRadius = 0.12f;
            auto& star = Burst(root, Shape::kStar, 1, 0.24f, 0, 0, 0.8f, 0.25f,
                               Color::Hex(0xFF7A2F), Color::Hex(0xFF2A2A).WithAlpha(0));
            star.lifetimeJitter = 0;
            star.sizeJitter = 0;
            // The pale core is about half the star's size and ends before it, so the centre turns
            // from near white to orange.
            auto& core = Burst(root, Shape::kStar, 1, 0.16f, 0, 0, 0.42f, 0.06f,
                               Color::Hex(0xFFF3C4), Color::Hex(0xFFD166).WithAlpha(0));
            core.lifetimeJitter = 0;
            core.sizeJitter = 0;
            FlashPart(star);
            FlashPart(core);
            // Grows from 0.15 to 0.75 while fading out, so it reads as a wave leaving the hit.
            // FlashPart is given the stars only, not this ring.
            auto& ring =
                Burst(root, Shape::kRing, 1, 0.22f, 0, 0, 0.15f, 0.75f,
                      Color::Hex(0xFFB347).WithAlpha(0.9f), Color::Hex(0xFF5A36).WithAlpha(0));
            ring.ringWidth = 0.22f;
            ring.lifetimeJitter = 0;
            ring.sizeJitter = 0;
            SoftenBurst(root);
            Raise(root, height);
          }};
}

Prefab HitBurst3(float height) {
  return {"HitBurst3", [height](GameObject& root) {
            // First for its lifetime: 0.42 s against 0.34 s for the longer of the two rings.
            auto& glints = Burst(root, Shape::kStar, 7, 0.42f, 2, 4.5f, 0.13f, 0, Color::White(),
                                 Color::Hex(0xCFE8FF).WithAlpha(0));
            glints.drag = 3;
            auto& ring = Burst(root, Shape::kRing, 1, 0.34f, 0, 0, 0.12f, 1.25f, Color::White(),
                               Color::White().WithAlpha(0));
            ring.ringWidth = 0.16f;
            ring.lifetimeJitter = 0;
            ring.sizeJitter = 0;
            // A second, slower ring: it ends at 0.7 after 0.26 s while the outer one goes on to
            // 1.25 at 0.34 s, so a gap opens between them.
            auto& inner = Burst(root, Shape::kRing, 1, 0.26f, 0, 0, 0.05f, 0.7f,
                                Color::Hex(0xBFE9FF), Color::Hex(0xBFE9FF).WithAlpha(0));
            inner.ringWidth = 0.3f;
            inner.lifetimeJitter = 0;
            inner.sizeJitter = 0;
            auto& flash = Burst(root, Shape::kCircle, 1, 0.12f, 0, 0, 0.4f, 0.1f,
                                Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0));
            flash.lifetimeJitter = 0;
            flash.sizeJitter = 0;
            FlashPart(flash);
            SoftenBurst(root);
            Raise(root, height);
          }};
}

// The same build as the larger hits with fewer, slower sparks and a ring that stops at 0.5. The
// sparks' 0.32 s is the longest lifetime here, so they come first.
Prefab KunaiHitBurst(float height) {
  return {"KunaiHitBurst", [height](GameObject& root) {
            auto& sparks = Burst(root, Shape::kSpark, 9, 0.32f, 3, 6.5f, 0.035f, 0.01f,
                                 Color::Hex(0xFFF6D8), Color::Hex(0x9AA6B5).WithAlpha(0));
            sparks.drag = 6;
            sparks.gravity = 4;
            sparks.sparkStretch = 0.045f;
            auto& ring = Burst(root, Shape::kRing, 1, 0.2f, 0, 0, 0.06f, 0.5f, Color::Hex(0xE6ECF2),
                               Color::Hex(0xE6ECF2).WithAlpha(0));
            ring.ringWidth = 0.25f;
            ring.lifetimeJitter = 0;
            ring.sizeJitter = 0;
            auto& flash = Burst(root, Shape::kStar, 1, 0.12f, 0, 0, 0.3f, 0.05f, Color::White(),
                                Color::White().WithAlpha(0));
            flash.lifetimeJitter = 0;
            flash.sizeJitter = 0;
            FlashPart(flash);
            SoftenBurst(root);
            Raise(root, height);
          }};
}

// The mesh is built on the first call and kept; later calls return the stored sprite. The tilt is
// set before any shape, so the tag and its letters turn together.
Sprite MissBadgeSprite() {
  static const Sprite sprite = [] {
    MeshBuilder b;
    b.SetDetailScale(120);
    const Color ink = Color::Hex(0x1A1726);
    // A tilted red tag with a dark rim.
    b.Rotate(6);
    // The shadow is narrower than the rim and reaches down to -0.32 against the rim's -0.29, so
    // only a thin strip of it shows below the tag.
    b.SetColor(Color::Black().WithAlpha(0.3f));
    b.RoundedRectangle(-0.62f, -0.27f - 0.05f, 1.24f, 0.54f, 0.2f);
    b.SetColor(ink);
    b.RoundedRectangle(-0.65f, -0.29f, 1.3f, 0.58f, 0.22f);
    b.SetColor(Color::Hex(0xC7353C));
    b.RoundedRectangle(-0.61f, -0.25f, 1.22f, 0.5f, 0.19f);
    b.SetColor(Color::Hex(0xE85A5F));
    b.RoundedRectangle(-0.57f, -0.02f, 1.14f, 0.22f, 0.12f);
    // Block letters M I S S, dark shadow under cream strokes.
    const float h = 0.3f, w = 0.09f, y0 = -0.15f;
    // Draws the whole word at an offset in one colour, so the shadow and the face come from the
    // same strokes and cannot drift apart.
    auto letters = [&](Vec2 off, Color c) {
      b.SetColor(c);
      // The discs at both ends, half a stroke in radius, round off the line. The list must hold at
      // least one point, since front and back are read.
      auto stroke = [&](std::initializer_list<Point> pts) {
        std::vector<Point> v;
        for (Point p : pts) v.push_back(p + off);
        b.Polyline(v, w);
        b.Circle(v.front(), w * 0.5f);
        b.Circle(v.back(), w * 0.5f);
      };
      stroke({{-0.47f, y0},
              {-0.47f, y0 + h},
              {-0.36f, y0 + h * 0.42f},
              {-0.25f, y0 + h},
              {-0.25f, y0}});
      stroke({{-0.12f, y0}, {-0.12f, y0 + h}});
      for (float x : {0.07f, 0.33f}) {
        std::vector<Point> s;
        const float r = h * 0.25f;
        // Upper bowl of the S: from 20 degrees over the top and down the left side to 250, near
        // the middle of the letter.
        for (int i = 0; i <= 8; ++i) {
          float a = (20 + 230.0f * i / 8) * 3.14159265f / 180;
          s.push_back({x + r * 1.1f * std::cos(a), y0 + h * 0.75f + r * std::sin(a)});
        }
        // Lower bowl, turning the other way from 90 down to -160 degrees. It starts at i = 1
        // because its 90 degree point nearly coincides with the end of the upper bowl and would
        // make a tiny kink.
        for (int i = 1; i <= 8; ++i) {
          float a = (90 - 250.0f * i / 8) * 3.14159265f / 180;
          s.push_back({x + r * 1.1f * std::cos(a), y0 + h * 0.25f + r * std::sin(a)});
        }
        for (Point& p : s) p = p + off;
        b.Polyline(s, w);
        b.Circle(s.front(), w * 0.5f);
        b.Circle(s.back(), w * 0.5f);
      }
    };
    // The ink pass goes first, a little right and down, so the cream pass covers all but its edge.
    letters({0.02f, -0.025f}, ink);
    letters({0, 0}, Color::Hex(0xFFF4DC));
    return MakeSprite(b.Build());
  }();
  return sprite;
}

std::shared_ptr<const AnimatorController> MissBadgeController() {
  AnimatorController c;
  // The event sits at 0.6 s, the very end of the clip, so the badge is not disabled before the pop
  // has played out.
  c.State("Pop", 0.6f).Event(0.6f, "Disable");
  c.Default("Pop");
  // Share is called on a moved controller, so c must not be used after this.
  return std::move(c).Share();
}

// Each call adds a renderer and an animator, so call it once per object.
void MakeMissBadge(GameObject& obj) {
  auto& badge = obj.AddComponent<PopBadge>(MissBadgeSprite());
  badge.sortingLayerName = "Effect";
  obj.AddComponent<Animator>(MissBadgeController());
}

}  // namespace dash::game::art
