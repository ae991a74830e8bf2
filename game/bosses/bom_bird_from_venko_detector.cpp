/*
 * Casts a short ray from the bomb each frame and lets the first hit with a known tag decide how
 * the bomb ends. Awake finds the bomb's two partner components, Start sizes the ray, and Update
 * does nothing once isDie is set, so a bomb ends once.
 */
#include "game/bosses/bom_bird_from_venko_detector.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/bosses/bomb_bird_of_venko.h"
#include "game/bosses/bombird_venko_throw.h"
#include "game/fighter/health.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {

void MakeBombSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeBombSound();
}

}  // namespace

// Fetched at creation so that the bomb's side, sent right after the copy is made, finds them.
void BomBirdFromVenkoDetector::Awake() {
  bomBird = GetComponent<BombirdVenkoThrow>();
  bombirdHealth = GetComponent<BombBirdOfVenko>();
}

void BomBirdFromVenkoDetector::Start() {
  // A box 2 units wide gives a ray of 0.2; without a box rayLength keeps the value it had.
  if (auto* box = GetComponent<BoxCollider2D>()) rayLength = box->bounds().size().x / 10;
  rayOrigion = StartPoint();
}

Vec2 BomBirdFromVenkoDetector::StartPoint() const {
  return (pointStartRay ? pointStartRay->position() : transform().position()).xy();
}

void BomBirdFromVenkoDetector::Update() {
  if (!bombirdHealth || bombirdHealth->isDie) return;
  rayOrigion = StartPoint();
  hits = Physics2D::RaycastAll(rayOrigion + Vec2{0, kRayLift}, rayDirection, rayLength);
  // Hits with other tags are passed over, so they do not shield what lies behind them.
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider) continue;
    GameObject& other = hit.collider->gameObject();
    if (hit.collider->CompareTag("Player")) {
      // Dead at once, so the bomb hurts the fighter a single time.
      bombirdHealth->isDie = true;
      if (bomBird) bomBird->moveSpeed = 0;
      MakeBombSound();
      if (auto* fighter = other.GetComponent<Health>()) {
        // Without the throw component the blow counts as coming from the right.
        fighter->Dying(bomBird && bomBird->direction == "left" ? "left" : "right");
      }
      if (bomBird) bomBird->ChangeToExplosionAnimation();
      return;
    }
    if (hit.collider->CompareTag("Kunai")) {
      MakeBombSound();
      bombirdHealth->Dying("left");
      // The kunai is used up by the hit, while a technique object below is left in place.
      runtime().Destroy(other);
      return;
    }
    if (hit.collider->CompareTag("Skill")) {
      bombirdHealth->Dying("left");
      return;
    }
  }
}

}  // namespace dash::game
