/*
 * Builds the burst shown where the gate lands, out of several particle systems on one object.
 * GateImpact returns a named prefab whose function adds the parts through Part and then adjusts
 * each one's direction, forces and offset. The order matters at both ends: dust goes in first, and
 * the reduced motion calls come last.
 */
#include "game/art/gate_impact.h"

#include "engine/core/game_object.h"
#include "engine/view/particle_system.h"
#include "game/art/reduced_motion.h"

namespace dash::game::art {
namespace {

using Shape = ParticleSystem::Shape;

ParticleSystem& Part(GameObject& root, Shape shape, int count, float lifetime, float minSpeed,
                     float maxSpeed, float startSize, float endSize, Color from, Color to) {
  // Adds a further system to the same object and returns it, so the caller can set what the
  // arguments leave out.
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

}  // namespace

Prefab GateImpact() {
  return {"GateImpact", [](GameObject& root) {
            // Dust first: the longest-lived part, which the copy's lifetime is read from.
            const Color dust = Color::Hex(0xC9C0B0), dustEnd = Color::Hex(0x8A8276).WithAlpha(0);
            // A system has one direction, so two are needed to send dust along the ground both
            // ways.
            for (float direction : {0.0f, 180.0f}) {
              auto& d = Part(root, Shape::kCircle, 9, kGateImpactLifetime, 2.5f, 6.5f, 0.22f, 0.55f,
                             dust.WithAlpha(0.9f), dustEnd);
              d.directionDegrees = direction;
              d.spreadDegrees = 24;
              d.drag = 3.5f;
              d.gravity = -0.6f;  // the dust lifts a little as it rolls
              d.emitOffset = {0, 0.25f};
              d.emitRadius = 0.3f;
              d.lifetimeJitter = 0.25f;
            }
            auto& chips = Part(root, Shape::kSpark, 14, 0.55f, 4, 9, 0.06f, 0.03f,
                               Color::Hex(0x9C968A), Color::Hex(0x5F5A53).WithAlpha(0));
            chips.directionDegrees = 90;
            chips.spreadDegrees = 130;
            // Strong enough to turn the chips within their short life: one going straight up at
            // speed 4 peaks after at most 4 / 16 = 0.25 s of its 0.55.
            chips.gravity = 16;
            chips.drag = 1;
            chips.emitOffset = {0, 0.1f};
            chips.sparkStretch = 0.03f;
            auto& ring = Part(root, Shape::kRing, 1, 0.35f, 0, 0, 0.3f, 2.6f,
                              Color::Hex(0xFFF4DC).WithAlpha(0.9f), Color::White().WithAlpha(0));
            ring.ringWidth = 0.12f;
            // With a single particle, jitter would make the whole ring differ from one landing to
            // the next.
            ring.lifetimeJitter = 0;
            ring.sizeJitter = 0;
            ring.emitOffset = {0, 0.2f};
            auto& flash = Part(root, Shape::kStar, 1, 0.2f, 0, 0, 1.3f, 0.2f, Color::Hex(0xFFE7A0),
                               Color::Hex(0xFFD36B).WithAlpha(0));
            flash.lifetimeJitter = 0;
            flash.sizeJitter = 0;
            flash.emitOffset = {0, 0.3f};
            FlashPart(flash);
            // Takes the whole root, so it has to follow the last Part call; a system added below
            // it would not exist yet when it runs.
            SoftenBurst(root);
          }};
}

}  // namespace dash::game::art
