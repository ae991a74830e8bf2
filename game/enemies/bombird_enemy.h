#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/color.h"
#include "game/enemies/abstract_enemy.h"

namespace dash::game {

// A bird that flies at the fighter along its sight ray and explodes on it instead of attacking.
// Each blow short of the last tints it, pushes it back, stuns it for that blow's time and leaves
// it faster; the last blow, a technique or a stun blow it up at once.
class BombirdEnemy : public AbstractEnemy {
 public:
  Transform* rayOrigion = nullptr;
  float attackLength = 0;
  bool isRunning = true;
  float moveSpeed = 0;
  // Thrown by the bomb-throwing boss rather than spawned in a wave: scores at its death instead
  // of counting toward the wave.
  bool isVenkoSkill = false;
  float deltaXPullBack = 0;
  float speedPullBack = 0;
  int health = 1;
  // One tint and one stun time per non-lethal blow, in order (at least health - 1 entries).
  std::vector<Color> colors;
  std::vector<float> stunCooldowns;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  using AbstractEnemy::Dying;
  using AbstractEnemy::DyingBySkill;
  void Dying() override;
  // A stun blows the bird up like a technique.
  void Stun() override;
  void DyingByFennickSkill() override;
  void DyingBySkill(float xForce, float yForce) override;
  void DyingBySkill() override;
  // The spawner's level factor does not change a bird's speed.
  void IncreaseSpeed(float scale) override;
  bool CountsTowardWave() const override { return !isVenkoSkill; }

  // The end of the "Explosion" clip: a wave bird is counted toward the wave here.
  void BombBirdDie();

  DASH_MESSAGES()

 private:
  bool hasHitPlayer_ = false;
  int indexColor_ = 0;
  // The count toward the wave happens once, whichever way the bird died or left.
  bool countedForWave_ = false;

  // Explodes on the fighter when the sight ray reaches it; true when it did.
  bool ExplodeOnPlayer();
  // The shared blow-up of the last blow and the kill-at-once operations.
  void Explode(const char* how);
  void Tint(Color color);
  Routine PullBack();
};

}  // namespace dash::game
