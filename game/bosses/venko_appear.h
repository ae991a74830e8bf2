#pragma once

#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "game/fighter/abstract_action.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class EnemyDetectorCollision;
class EnemyMove;

// Entrance of the bomb-thrower wave enemy: it throws a bomb as it enters, then starts walking
// and looking half a second after the throw.
class VenkoAppear : public AbstractAction {
 public:
  // From the throw to walking and sight.
  static constexpr float kRealAppearDelay = 0.5f;

  Prefab bombBird;
  Transform* bombBirdPosition = nullptr;
  EnemyMove* moveScript = nullptr;
  EnemyDetectorCollision* detectorCollision = nullptr;

  void Awake() override;

  // Animation events: the entrance, then the throw clip.
  void Appear();
  void InitBombBird();
  void RealAppear();
  void SetDieWhenRunning();
  void ShowControlPanel();

  DASH_MESSAGES()

 private:
  bool EnemyAlive() const;
  Routine StartWalking();
};

}  // namespace dash::game
