/*
 * Describes a one-shot burst as a prefab whose builder adds seven particle systems to the new
 * object: three rows of streaks, then motes, a ring, a star and a round flash. Part sets what they
 * all share, and the builder then tunes each one's motion and size. The order matters, because the
 * copy's lifetime is read from the first system added, and the adjusting calls at the end need the
 * systems to be there already.
 */
#include "game/art/teleport_flash.h"

#include "engine/core/game_object.h"
#include "engine/view/particle_system.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

using Shape = ParticleSystem::Shape;

constexpr Color kBlink = Color::Hex(0xB99CFF);
constexpr Color kCyan = Color::Hex(0x9FF2FF);

// Adds one system and returns it by reference, so the caller goes on setting fields on the
// component itself and not on a copy.
ParticleSystem& Part(GameObject& root, Shape shape, int count, float lifetime, Color from,
                     Color to) {
  auto& p = root.AddComponent<ParticleSystem>();
  p.sortingLayerName = "Effect";
  p.shape = shape;
  p.count = count;
  p.startLifetime = lifetime;
  p.startColor = from;
  p.endColor = to;
  return p;
}

}  // namespace

Prefab TeleportFlash(float height) {
  // The height is captured by value because the builder can run long after this function has
  // returned.
  return {"TeleportFlash", [height](GameObject& root) {
            // The streak first: the longest-lived part, which the copy's lifetime is read from.
            // Long thin sparks all leaving backwards at once read as one smear of light; three
            // of them, at the head, the chest and the hips, smear the whole body.
            const float rows[] = {height, height + 0.45f, height - 0.5f};
            for (int i = 0; i < 3; ++i) {
              // The first row alone gets the full 0.42 lifetime and a third spark; the other two
              // last 0.8 of that, 0.336, so the first system stays the longest-lived.
              auto& streak = Part(root, Shape::kSpark, i == 0 ? 3 : 2,
                                  kTeleportFlashLifetime * (i == 0 ? 1 : 0.8f), Color::White(),
                                  kBlink.WithAlpha(0));
              streak.lifetimeJitter = 0.2f;
              streak.minSpeed = 10;
              streak.maxSpeed = 22;
              streak.directionDegrees = 180;
              streak.spreadDegrees = 3;
              // Strong drag brakes the fast start, so the sparks shoot out and then hang as a
              // smear.
              streak.drag = 7;
              streak.sparkStretch = 0.09f;
              streak.startSize = i == 0 ? 0.08f : 0.06f;
              streak.endSize = 0.015f;
              streak.emitOffset = {0.1f, rows[i]};
              streak.emitRadius = 0.3f;
              // Seeds 11, 12 and 13 keep the rows from repeating the same random pattern.
              streak.seed = static_cast<std::uint32_t>(11 + i);
            }
            auto& motes = Part(root, Shape::kStar, 10, 0.38f, kCyan, kBlink.WithAlpha(0));
            motes.minSpeed = 1;
            motes.maxSpeed = 3.2f;
            motes.drag = 3;
            motes.startSize = 0.1f;
            motes.endSize = 0;
            motes.emitOffset = {0, height};
            motes.emitRadius = 0.4f;
            auto& ring = Part(root, Shape::kRing, 1, 0.26f, Color::White(), kBlink.WithAlpha(0));
            // Equal speeds of zero keep the ring on the body, so it spreads only by growing from
            // 0.15 to 1.1. With a single particle, jitter would make the whole effect vary from
            // copy to copy, so it is switched off.
            ring.minSpeed = ring.maxSpeed = 0;
            ring.startSize = 0.15f;
            ring.endSize = 1.1f;
            ring.ringWidth = 0.18f;
            ring.lifetimeJitter = 0;
            ring.sizeJitter = 0;
            ring.emitOffset = {0, height};
            auto& star = Part(root, Shape::kStar, 1, 0.2f, Color::White(), kCyan.WithAlpha(0));
            star.minSpeed = star.maxSpeed = 0;
            star.startSize = 0.75f;
            star.endSize = 0.1f;
            star.lifetimeJitter = 0;
            star.sizeJitter = 0;
            star.emitOffset = {0, height};
            auto& flash = Part(root, Shape::kCircle, 1, 0.14f, Color::White().WithAlpha(0.85f),
                               kBlink.WithAlpha(0));
            // The shortest part, at 0.14. Like the star it shrinks as it fades, against the
            // growing ring.
            flash.minSpeed = flash.maxSpeed = 0;
            flash.startSize = 0.7f;
            flash.endSize = 0.2f;
            flash.lifetimeJitter = 0;
            flash.sizeJitter = 0;
            flash.emitOffset = {0, height};
            FlashPart(star);
            FlashPart(flash);
            // Comes last because it is handed the whole object, with all its systems added and
            // set.
            SoftenBurst(root);
          }};
}

}  // namespace dash::game::art
