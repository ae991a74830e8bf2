#include "game/enemies/bom_bird.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/enemies/bom_bird_detector_collision.h"
#include "game/enemies/bom_bird_health.h"

namespace dash::game {

const MessageTable& BomBird::Messages() {
  static const MessageTable table = MessageTable::Of<BomBird>(
      &Behaviour::Messages(), {{"SetSide", &BomBird::SetSide},
                               {"SetSpeed", &BomBird::SetSpeed},
                               {"IncreaseSpeed", &BomBird::IncreaseSpeed},
                               {"ChangeToExplosionAnimation", &BomBird::ChangeToExplosionAnimation},
                               {"Remove", &BomBird::Remove}});
  return table;
}

void BomBird::Start() {
  animator_ = GetComponent<Animator>();
  if (!detector) detector = GetComponent<BomBirdDetectorCollision>();
}

void BomBird::Update() {
  const Vec3 at = transform().position();
  transform().SetPosition({at.x, 0, 0});
  if (isExplosion) return;
  const float step = moveSpeed * Time::deltaTime();
  transform().Translate({direction == "right" ? -step : step, 0, 0}, Space::World);
}

void BomBird::OnTriggerEnter2D(Collider2D& other) {
  // The thrown item's rule: a live enemy it touches takes a blow and the bird is gone with it.
  // A bird that goes away alive counts as escaped, so the wave never waits for it.
  const bool strikes = EnemyOf(other) != nullptr;
  ItemScript::OnTriggerEnter2D(other);
  if (strikes) CountIfAlive("crashed");
}

void BomBird::OnBecameInvisible() {
  // Counted before the thrown item's rule destroys it, since a destroyed object hears no more.
  CountIfAlive("offscreen");
  ItemScript::OnBecameInvisible();
}

void BomBird::SetSide(const std::string& side) {
  direction = side;
  if (!detector) detector = GetComponent<BomBirdDetectorCollision>();
  if (detector) detector->rayDirection = side == "right" ? Vec2{-1, 0} : Vec2{1, 0};
}

void BomBird::SetSpeed(float /*speed*/) { moveSpeed = kFixedSpeed; }

void BomBird::IncreaseSpeed(float /*time*/) { moveSpeed = kFixedSpeed; }

void BomBird::ChangeToExplosionAnimation() {
  // Stops the flight and the ray, so an explosion on the fighter hurts it once.
  isExplosion = true;
  if (animator_) animator_->Play("Explosion");
}

void BomBird::Remove() {
  CountIfAlive("exploded");
  runtime().Destroy(gameObject());
}

void BomBird::CountIfAlive(const char* how) {
  if (auto* health = GetComponent<BomBirdHealth>()) health->Explode(how);
}

}  // namespace dash::game
