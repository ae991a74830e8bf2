/*
 * Carries an enemy through its entrance on messages from outside: Appear plays the throwing clip,
 * InitBombBird spawns the bomb, and RealAppear starts the routine that switches movement and sight
 * on. The class keeps no record of the stage reached, so the order rests on the sender. Death is
 * read afresh from AbstractEnemy at each check.
 */
#include "game/bosses/venko_appear.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/bosses/bombird_venko_throw.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"

namespace dash::game {

const MessageTable& VenkoAppear::Messages() {
  static const MessageTable table = MessageTable::Of<VenkoAppear>(
      &AbstractAction::Messages(), {{"Appear", &VenkoAppear::Appear},
                                    {"InitBombBird", &VenkoAppear::InitBombBird},
                                    {"RealAppear", &VenkoAppear::RealAppear},
                                    {"SetDieWhenRunning", &VenkoAppear::SetDieWhenRunning},
                                    {"ShowControlPanel", &VenkoAppear::ShowControlPanel}});
  return table;
}

void VenkoAppear::Awake() {
  moveScript = GetComponent<EnemyMove>();
  detectorCollision = GetComponent<EnemyDetectorCollision>();
  // The entrance event may come before this component's first frame.
  animator = GetComponent<Animator>();
}

// An object with no AbstractEnemy counts as not alive, so it neither plays the entrance nor starts
// walking.
bool VenkoAppear::EnemyAlive() const {
  const auto* enemy = GetComponent<AbstractEnemy>();
  return enemy && !enemy->isDie;
}

void VenkoAppear::Appear() {
  if (EnemyAlive() && animator) animator->Play("SkillAttack");
}

void VenkoAppear::InitBombBird() {
  if (!bombBird) return;
  // Without a marked throwing point the bomb starts at the enemy's own position and rotation.
  const Transform& at = bombBirdPosition ? *bombBirdPosition : transform();
  GameObject& bomb = runtime().Instantiate(bombBird, at.position(), at.rotation());
  const auto* facing = GetComponent<DirectionControl>();
  bomb.SendMessage("SetSide", facing ? facing->currentDirection : std::string("right"));
  if (auto* thrown = bomb.GetComponent<BombirdVenkoThrow>()) {
    thrown->moveSpeed = BombirdVenkoThrow::kThrowSpeed;
  }
}

void VenkoAppear::RealAppear() { StartRoutine("RealAppear", StartWalking()); }

Routine VenkoAppear::StartWalking() {
  co_await WaitForSeconds(kRealAppearDelay);
  // The enemy can be killed during the delay; enabling the two components then would set a dead
  // body walking.
  if (!EnemyAlive()) co_return;
  if (moveScript) moveScript->set_enabled(true);
  if (detectorCollision) detectorCollision->set_enabled(true);
}

void VenkoAppear::SetDieWhenRunning() {
  const auto* enemy = GetComponent<AbstractEnemy>();
  // Not the same as !EnemyAlive(): an object without an AbstractEnemy is left in place here.
  if (enemy && enemy->isDie) runtime().Destroy(gameObject());
}

void VenkoAppear::ShowControlPanel() {}

}  // namespace dash::game
