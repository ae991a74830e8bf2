/*
 * Casts a short ray from the flying bomb every frame and acts on the first hit tagged "Player",
 * "Kunai" or "Skill". A fighter is hurt here and the bird switches to its explosion, while the
 * other two go through the bomb's health. Either path sets the bird's isExplosion, which ends the
 * search in later frames.
 */
#include "game/enemies/bom_bird_detector_collision.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/bom_bird.h"
#include "game/enemies/bom_bird_health.h"
#include "game/feel/impact.h"
#include "game/fighter/health.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& BomBirdDetectorCollision::Messages() {
  static const MessageTable table =
      MessageTable::Of<BomBirdDetectorCollision>(&Behaviour::Messages(), {});
  return table;
}

Vec2 BomBirdDetectorCollision::StartPoint() const {
  return pointStartRay ? pointStartRay->position().xy() : transform().position().xy();
}

void BomBirdDetectorCollision::Start() {
  // The reach is a tenth of the box's width, so a box 2 wide gives 0.2. Without a box, rayLength
  // keeps the value it already had.
  if (auto* box = GetComponent<BoxCollider2D>()) rayLength = box->bounds().size().x / 10;
  rayOrigion = StartPoint();
  bomBird = GetComponent<BomBird>();
  bombirdHealth = GetComponent<BomBirdHealth>();
}

void BomBirdDetectorCollision::Update() {
  if (bombirdHealth && bombirdHealth->isDie) return;
  // A bomb that already blew up on the fighter looks no more.
  if (bomBird && bomBird->isExplosion) return;
  rayOrigion = StartPoint();
  hits_ = Physics2D::RaycastAll(rayOrigion + Vec2{0, kRayLift}, rayDirection, rayLength);
  for (const RaycastHit2D& hit : hits_) {
    if (!hit.collider) continue;
    GameObject& other = hit.collider->gameObject();
    if (other.CompareTag("Player")) {
      if (auto* fighter = other.GetComponent<Health>()) {
        fighter->Dying(bomBird && bomBird->direction == "left" ? "left" : "right");
      }
      // The bomb's health is not marked dead here; the kill is counted later, when the bird's
      // Remove runs.
      if (bomBird) bomBird->ChangeToExplosionAnimation();
      Impact::Explosion();
      return;
    }
    if (other.CompareTag("Kunai")) {
      if (SoundManager::Instance) SoundManager::Instance->MakeBombSound();
      // The side word has no effect, since the bomb's health ignores it.
      if (bombirdHealth) bombirdHealth->Dying("left");
      runtime().Destroy(other);
      return;
    }
    if (other.CompareTag("Skill")) {
      if (bombirdHealth) bombirdHealth->Dying("left");
      return;
    }
  }
}

}  // namespace dash::game
