#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/enemies/enemy_detector_collision.h"

namespace dash::game {

class EnemyHealth;

// The charger's sight: walks until the fighter is 2.5 to 5 units ahead, stops, winds up and rushes
// through the fighter, hitting it once; a second after the hit it leaves the wave as a kill.
class UldroDetector : public EnemyDetectorCollision {
 public:
  // Sight length before the stop; drawn on the first frame.
  float distanceWhenStop = 0;
  bool isStop = false;
  // Seconds of the "Stop" pause before the wind-up.
  float timeStop = 0;
  // Rushing.
  bool isMoveAttack = false;
  float attackMoveSpeed = 0;
  bool isHitPlayer = false;
  EnemyHealth* healthScript = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  // End of the wind-up: the rush begins.
  void EnableMove();
  void SetAttackLength(float length);
  void StopAllThread();
  // "right": looks left, any other word looks right; the object never turns.
  void SetSide(const std::string& direction) override;

  DASH_MESSAGES()

 private:
  bool Alive() const;
  Routine WindUp();
  Routine RemoveAfterHit();
};

}  // namespace dash::game
