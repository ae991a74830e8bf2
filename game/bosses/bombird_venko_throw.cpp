/*
 * Moves a thrown bomb along the x axis and decides which contacts count as a hit. Awake derives a
 * side from the facing, a later SetSide message can replace it, and Update and the trigger test
 * both read the stored direction. Once isExplosion is set the bomb stops travelling, and the
 * Remove message destroys it.
 */
#include "game/bosses/bombird_venko_throw.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/bosses/bom_bird_from_venko_detector.h"

namespace dash::game {

const MessageTable& BombirdVenkoThrow::Messages() {
  static const MessageTable table = MessageTable::Of<BombirdVenkoThrow>(
      &ItemScript::Messages(),
      {{"SetSide", &BombirdVenkoThrow::SetSide},
       {"SetDirection", &BombirdVenkoThrow::SetDirection},
       {"SetSpeed", &BombirdVenkoThrow::SetSpeed},
       {"IncreaseSpeed", &BombirdVenkoThrow::IncreaseSpeed},
       {"ChangeToExplosionAnimation", &BombirdVenkoThrow::ChangeToExplosionAnimation},
       {"Remove", &BombirdVenkoThrow::Remove}});
  return table;
}

// Fetched at creation: the thrower sends "SetSide" right after the copy is made.
void BombirdVenkoThrow::Awake() {
  detector = GetComponent<BomBirdFromVenkoDetector>();
  animator_ = GetComponent<Animator>();
  const bool turned = static_cast<int>(transform().eulerAngles().y) == 180;
  SetSide(turned ? "left" : "right");
}

void BombirdVenkoThrow::Update() {
  // Height and depth are rewritten even while exploding, so nothing else can lift the bomb off the
  // line for longer than a frame.
  Vec3 position = transform().position();
  position.y = 0;
  position.z = 0;
  if (!isExplosion) {
    const float step = moveSpeed * Time::deltaTime();
    position.x += direction == "right" ? -step : step;
  }
  transform().SetPosition(position);
}

void BombirdVenkoThrow::OnTriggerEnter2D(Collider2D& other) {
  // A "right" bomb at x = 2 ignores something at x = 3 (ahead = 1) and strikes something at x = 1
  // (ahead = -1). Equal x counts as not ahead for either direction.
  const float ahead = other.gameObject().transform().position().x - transform().position().x;
  const bool isAhead = direction == "right" ? ahead < 0 : ahead > 0;
  if (!isAhead) return;
  ItemScript::OnTriggerEnter2D(other);
}

void BombirdVenkoThrow::SetSide(const std::string& side) {
  direction = side;
  // The ray must look the way the bomb flies; SetDirection changes the flight alone and leaves the
  // ray as it was.
  if (detector) detector->rayDirection = side == "right" ? Vec2{-1, 0} : Vec2{1, 0};
}

void BombirdVenkoThrow::SetDirection(const std::string& newDirection) { direction = newDirection; }

void BombirdVenkoThrow::SetSpeed(float /*speed*/) { moveSpeed = kSetSpeed; }

void BombirdVenkoThrow::IncreaseSpeed(float /*time*/) { moveSpeed = kSetSpeed; }

void BombirdVenkoThrow::ChangeToExplosionAnimation() {
  if (animator_) animator_->Play("Explosion");
}

void BombirdVenkoThrow::Remove() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
